#pragma once

#include <cstdint>
#include <memory>

#include "cPosState.h"
#include "keyed_items.h"

// The post-states of an activity: the `State` links of its `PosStates` element, keyed by `SttId`.
class cPosStates {
 public:
  bool ExistState(int32_t pSttId);
  model::Collection<cPosState> GetPosStatesAsCollection();
  bool AddPosState(const std::shared_ptr<cPosState>& pPosState);
  bool DeletePosState(int32_t pSttId);
  std::shared_ptr<cPosState> GetPosState(int32_t pSttId);
  void SetPosStatesXML(const xml::Node& pXmlPosStates);

 private:
  model::KeyedItems<cPosState, &cPosState::SetPosStateXML> items_{"State", "SttId"};
};
