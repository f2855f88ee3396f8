#pragma once

#include "xml/xml.h"

namespace VireoStudio {

// Whether an editor's working copy `pWorking` holds what the stored element `pStored` holds,
// written alike: a copy its user did not change, which writing back would only move last among
// the elements of its kind. A missing stored element holds nothing alike.
inline bool SameElement(const xml::Node& pWorking, const xml::Node& pStored) {
  return pWorking && pStored && pWorking.xml() == pStored.xml();
}

}  // namespace VireoStudio
