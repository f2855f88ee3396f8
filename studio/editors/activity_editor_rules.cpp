/*
 * Holds the window-free rules of the activity editor: it turns stored priorities and language
 * texts into what the controls show, picks the layout for the kind of activity, and writes the
 * result back. The first functions only read their arguments or fill texts, while CommitActivity
 * is the one that changes the process. It expects a state in which TakeActivity has already made
 * the working activity, and it looks only at that activity, so edits kept in separate copies must
 * have been written into it first.
 */
#include "activity_editor_rules.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "cActivities.h"
#include "cActivity.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "lang/LanguageCatalog.h"
#include "node_wrapper.h"
#include "unchanged_copy.h"

namespace VireoStudio {

namespace {

// Both the priority entries and the message texts are looked up in this one section of the
// language.
constexpr const char* kSection = "frmEditActivity";

// Every message text of the editor under its language key.
const std::pair<const char*, std::string ActivityMessages::*> kMessageKeys[] = {
    {"MsgMustHaveOneWorkDay", &ActivityMessages::MsgMustHaveOneWorkDay},
    {"MsgStartWorkTime", &ActivityMessages::MsgStartWorkTime},
    {"MsgEndWorkTime", &ActivityMessages::MsgEndWorkTime},
    {"MsgStartLowerEndWorkTime", &ActivityMessages::MsgStartLowerEndWorkTime},
    {"MsgConfirmDeleteCondition", &ActivityMessages::MsgConfirmDeleteCondition},
    {"MsgConfirmDeleteDispatcher", &ActivityMessages::MsgConfirmDeleteDispatcher},
    {"MsgErrorSaveSharedData", &ActivityMessages::MsgErrorSaveSharedData},
    {"MsgErrorLoadSharedData", &ActivityMessages::MsgErrorLoadSharedData},
    {"MsgErrorNotExistEditorDispatcher", &ActivityMessages::MsgErrorNotExistEditorDispatcher},
    {"MsgConfirmDeleteExtProp", &ActivityMessages::MsgConfirmDeleteExtProp},
    {"MsgErrorNotExistEditorExtProp", &ActivityMessages::MsgErrorNotExistEditorExtProp},
    {"MsgMustSelectCostUnit", &ActivityMessages::MsgMustSelectCostUnit},
    {"MsgMustSelectTimeUnit", &ActivityMessages::MsgMustSelectTimeUnit},
    {"MsgMustSelectDurationUnit", &ActivityMessages::MsgMustSelectDurationUnit},
    {"MsgErrorLaunchExtProp", &ActivityMessages::MsgErrorLaunchExtProp},
    {"MsgErrorLaunchDispatcher", &ActivityMessages::MsgErrorLaunchDispatcher},
    {"AddListCmbMostrarDescription", &ActivityMessages::AddListCmbMostrarDescription},
    {"AddListCmbMostrarColumns", &ActivityMessages::AddListCmbMostrarColumns},
};

}  // namespace

// A text that cannot be converted raises a ComError, which is caught here and becomes "no
// position". "3" gives 3.0 and so position 2; "2.5" differs from its floor and "6" is past the
// end, so both give none.
std::optional<int> PriorityPosition(const std::string& pPriority) {
  double priority = 0;
  try {
    priority = com::ToDouble(pPriority);
  } catch (const com::ComError&) {
    return std::nullopt;
  }
  if (priority != std::floor(priority) || priority <= 0 || priority >= 6) return std::nullopt;
  return static_cast<int>(priority) - 1;
}

std::vector<std::string> PriorityTexts(const LanguageCatalog* pCatalog) {
  std::vector<std::string> texts(kPriorityKeys.begin(), kPriorityKeys.end());
  // The same string is key and target: it holds the key going in, and is replaced only where the
  // language has a text for it.
  if (pCatalog)
    for (std::string& text : texts) ApplyText(*pCatalog, kSection, text, text);
  return texts;
}

// The table pairs each key with a member pointer, so one loop fills them all. A message added to
// ActivityMessages also needs a row in kMessageKeys, or it keeps its built-in wording in every
// language.
void LoadActivityMessages(const LanguageCatalog& pCatalog, ActivityMessages& pMessages) {
  for (const auto& [key, member] : kMessageKeys) ApplyText(pCatalog, kSection, key, pMessages.*member);
}

ActivityKindLayout LayoutFor(const ActivityEditorState& pState) {
  ActivityKindLayout layout;
  if (pState.IsInitial()) {
    layout.hiddenTabs = {"PreStates", "Instance", "Due", "Events", "DeepView"};
    layout.executionEnabled = false;
  }
  // The two tests are independent, as one goes by the type letter and the other by the first
  // attribute. If both hold, this list replaces the initial one as a whole, while the execution
  // options stay locked.
  if (pState.IsFinal()) {
    layout.hiddenTabs = {"Instance",   "PreStates", "Attributes",        "Due",
                         "Simulation", "DeepView",  "ExtendedProperties"};
    layout.manualVisible = false;
  }
  layout.priorityVisible = pState.activityType == "I" || pState.activityType == "N";
  return layout;
}

void CommitActivity(ActivityEditorState& pState) {
  com::WithLocation(" frmEditActivity.CommitActivity() ", [&] {
    if (!pState.oActivity || !pState.oActivities) com::Raise(com::kObjectNotSet);
    // The copy keeps the stored activity's order of parts; one the user did not change is not
    // written back, so that the process stays as it was.
    const std::string id = com::ToText(pState.oActivity->GetActId());
    // Null when the process no longer lists the id; ModifyActivity is then called without any
    // comparison.
    const std::shared_ptr<cActivity> stored =
        pState.oActivities->ExistActivity(id) ? pState.oActivities->GetActivity(id) : nullptr;
    // The reordering must come before the comparison, so that both the comparison and the
    // write-back see the parts in the stored order.
    if (stored) KeepChildOrder(pState.oActivity->GetXMLNode(), stored->GetXMLNode());
    if (!stored || !SameElement(pState.oActivity->GetXMLNode(), stored->GetXMLNode()))
      pState.oActivities->ModifyActivity(pState.oActivity);
    // The answers are set whether or not anything was written back, and from the working activity,
    // which is what the user confirmed.
    pState.ExistDispatchersInActivity = ExistDispatchers(*pState.oActivity);
    pState.ActivityId = pState.oActivity->GetActId();
  });
}

}  // namespace VireoStudio
