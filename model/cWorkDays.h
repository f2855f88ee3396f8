#pragma once

#include <cstdint>
#include <memory>

#include "cWorkDay.h"
#include "keyed_items.h"

// The working days of an activity: the `WorkDay` items of its `Due/WorkDays` element, keyed by
// `WeekPosition`.
class cWorkDays {
 public:
  bool AddWorkDay(const std::shared_ptr<cWorkDay>& pWorkDay);
  // Empties the container: every child node goes, of any kind.
  void DeleteAllWorkDays();
  bool DeleteWorkDay(int32_t pWeekPosition);
  std::shared_ptr<cWorkDay> GetWorkDay(int32_t pWeekPosition);
  model::Collection<cWorkDay> GetWorkDaysAsCollection();
  void SetWorkDaysXML(const xml::Node& pXmlWorkDays);

 private:
  model::KeyedItems<cWorkDay, &cWorkDay::SetWorkDayXML> items_{"WorkDay", "WeekPosition"};
};
