#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// Lookups in the definitions document shared by the style store's files. Ids are matched as
// literal values, never put into a query. The lookups that must find their node raise 91
// when it is missing.
namespace styler::nodes {

// The document's root element.
xml::Node Root(const xml::Document& pDefinitions);
// The first child element of that name; a null node when there is none.
xml::Node Child(const xml::Node& pParent, std::string_view pName);
// The same, raising 91 when there is none.
xml::Node RequiredChild(const xml::Node& pParent, std::string_view pName);
// The `Language` with that `Id` under the root's `Languages`; null when none.
xml::Node FindLanguage(const xml::Document& pDefinitions, const std::string& pLanguageId);
// The `Style` with that `Id` in the language's `Styles`; null when none.
xml::Node FindStyle(const xml::Document& pDefinitions, const std::string& pLanguageId,
                    const std::string& pStyleId);
// The text of the child element (empty when missing).
std::string ChildText(const xml::Node& pParent, std::string_view pName);

// A new element: a value that is not blank becomes its content as one CDATA section, a blank
// value leaves it empty.
xml::Node MakeElement(xml::Document& pDocument, std::string_view pName, std::string_view pValue = {});
// Replaces the content of the element by one CDATA section holding the value.
void SetCData(const xml::Node& pElement, std::string_view pValue);

}  // namespace styler::nodes
