#include "unchanged_copy.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace VireoStudio {

namespace {

std::vector<xml::Node> Elements(const xml::Node& pParent) {
  std::vector<xml::Node> elements;
  for (xml::Node child = pParent.firstChild(); child; child = child.nextSibling())
    if (child.nodeType() == xml::NodeType::Element) elements.push_back(child);
  return elements;
}

// The `pOccurrence`-th child element (from 0) named `pName`, or a null node.
xml::Node Occurrence(const std::vector<xml::Node>& pElements, const std::string& pName, size_t pOccurrence) {
  for (const xml::Node& element : pElements)
    if (element.nodeName() == pName && pOccurrence-- == 0) return element;
  return {};
}

}  // namespace

void KeepChildOrder(const xml::Node& pWorking, const xml::Node& pStored) {
  if (!pWorking || !pStored) return;
  const std::vector<xml::Node> stored = Elements(pStored);
  std::vector<xml::Node> working = Elements(pWorking);
  // Each working child goes down with the stored child of its name and rank among that name.
  std::vector<std::string> names;
  for (const xml::Node& child : working) {
    const std::string name = child.nodeName();
    KeepChildOrder(
        child, Occurrence(stored, name, static_cast<size_t>(std::count(names.begin(), names.end(), name))));
    names.push_back(name);
  }
  const auto place = [&stored](const xml::Node& pChild) {
    const std::string name = pChild.nodeName();
    const auto at = std::find_if(stored.begin(), stored.end(),
                                 [&name](const xml::Node& pElement) { return pElement.nodeName() == name; });
    return at == stored.end() ? std::numeric_limits<std::ptrdiff_t>::max() : at - stored.begin();
  };
  if (std::is_sorted(working.begin(), working.end(),
                     [&](const xml::Node& pA, const xml::Node& pB) { return place(pA) < place(pB); }))
    return;
  std::stable_sort(working.begin(), working.end(),
                   [&](const xml::Node& pA, const xml::Node& pB) { return place(pA) < place(pB); });
  for (const xml::Node& child : working) pWorking.appendChild(child);
}

}  // namespace VireoStudio
