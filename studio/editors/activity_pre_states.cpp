#include "activity_pre_states.h"

#include <memory>

#include "cActivity.h"
#include "cConditions.h"
#include "cPreState.h"
#include "cStates.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoStudio {

namespace {

// The condition read through a new list over a deep copy of the state's conditions (the copy
// lives as long as the condition's wrapper holds it).
std::shared_ptr<cCondition> StateCondition(cStates& pStates, int32_t pSttId, int32_t pConditionId) {
  const std::shared_ptr<cState> state = pStates.GetState(com::ToText(pSttId));
  cConditions conditions;
  conditions.SetConditionsXML(model::Need(state).GetConditionsAsXML(true));
  std::shared_ptr<cCondition> condition = conditions.GetCondition(pConditionId);
  model::Need(condition);
  return condition;
}

}  // namespace

PreStateRow ReadPreStateRow(cStates& pStates, cPreState& pPreState, const std::string& pLang) {
  return com::WithLocation(" frmEditActivity.FillPreStates() ", [&] {
    PreStateRow row{pPreState.GetSttId(), pPreState.GetConditionId(), ""};
    row.description = StateCondition(pStates, row.sttId, row.conditionId)->GetDescriptionInLanguage(pLang);
    return row;
  });
}

std::string ConditionDescription(cStates& pStates, int32_t pSttId, int32_t pConditionId,
                                 const std::string& pLang) {
  return com::WithLocation(" frmEditActivity.ChangeConditionsDescriptionLanguage() ", [&] {
    return StateCondition(pStates, pSttId, pConditionId)->GetDescriptionInLanguage(pLang);
  });
}

std::string PreStateScript(cActivity& pActivity, cStates& pStates, int32_t pSttId, int32_t pConditionId) {
  return com::WithLocation(" frmEditActivity.ShowCodeCondition() ", [&] {
    for (const std::shared_ptr<cPreState>& preState : pActivity.GetPreStatesAsCollection())
      if (preState->GetSttId() == pSttId && preState->GetConditionId() == pConditionId)
        return StateCondition(pStates, pSttId, pConditionId)->GetEvalCode();
    return std::string();
  });
}

}  // namespace VireoStudio
