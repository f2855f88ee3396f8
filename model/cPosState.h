#pragma once

#include <cstdint>

#include "node_wrapper.h"

// One post-state link of an activity: a `State` element of its `PosStates` holding the id of
// a state the activity produces when it ends.
class cPosState : public model::NodeWrapper {
 public:
  xml::Node GetXMLNode();
  // Binds to a new link element made from the "PosState" template; sets no id.
  xml::Node Create();
  void SetPosStateXML(const xml::Node& pPosStateXML);
  void SetSttId(int32_t pSttId);
  int32_t GetSttId();
};
