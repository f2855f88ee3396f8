/*
 * Keeps a process's activities as XML items behind one keyed store, items_, which looks them up by
 * id. SetActivitiesXML gives that store the element the other methods then work on, so it comes
 * first. Deletions also raise events, and these tell listeners only about activities that were
 * really removed.
 */
#include "cActivities.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cActivities::ExistActivity(const std::string& pActId) {
  return WithLocation(" cActivities.ExistActivity() ", [&] { return items_.exists(pActId); });
}

model::Collection<cActivity> cActivities::GetActivitiesAsCollection() {
  return WithLocation(" cActivities.GetActivitiesAsCollection() ", [&] { return items_.all(); });
}

bool cActivities::AddActivity(const std::shared_ptr<cActivity>& pActivity) {
  return WithLocation(" cActivities.AddActivity() ", [&] {
    items_.add(model::Need(pActivity).GetXMLNode());
    return true;
  });
}

bool cActivities::DeleteActivity(int32_t pActId) {
  return WithLocation(" cActivities.DeleteActivity() ", [&] {
    // An unknown id raises no event, yet the method still returns true, so the result does not
    // tell whether anything was removed.
    if (items_.removeFirst(com::ToText(pActId))) DeleteActivityEvent.Raise(pActId);
    return true;
  });
}

bool cActivities::DeleteActivities(const std::vector<int32_t>& pActIds) {
  return WithLocation(" cActivities.DeleteActivities() ", [&] {
    std::vector<int32_t> removed;
    // With one activity 4 and none 9, the ids {4, 9, 4} remove one activity and the event carries
    // {4}.
    for (int32_t actId : pActIds)
      if (items_.removeFirst(com::ToText(actId))) removed.push_back(actId);
    if (!removed.empty()) DeleteActivitiesEvent.Raise(removed);
    return true;
  });
}

std::shared_ptr<cActivity> cActivities::GetActivity(const std::string& pActId) {
  return WithLocation(" cActivities.GetActivity() ", [&] { return items_.get(pActId); });
}

bool cActivities::ModifyActivity(const std::shared_ptr<cActivity>& pActivity) {
  return WithLocation(" cActivities.ModifyActivity() ", [&] {
    cActivity& activity = model::Need(pActivity);
    xml::Node element = activity.GetXMLNode();
    // The key is the id the activity carries now, so a detached activity given a new id no longer
    // matches its former entry.
    items_.replace(element, com::ToText(activity.GetActId()));
    return true;
  });
}

void cActivities::SetActivitiesXML(const xml::Node& pXmlActivities) {
  WithLocation(" cActivities.SetActivitiesXML() ", [&] { items_.setContainer(pXmlActivities); });
}
