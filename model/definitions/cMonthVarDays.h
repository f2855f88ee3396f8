#pragma once

#include <memory>

#include "cMonthVarDay.h"
#include "keyed_items.h"

// The listed days of a monthly schedule: the `Day` items of `Monthly/Variable/Days`, keyed by the number
// of their `DayNumber`. Adds keep duplicates; lookups and deletes act on the first match.
class cMonthVarDays {
 public:
  void AddDay(const std::shared_ptr<cMonthVarDay>& pDay);
  void DeleteAllDays();
  void DeleteDay(double pDayNumber);
  bool ExistDay(double pDayNumber);
  // A new wrapper, bound to the first matching day or, when none matches, to nothing.
  std::shared_ptr<cMonthVarDay> GetDay(double pDayNumber);
  model::Collection<cMonthVarDay> GetDaysAsCollection();
  xml::Node GetDaysXML();
  void SetDaysXML(const xml::Node& pNodo);

 private:
  model::KeyedItems<cMonthVarDay, &cMonthVarDay::SetDayXML> items_{"Day", "DayNumber"};
};
