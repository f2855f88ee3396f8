#pragma once

#include <cstdint>

#include "node_wrapper.h"

// One post-sub-process link of an activity: a `SubProcess` element of its `PosSubProcesses`
// holding the id of a sub-process the activity leads into.
class cPosSubProcess : public model::NodeWrapper {
 public:
  xml::Node GetXMLNode();
  // Binds to a new link element made from the "PosSubProcess" template; sets no id.
  xml::Node Create();
  void SetPosSubProcessXML(const xml::Node& pPosSubProcessXML);
  void SetSubProId(int32_t pSubProId);
  int32_t GetSubProId();
};
