/*
 * Prepares the working data of the activity editor and answers questions about it. TakeActivity
 * must run first: it clones the activity named by the request and derives its type texts;
 * TakeCopies then takes the parts that the pages edit from that clone. From there on the process's
 * own activity is not touched by edits.
 */
#include "activity_editor_state.h"

#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cDispatcherCondition.h"
#include "cDispatchers.h"
#include "cDispatchersConditions.h"
#include "cEvent.h"
#include "cEvents.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoStudio {

namespace {

// AtrId and Languages are present though empty, because the code that fills an in-box attribute
// selects these elements by path.
constexpr const char* kBlankInBoxAttribute =
    "<Attribute><AtrId></AtrId><Description><Languages></Languages></Description></Attribute>";

xml::Node BlankInBoxAttribute() {
  xml::Document document;
  if (!document.loadXML(kBlankInBoxAttribute)) com::Raise(com::kObjectNotSet);
  return document.documentElement().cloneNode(true);
}

}  // namespace

// The members are assigned only after the lookup and the clone have succeeded, so a missing
// activity leaves the earlier working copy in place.
void ActivityEditorState::TakeActivity() {
  com::WithLocation(" frmEditActivity.TakeActivity() ", [&] {
    if (!oActivities) com::Raise(com::kObjectNotSet);
    const std::string key = com::ToText(ActivityId);
    if (!oActivities->ExistActivity(key))
      throw com::ComError(com::kObjectNotSet, "The process has no activity " + key);
    auto working = std::make_shared<cActivity>();
    working->SetActivityXML(oActivities->GetActivity(key)->GetXMLNode().cloneNode(true));
    oActivity = working;
    activityType = oActivity->GetType();
    // Any letter other than "I" gives "Activity"; the external process flag then overrides either
    // text, whatever the letter is.
    entityType = activityType == "I" ? "Initial_Activity" : "Activity";
    if (IsExternalProcess) entityType = "External_Process";
  });
}

void ActivityEditorState::TakeCopies() {
  com::WithLocation(" frmEditActivity.TakeCopies() ", [&] {
    if (!oActivity) com::Raise(com::kObjectNotSet);
    const xml::Node description = oActivity->GetInstancesDescription();
    // An activity without a description leaves an empty node here, so readers must test it before
    // use.
    oInstancesDescription = description ? description.cloneNode(true) : xml::Node();
    const xml::Node inBox = oActivity->GetInstancesInBox();
    oInBoxTemplate = inBox ? inBox.cloneNode(true) : BlankInBoxAttribute();
    // The events are not cloned again: they belong to the working activity, which is already a
    // copy, so changes made through them are part of what OK writes back.
    oEvents = oActivity->GetEvents();
  });
}

// Reads the attribute list anew at each call, so the answer follows changes to it. Only the first
// entry counts, compared exactly; the marker further down does not make an activity final.
bool ActivityEditorState::IsFinal() const {
  if (!oActivity) return false;
  const std::vector<std::string> attributes = oActivity->GetAttributesAsCollection();
  return !attributes.empty() && attributes.front() == "ActividadFinal";
}

bool ExistDispatchers(cActivity& pActivity) {
  for (const std::shared_ptr<cEvent>& event : pActivity.GetEvents()->GetEventsAsCollection())
    for (const std::shared_ptr<cDispatcherCondition>& condition :
         event->GetDispatchersConditions()->GetDispatchersConditionsAsCollection())
      if (!condition->GetDispatchers()->GetDispatchersAsCollection().empty()) return true;
  return false;
}

}  // namespace VireoStudio
