#pragma once

#include <memory>

#include "cYearDay.h"
#include "keyed_items.h"

// The listed days of a yearly schedule: the `Day` items of `Yearly/Days`, keyed by the numbers
// of their `DayNumber` and `MonthNumber` together. Adds keep duplicates; lookups and deletes
// act on the first match.
class cYearDays {
 public:
  void AddDay(const std::shared_ptr<cYearDay>& pDay);
  void DeleteAllDays();
  void DeleteDay(double pDayNumber, double pMonthNumber);
  bool ExistDay(double pDayNumber, double pMonthNumber);
  // A new wrapper, bound to the first matching day or, when none matches, to nothing.
  std::shared_ptr<cYearDay> GetDay(double pDayNumber, double pMonthNumber);
  model::Collection<cYearDay> GetDaysAsCollection();
  xml::Node GetDaysXML();
  void SetDaysXML(const xml::Node& pNodo);

 private:
  model::KeyedItems<cYearDay, &cYearDay::SetDayXML> items_{"Day", "DayNumber"};
};
