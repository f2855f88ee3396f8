/*
 * Sorts the children of a node by a key and appends parsed elements to a node. Sorting reads each
 * key once into a SortKey, orders the pairs and rebuilds a clone, so the given node keeps its
 * order, while xmlAddElement changes the node it is given.
 */
#include "XmlFncs.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace docs::XmlFncs {

namespace {

struct SortKey {
  std::optional<double> number;  // set for a numeric (or date) key
  std::string text;
};

// A key that does not convert leaves `number` unset and is compared as text. Dates become day
// numbers, so neighbouring days differ by 1.
SortKey KeyOf(const xml::Node& child, const std::string& key, int kind) {
  xml::Node at = child.selectSingleNode(key);
  SortKey out{std::nullopt, at ? at.text() : ""};
  if (kind == kSortNumeric) {
    try {
      out.number = com::ToDouble(out.text);
    } catch (const com::ComError&) {
      out.number.reset();
    }
  } else if (kind == kSortDate) {
    QDate date = QDate::fromString(QString::fromStdString(com::Trim(out.text)), Qt::ISODate);
    if (date.isValid()) {
      out.number = static_cast<double>(date.toJulianDay());
    }
  }
  return out;
}

// With kSortNumeric the keys "10", "abc", "9" come out as 9, 10, abc.
bool Less(const SortKey& a, const SortKey& b) {
  if (a.number && b.number) {
    return *a.number < *b.number;
  }
  if (a.number || b.number) {
    return a.number.has_value();
  }
  return a.text < b.text;
}

}  // namespace

xml::Node xmlSortNodes(const xml::Node& pNode, const std::string& pKey, bool pAscending, int pKind) {
  return com::WithLocation(" XmlFncs.xmlSortNodes() ", [&] {
    if (!pNode || pNode.childNodes().size() < 2) {
      return pNode;
    }
    xml::Node copy = pNode.cloneNode(true);
    std::vector<std::pair<SortKey, xml::Node>> children;
    for (const xml::Node& child : copy.childNodes()) {
      children.emplace_back(KeyOf(child, pKey, pKind), child);
    }
    std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) {
      // Descending swaps the operands instead of negating the result, which keeps equal keys in
      // their order. It also puts text before numbers.
      return pAscending ? Less(a.first, b.first) : Less(b.first, a.first);
    });
    for (const auto& [key, child] : children) {
      // Appending a node that is already a child moves it, so one pass in sorted order rearranges
      // the clone.
      copy.appendChild(child);
    }
    return copy;
  });
}

xml::Node xmlAddElement(const xml::Node& pNode, const std::string& pXml) {
  return com::WithLocation(" XmlFncs.xmlAddElement() ", [&] {
    xml::Document parsed;
    if (!parsed.loadXML(pXml)) return pNode;
    // Tested after the parse, so a null node raises only when the text is valid XML.
    if (!pNode) com::Raise(com::kObjectNotSet);
    // The parsed element belongs to another document and has to be imported before it can be
    // attached.
    pNode.appendChild(pNode.ownerDocument().importNode(parsed.documentElement(), true));
    return pNode;
  });
}

}  // namespace docs::XmlFncs
