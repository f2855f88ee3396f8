#pragma once

#include <memory>

#include "cWeekDay.h"
#include "keyed_items.h"

// The week days of a weekly schedule: the `Day` items of `Weekly/Days`, keyed by the number
// of their `WeekPosition`. Adds keep duplicates; lookups and deletes act on the first match.
class cWeekDays {
 public:
  void AddDay(const std::shared_ptr<cWeekDay>& pDay);
  void DeleteAllDays();
  void DeleteDay(double pWeekPosition);
  bool ExistDay(double pWeekPosition);
  // A new wrapper, bound to the first matching day or, when none matches, to nothing.
  std::shared_ptr<cWeekDay> GetDay(double pWeekPosition);
  model::Collection<cWeekDay> GetDaysAsCollection();
  xml::Node GetDaysXML();
  void SetDaysXML(const xml::Node& pNodo);

 private:
  model::KeyedItems<cWeekDay, &cWeekDay::SetDayXML> items_{"Day", "WeekPosition"};
};
