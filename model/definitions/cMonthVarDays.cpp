#include "cMonthVarDays.h"

#include "com/location.h"

using com::WithLocation;

void cMonthVarDays::AddDay(const std::shared_ptr<cMonthVarDay>& pDay) {
  WithLocation(" cMonthVarDays.AddDay() ", [&] { items_.add(model::Need(pDay).GetDayXML()); });
}

void cMonthVarDays::DeleteAllDays() {
  WithLocation(" cMonthVarDays.DeleteAllDays() ", [&] { items_.removeAll(); });
}

void cMonthVarDays::DeleteDay(double pDayNumber) {
  WithLocation(" cMonthVarDays.DeleteDay() ", [&] {
    items_.removeFirstNumeric({{"DayNumber", pDayNumber}});
  });
}

bool cMonthVarDays::ExistDay(double pDayNumber) {
  return WithLocation(" cMonthVarDays.ExistDay() ", [&] {
    return !items_.findNumeric({{"DayNumber", pDayNumber}}).isNull();
  });
}

std::shared_ptr<cMonthVarDay> cMonthVarDays::GetDay(double pDayNumber) {
  return WithLocation(" cMonthVarDays.GetDay() ", [&] {
    return items_.wrap(items_.findNumeric({{"DayNumber", pDayNumber}}));
  });
}

model::Collection<cMonthVarDay> cMonthVarDays::GetDaysAsCollection() {
  return WithLocation(" cMonthVarDays.GetDaysAsCollection() ", [&] { return items_.all(); });
}

xml::Node cMonthVarDays::GetDaysXML() {
  return WithLocation(" cMonthVarDays.GetDaysXML() ", [&] { return items_.container(); });
}

void cMonthVarDays::SetDaysXML(const xml::Node& pNodo) {
  WithLocation(" cMonthVarDays.SetDaysXML() ", [&] { items_.setContainer(pNodo); });
}
