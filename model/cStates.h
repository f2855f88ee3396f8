#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cState.h"
#include "keyed_items.h"

// The states of a business process: the `State` items of its `States` element, keyed by
// `SttId` (as text for Exist and Get, as a number for Delete and Modify).
class cStates {
 public:
  bool ExistState(const std::string& pSttId);
  model::Collection<cState> GetStatesAsCollection();
  bool AddState(const std::shared_ptr<cState>& pState);
  bool DeleteState(int32_t pSttId);
  std::shared_ptr<cState> GetState(const std::string& pSttId);
  bool ModifyState(const std::shared_ptr<cState>& pState);
  void SetStatesXML(const xml::Node& pXmlStates);

 private:
  model::KeyedItems<cState, &cState::SetStateXML> items_{"State", "SttId"};
};
