#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "property_editors.h"
#include "xml/xml.h"

class cActivities;
class cActivity;
class cEvents;

namespace VireoStudio {

// The texts of the activity editor's message boxes. The language file gives them; without one
// they keep the wording below, so that no box ever asks a blank question.
struct ActivityMessages {
  std::string MsgMustHaveOneWorkDay = "Tick at least one work day for an activity with a due time.";
  std::string MsgStartWorkTime = "Enter the start of the work time of every ticked day.";
  std::string MsgEndWorkTime = "Enter the end of the work time of every ticked day.";
  std::string MsgStartLowerEndWorkTime = "The work time of a day cannot end before it starts.";
  std::string MsgConfirmDeleteCondition = "Delete this condition and its dispatchers?";
  std::string MsgConfirmDeleteDispatcher = "Delete this dispatcher?";
  std::string MsgErrorSaveSharedData = "The shared data could not be saved.";
  std::string MsgErrorLoadSharedData = "The shared data could not be loaded.";
  std::string MsgErrorNotExistEditorDispatcher = "This dispatcher has no editor.";
  std::string MsgConfirmDeleteExtProp = "Delete this extended property?";
  std::string MsgErrorNotExistEditorExtProp = "This extended property has no editor.";
  std::string MsgMustSelectCostUnit = "Select a cost unit.";
  std::string MsgMustSelectTimeUnit = "Select a time unit.";
  std::string MsgMustSelectDurationUnit = "Select a duration unit.";
  // Shown when a plug-in cannot be started.
  std::string MsgErrorLaunchExtProp = "The editor of this extended property cannot be started.";
  std::string MsgErrorLaunchDispatcher = "The editor of this dispatcher cannot be started.";
  // The two entries of the in-box display list.
  std::string AddListCmbMostrarDescription = "Description";
  std::string AddListCmbMostrarColumns = "Columns";
};

// What the pages of the activity editor share while it is open: the opener's request (the
// process objects it handed over and the answers it reads back), the working copies every page reads and
// writes, the kind of activity and the loading flag. Nothing here reaches the process until OK hands the
// working activity back.
struct ActivityEditorState : ActivityEditing {
  // The working copies, made by TakeActivity and TakeCopies.
  std::shared_ptr<cActivity> oActivity;  // over a deep copy of the process's activity
  std::shared_ptr<cEvents> oEvents;      // the working activity's events
  xml::Node oInstancesDescription;       // a copy of its `InsDescription`
  xml::Node oInBoxTemplate;              // a copy of its first `InsAttributes/Attribute`

  std::string activityType;  // "I" initial, "N" activity (also final), "R" external process
  std::string entityType;    // "Initial_Activity", "Activity" or "External_Process"

  // True while the editor fills its controls: the handlers of user edits do nothing.
  bool bLoading = false;

  ActivityMessages messages;

  // The working activity over a deep copy of the activity `ActivityId` of `oActivities`, with
  // its type letter and element-type text. 91 when the process has no such activity.
  void TakeActivity();
  // The copies of the instance description and of the in-box template, and the events. An
  // activity without an in-box attribute gets the empty template the model writes when its
  // in-box attributes are cleared.
  void TakeCopies();

  // A final activity: an activity whose first attribute is "ActividadFinal".
  bool IsFinal() const;
  bool IsInitial() const { return activityType == "I"; }
};

// True when some condition of some event of the activity has a dispatcher.
bool ExistDispatchers(cActivity& pActivity);

}  // namespace VireoStudio
