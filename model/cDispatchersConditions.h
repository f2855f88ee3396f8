#pragma once

#include <cstdint>
#include <memory>

#include "cDispatcherCondition.h"
#include "keyed_items.h"

// The dispatcher conditions of one activity event: the `DispatcherCondition` items of its
// `DispatchersConditions` element, keyed by `ConditionId` and numbered within this list alone.
class cDispatchersConditions {
 public:
  model::Collection<cDispatcherCondition> GetDispatchersConditionsAsCollection();
  bool DeleteDispatcherCondition(int32_t pConditionId);
  bool ExistDispatcherCondition(int32_t pConditionId);
  std::shared_ptr<cDispatcherCondition> GetDispatcherCondition(int32_t pConditionId);
  int32_t GetNewDispatcherConditionId();
  // Replaces the stored condition with the same id where it stands (appends when none has it).
  bool ModifyDispatcherCondition(const std::shared_ptr<cDispatcherCondition>& pCondition);
  bool AddDispatcherCondition(const std::shared_ptr<cDispatcherCondition>& pDispatcherCondition);
  void SetDispatchersConditionsXML(const xml::Node& pXmlDispatchersConditions);

 private:
  model::KeyedItems<cDispatcherCondition, &cDispatcherCondition::SetDispatcherConditionXML> items_{
      "DispatcherCondition", "ConditionId"};
};
