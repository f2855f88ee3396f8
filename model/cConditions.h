#pragma once

#include <cstdint>
#include <memory>

#include "cCondition.h"
#include "keyed_items.h"

// The conditions of a state: the `Condition` items of its `Conditions` element, keyed by
// `ConditionId`.
class cConditions {
 public:
  model::Collection<cCondition> GetConditionsAsCollection();
  bool DeleteCondition(int32_t pConditionId);
  bool ExistCondition(int32_t pConditionId);
  std::shared_ptr<cCondition> GetCondition(int32_t pConditionId);
  int32_t GetNewConditionId();
  // Replaces the stored condition with the same id where it stands (appends when none has it).
  bool ModifyCondition(const std::shared_ptr<cCondition>& pCondition);
  bool AddCondition(const std::shared_ptr<cCondition>& pCondition);
  void SetConditionsXML(const xml::Node& pXmlConditions);

 private:
  model::KeyedItems<cCondition, &cCondition::SetConditionXML> items_{"Condition", "ConditionId"};
};
