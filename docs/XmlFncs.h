#pragma once

#include <string>

#include "xml/xml.h"

// The sorting and element helpers of the documentation library.
namespace docs::XmlFncs {

// Key kinds: numbers compared as numbers (text after every number), dates as dates.
inline constexpr int kSortNumeric = 1;
inline constexpr int kSortDate = 2;

// A copy of `pNode`, attached nowhere, whose children stand sorted by the text of their child
// element `pKey` (empty when missing); equal keys keep their order. With kind kSortNumeric a
// numeric key is compared as a number and sorts before every text; with kSortDate a
// "YYYY-MM-DD" key is compared as a date; every other key as text, case-sensitive. A null
// node, or one with fewer than two children, is returned itself.
xml::Node xmlSortNodes(const xml::Node& pNode, const std::string& pKey, bool pAscending, int pKind);

// Appends to `pNode` a copy of the root element of `pXml`, parsed as a document of its own,
// and returns `pNode`. Text that does not parse appends nothing and raises nothing; errors are
// raised again with " XmlFncs.xmlAddElement() " appended to the source.
xml::Node xmlAddElement(const xml::Node& pNode, const std::string& pXml);

}  // namespace docs::XmlFncs
