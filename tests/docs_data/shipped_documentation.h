#pragma once

#include <string>
#include <vector>

#include "xml/xml.h"

// What the tests read of the shipped documentation folder: its definitions and the names of
// the fields its templates hold.
namespace docs_data {

// One field function of the definitions file.
struct FunctionDef {
  std::string module;
  std::string name;
  std::string wordFieldName;
  std::string description;
  std::string code;
};

// The documentation folder the build made.
std::string BuiltFolder();

// The definitions file of `folder`, loaded; a test failure when it does not parse.
xml::Document LoadDefinitions(const std::string& folder);

// Every function of every module, in document order.
std::vector<FunctionDef> Functions(const xml::Document& definitions);

// The texts of the elements `path` selects below `node`.
std::vector<std::string> Texts(const xml::Node& node, const std::string& path);

// The names between the quotes of the DOCVARIABLE fields of the .docx at `path`, in order.
std::vector<std::string> DocVariableNames(const std::string& path);

}  // namespace docs_data
