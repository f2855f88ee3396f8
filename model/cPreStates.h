#pragma once

#include <cstdint>
#include <memory>

#include "cPreState.h"
#include "keyed_items.h"

// The pre-states of an activity: the `State` links of its `PreStates` element, keyed by `SttId`.
class cPreStates {
 public:
  bool ExistState(int32_t pSttId);
  model::Collection<cPreState> GetPreStatesAsCollection();
  bool AddPreState(const std::shared_ptr<cPreState>& pPreState);
  bool DeletePreState(int32_t pSttId);
  std::shared_ptr<cPreState> GetPreState(int32_t pSttId);
  void SetPreStatesXML(const xml::Node& pXmlPreStates);

 private:
  model::KeyedItems<cPreState, &cPreState::SetPreStateXML> items_{"State", "SttId"};
};
