#pragma once

#include <memory>

#include "cFixedDate.h"
#include "keyed_items.h"

// The dates of a fixed-dates schedule: the `FixedDate` items of `FixedDates`, keyed by the
// number of their `Day`. Adds keep duplicates; lookups and deletes act on the first match.
class cFixedDates {
 public:
  void AddDate(const std::shared_ptr<cFixedDate>& pDate);
  void DeleteAllDates();
  void DeleteDate(double pDate);
  bool ExistDate(double pDate);
  // A new wrapper, bound to the first matching date or, when none matches, to nothing.
  std::shared_ptr<cFixedDate> GetDate(double pDate);
  model::Collection<cFixedDate> GetDatesAsCollection();
  xml::Node GetDatesXML();
  void SetDatesXML(const xml::Node& pNodo);

 private:
  model::KeyedItems<cFixedDate, &cFixedDate::SetDayXML> items_{"FixedDate", "Day"};
};
