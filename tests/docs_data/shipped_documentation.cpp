/*
 * Turns the documentation folder into plain values that the tests can compare. A caller loads the
 * definitions from a folder and passes the document on to be flattened into one record per
 * function, while field names come straight from a .docx file. Nothing is cached, so each call
 * reads or walks its input again.
 */
#include "shipped_documentation.h"

#include <gtest/gtest.h>

#include "word/document.h"

namespace docs_data {

std::string BuiltFolder() { return BUILT_DOCUMENTATION_FOLDER; }

xml::Document LoadDefinitions(const std::string& folder) {
  xml::Document definitions;
  // A non-fatal check, so the document is returned even after a failed load, and callers should
  // assert that what they select from it is not empty.
  EXPECT_TRUE(definitions.load(folder + "/WordFunctionDefinitions.xml")) << definitions.parseError().reason;
  return definitions;
}

std::vector<FunctionDef> Functions(const xml::Document& definitions) {
  std::vector<FunctionDef> functions;
  for (const xml::Node& module :
       definitions.asNode().selectNodes("/WordFunctionDefinitions/Modules/Module")) {
    const std::string name = module.selectSingleNode("Name").text();
    for (const xml::Node& function : module.selectNodes("Functions/Function")) {
      // A missing child element becomes an empty string, which leaves it to the tests to complain.
      auto text = [&](const char* child) {
        const xml::Node node = function.selectSingleNode(child);
        return node ? node.text() : std::string();
      };
      functions.push_back({name, text("Name"), text("WordFieldName"), text("Description"), text("Code")});
    }
  }
  return functions;
}

std::vector<std::string> Texts(const xml::Node& node, const std::string& path) {
  std::vector<std::string> texts;
  for (const xml::Node& found : node.selectNodes(path)) texts.push_back(found.text());
  return texts;
}

std::vector<std::string> DocVariableNames(const std::string& path) {
  word::Document document = word::Document::Open(path);
  std::vector<std::string> names;
  for (const word::Field& field : document.Fields()) {
    const std::string& code = field.code();
    const size_t open = code.find('"');
    // When DOCVARIABLE is absent, find gives npos, which is greater than any position, so this one
    // comparison also skips other kinds of field.
    if (open == std::string::npos || code.find("DOCVARIABLE") > open) continue;
    const size_t close = code.find('"', open + 1);
    // For the code DOCVARIABLE "Ab" the quotes are at 12 and 15, so two characters are taken from
    // 13. Without a closing quote the rest of the code is the name.
    names.push_back(code.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
  }
  return names;
}

}  // namespace docs_data
