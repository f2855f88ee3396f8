#pragma once

#include <cstdint>
#include <string>

class cActivity;
class cPreState;
class cStates;

namespace VireoStudio {

// One row of the activity editor's pre-states list: the state the activity is reached from, the
// condition of that state which leads to it, and the condition's description in one language.
struct PreStateRow {
  int32_t sttId = 0;
  int32_t conditionId = 0;
  std::string description;

  bool operator==(const PreStateRow&) const = default;
};

// The row of one pre-state link. The condition is read through a copy of the state's
// conditions, so nothing of the state changes; 91 when the process has no such state or the
// state no such condition.
PreStateRow ReadPreStateRow(cStates& pStates, cPreState& pPreState, const std::string& pLang);

// The description in `pLang` of condition `pConditionId` of state `pSttId`; 91 as above.
std::string ConditionDescription(cStates& pStates, int32_t pSttId, int32_t pConditionId,
                                 const std::string& pLang);

// The script of the condition of the activity's first pre-state on state `pSttId` with
// condition `pConditionId`; "" when the activity has no such pre-state.
std::string PreStateScript(cActivity& pActivity, cStates& pStates, int32_t pSttId, int32_t pConditionId);

}  // namespace VireoStudio
