#include "attributes_page_editing.h"

#include <array>

#include "General.h"
#include "com/com_error.h"

namespace VireoStudio::AttributesPage {

namespace {

// The text of a child element, empty when there is none.
std::string ChildText(const xml::Node& pElement, const char* pChild) {
  const xml::Node child = pElement.selectSingleNode(pChild);
  return child ? child.text() : std::string();
}

}  // namespace

bool IsHidden(std::string_view pAtrId) {
  static constexpr std::array<std::string_view, 3> kHidden = {"DataFilesUpload", "PathFilesUpload",
                                                              "ReturnData"};
  for (std::string_view hidden : kHidden)
    if (pAtrId == hidden) return true;
  return false;
}

bool MayAdd(int pRows) { return pRows < kMaxRows; }

// The ids are compared as texts, not put into a query, so an id holding a quote matches too.
bool TemplateHolds(const std::string& pTemplateXml, const std::string& pAtrId) {
  xml::Document definition;
  if (!definition.loadXML(pTemplateXml))
    throw com::ComError(definition.parseError().errorCode, "DOM : " + definition.parseError().reason);
  for (const xml::Node& attribute :
       definition.selectNodes("BPDefinition/KorvanBPEngine/BusinessProcess/Attributes/Attribute"))
    if (ChildText(attribute, "AtrId") == pAtrId) return true;
  return false;
}

bool HasLanguage(const xml::Node& pLanguages, const std::string& pLanguageId) {
  if (!pLanguages) return false;
  for (const xml::Node& language : pLanguages.selectNodes("Language"))
    if (ChildText(language, "LanguageId") == pLanguageId) return true;
  return false;
}

std::string DocumentationTitle(const std::string& pAtrId) {
  return General::LanguageText("frmTrees", "msgAttribute", "Attribute") + " (" + pAtrId + ")";
}

}  // namespace VireoStudio::AttributesPage
