#include "cYearDays.h"

#include "com/location.h"

using com::WithLocation;

void cYearDays::AddDay(const std::shared_ptr<cYearDay>& pDay) {
  WithLocation(" cYearDays.AddDay() ", [&] { items_.add(model::Need(pDay).GetDayXML()); });
}

void cYearDays::DeleteAllDays() {
  WithLocation(" cYearDays.DeleteAllDays() ", [&] { items_.removeAll(); });
}

void cYearDays::DeleteDay(double pDayNumber, double pMonthNumber) {
  WithLocation(" cYearDays.DeleteDay() ", [&] {
    items_.removeFirstNumeric({{"DayNumber", pDayNumber}, {"MonthNumber", pMonthNumber}});
  });
}

bool cYearDays::ExistDay(double pDayNumber, double pMonthNumber) {
  return WithLocation(" cYearDays.ExistDay() ", [&] {
    return !items_.findNumeric({{"DayNumber", pDayNumber}, {"MonthNumber", pMonthNumber}}).isNull();
  });
}

std::shared_ptr<cYearDay> cYearDays::GetDay(double pDayNumber, double pMonthNumber) {
  return WithLocation(" cYearDays.GetDay() ", [&] {
    return items_.wrap(items_.findNumeric({{"DayNumber", pDayNumber}, {"MonthNumber", pMonthNumber}}));
  });
}

model::Collection<cYearDay> cYearDays::GetDaysAsCollection() {
  return WithLocation(" cYearDays.GetDaysAsCollection() ", [&] { return items_.all(); });
}

xml::Node cYearDays::GetDaysXML() {
  return WithLocation(" cYearDays.GetDaysXML() ", [&] { return items_.container(); });
}

void cYearDays::SetDaysXML(const xml::Node& pNodo) {
  WithLocation(" cYearDays.SetDaysXML() ", [&] { items_.setContainer(pNodo); });
}
