/*
 * Finds and builds elements of the definitions document. The optional lookups return a null node
 * and accept a null parent, so they chain from the root down to a style without checks between the
 * steps. The required ones raise instead, for callers that cannot go on without the node.
 */
#include "style_nodes.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace styler::nodes {

xml::Node Root(const xml::Document& pDefinitions) {
  xml::Node root = pDefinitions.documentElement();
  if (!root) com::Raise(com::kObjectNotSet);
  return root;
}

xml::Node Child(const xml::Node& pParent, std::string_view pName) {
  if (!pParent) return {};
  std::vector<xml::Node> children = xml::ChildElements(pParent, pName);
  return children.empty() ? xml::Node() : children.front();
}

xml::Node RequiredChild(const xml::Node& pParent, std::string_view pName) {
  xml::Node child = Child(pParent, pName);
  if (!child) com::Raise(com::kObjectNotSet);
  return child;
}

xml::Node FindLanguage(const xml::Document& pDefinitions, const std::string& pLanguageId) {
  const xml::Node languages = Child(pDefinitions.documentElement(), "Languages");
  return languages ? xml::FindKeyed(languages, "Language", "Id", pLanguageId) : xml::Node();
}

xml::Node FindStyle(const xml::Document& pDefinitions, const std::string& pLanguageId,
                    const std::string& pStyleId) {
  // An unknown language gives a null node, which Child passes on as null.
  const xml::Node styles = Child(FindLanguage(pDefinitions, pLanguageId), "Styles");
  return styles ? xml::FindKeyed(styles, "Style", "Id", pStyleId) : xml::Node();
}

std::string ChildText(const xml::Node& pParent, std::string_view pName) {
  const xml::Node child = Child(pParent, pName);
  return child ? child.text() : std::string();
}

xml::Node MakeElement(xml::Document& pDocument, std::string_view pName, std::string_view pValue) {
  xml::Node element = pDocument.createElement(pName);
  // Trimming serves the blank test only: " a " is stored with its blanks.
  if (!com::Trim(pValue).empty()) element.appendChild(pDocument.createCDATASection(pValue));
  return element;
}

// Removes every child first, so old text and sections go together. Unlike MakeElement it adds a
// section for a blank value too.
void SetCData(const xml::Node& pElement, std::string_view pValue) {
  while (xml::Node child = pElement.firstChild()) pElement.removeChild(child);
  pElement.appendChild(pElement.ownerDocument().createCDATASection(pValue));
}

}  // namespace styler::nodes
