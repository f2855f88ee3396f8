#pragma once

#include <string_view>

#include "xml/xml.h"

namespace VireoStudio {

// Whether an editor's working copy `pWorking` holds what the stored element `pStored` holds,
// written alike: a copy its user did not change, which writing back would only rewrite. A
// missing stored element holds nothing alike.
inline bool SameElement(const xml::Node& pWorking, const xml::Node& pStored) {
  return pWorking && pStored && pWorking.xml() == pStored.xml();
}

// Puts the child elements of `pWorking`, at every depth, in the order their names have among the
// children of `pStored` at the same place: the setters that replace a whole child append the new
// one last, and a working copy written back keeps the order the stored element had. Children
// whose name the stored element lacks keep their own order after the others; an element whose
// children already stand in that order is left as it is.
void KeepChildOrder(const xml::Node& pWorking, const xml::Node& pStored);

// Runs `pWrite`, a setter that takes the child `pName` of `pParent` away and appends its
// replacement last, and puts the replacement back where the old child stood.
template <class Write>
void WriteInPlace(const xml::Node& pParent, std::string_view pName, const Write& pWrite) {
  const xml::Node old = pParent.selectSingleNode(std::string(pName));
  const xml::Node next = old ? old.nextSibling() : xml::Node();
  pWrite();
  if (!next) return;
  const xml::Node written = pParent.lastChild();
  if (written && written.nodeName() == pName) pParent.insertBefore(written, next);
}

}  // namespace VireoStudio
