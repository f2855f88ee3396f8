#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cActivity.h"
#include "com/event.h"
#include "keyed_items.h"

// The activities of a business process: the `Activity` items of its `Activities` element,
// keyed by `ActId`. Raises `DeleteActivity` after it removed an item, and `DeleteActivities`
// once after a batch removed some.
class cActivities {
 public:
  bool ExistActivity(const std::string& pActId);
  model::Collection<cActivity> GetActivitiesAsCollection();
  bool AddActivity(const std::shared_ptr<cActivity>& pActivity);
  bool DeleteActivity(int32_t pActId);
  // Removes, for each id in turn, the first activity that has it, as DeleteActivity does one at
  // a time; then raises `DeleteActivitiesEvent` once with the ids of those removed, in order.
  bool DeleteActivities(const std::vector<int32_t>& pActIds);
  std::shared_ptr<cActivity> GetActivity(const std::string& pActId);
  // A deep copy of the activity takes the place of the stored one with its id, where that one
  // stands, so that the activities keep their order; with no such activity it is appended.
  bool ModifyActivity(const std::shared_ptr<cActivity>& pActivity);
  void SetActivitiesXML(const xml::Node& pXmlActivities);

  com::Event<int32_t> DeleteActivityEvent;
  com::Event<const std::vector<int32_t>&> DeleteActivitiesEvent;

 private:
  model::KeyedItems<cActivity, &cActivity::SetActivityXML> items_{"Activity", "ActId"};
};
