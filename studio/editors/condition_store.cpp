#include "condition_store.h"

#include <functional>
#include <utility>

#include "cConditions.h"
#include "cDispatchersConditions.h"

namespace VireoStudio {

namespace {

// A list of `Item`s as the editors use it: `GetItem` finds a stored item by id, `BindItem` wraps an
// element, `ModifyItem` hands an edited item back. The items of both kinds share the getters and
// setters of their id and script.
template <class List, class Item, auto GetItem, auto BindItem, auto ModifyItem>
class ListStore : public ConditionStore {
 public:
  ListStore(std::string pEditor, std::shared_ptr<List> pList)
      : editor_(std::move(pEditor)), list_(std::move(pList)) {}

  const std::string& EditorName() const override { return editor_; }
  xml::Node StoredCondition(int32_t pConditionId) override {
    return model::Need(std::invoke(GetItem, model::Need(list_), pConditionId)).GetXMLNode();
  }
  void BindCopy(const xml::Node& pCopy) override { std::invoke(BindItem, *copy_, pCopy); }
  int32_t GetConditionId() override { return copy_->GetConditionId(); }
  std::string GetEvalCode() override { return copy_->GetEvalCode(); }
  void SetEvalCode(const std::string& pEvalCode) override { copy_->SetEvalCode(pEvalCode); }
  void Modify() override { std::invoke(ModifyItem, model::Need(list_), copy_); }
  ConditionSimulation* Simulation() override { return nullptr; }

 protected:
  std::string editor_;
  std::shared_ptr<List> list_;
  std::shared_ptr<Item> copy_ = std::make_shared<Item>();
};

using DispatcherConditions =
    ListStore<cDispatchersConditions, cDispatcherCondition, &cDispatchersConditions::GetDispatcherCondition,
              &cDispatcherCondition::SetDispatcherConditionXML,
              &cDispatchersConditions::ModifyDispatcherCondition>;

using StateConditionList = ListStore<cConditions, cCondition, &cConditions::GetCondition,
                                     &cCondition::SetConditionXML, &cConditions::ModifyCondition>;

class StateConditions final : public StateConditionList, public ConditionSimulation {
 public:
  using StateConditionList::StateConditionList;

  ConditionSimulation* Simulation() override { return this; }
  int32_t GetExecutionProbability() override { return copy_->GetExecutionProbability(); }
  std::vector<std::string> GetMonoInstanceAtrs() override { return copy_->GetMonoInstanceAtrsAsCollection(); }
  int64_t OthersProbability() override {
    const int32_t own = copy_->GetConditionId();
    int64_t sum = 0;
    for (const std::shared_ptr<cCondition>& condition : model::Need(list_).GetConditionsAsCollection())
      if (condition->GetConditionId() != own) sum += condition->GetExecutionProbability();
    return sum;
  }
  void Write(int32_t pProbability, const std::vector<std::string>& pAtrIds) override {
    copy_->SetExecutionProbability(pProbability);
    copy_->DeleteAllMonoInstanceAtr();
    for (const std::string& atrId : pAtrIds) copy_->AddMonoInstanceAtr(atrId);
  }
};

}  // namespace

std::unique_ptr<ConditionStore> StateConditionStore(std::shared_ptr<cConditions> pConditions) {
  return std::make_unique<StateConditions>("frmEditCondition", std::move(pConditions));
}

std::unique_ptr<ConditionStore> DispatcherConditionStore(
    std::shared_ptr<cDispatchersConditions> pDispatchersConditions) {
  return std::make_unique<DispatcherConditions>("frmEditDispCondition", std::move(pDispatchersConditions));
}

}  // namespace VireoStudio
