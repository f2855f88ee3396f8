#pragma once

#include <cstdint>

#include "node_wrapper.h"

// One pre-state link of an activity: a `State` element of its `PreStates` with the id of the
// state and of the condition that guards the passage from that state to the activity.
class cPreState : public model::NodeWrapper {
 public:
  xml::Node GetXMLNode();
  // Binds to a new link element made from the "PreState" template; sets no id.
  xml::Node Create();
  int32_t GetConditionId();
  void SetConditionId(int32_t pConditionId);
  void SetPreStateXML(const xml::Node& pPreStateXML);
  void SetSttId(int32_t pSttId);
  int32_t GetSttId();
};
