#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// The rules of the trees panel's attributes page that need no window: which attributes the grid
// leaves out, how many rows it takes, and which attributes the definition template protects.
namespace VireoStudio::AttributesPage {

// The grid holds at most this many rows; the attributes it leaves out do not count.
inline constexpr int kMaxRows = 100;

// True for the program's own attributes "DataFilesUpload", "PathFilesUpload" and "ReturnData",
// compared exactly: the grid never shows them.
bool IsHidden(std::string_view pAtrId);
// True while a grid of `pRows` rows may take one more.
bool MayAdd(int pRows);
// True when the definition template, given as the XML text of its whole document, holds a
// process attribute whose id equals `pAtrId` exactly. Raises when the text is no XML document.
bool TemplateHolds(const std::string& pTemplateXml, const std::string& pAtrId);
// True when `pLanguages` has a `Language` whose `LanguageId` equals `pLanguageId` exactly.
bool HasLanguage(const xml::Node& pLanguages, const std::string& pLanguageId);
// The title the documentation panel shows for the attribute: "Attribute (" id ")".
std::string DocumentationTitle(const std::string& pAtrId);

}  // namespace VireoStudio::AttributesPage
