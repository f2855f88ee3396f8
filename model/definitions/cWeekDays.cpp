#include "cWeekDays.h"

#include "com/location.h"

using com::WithLocation;

void cWeekDays::AddDay(const std::shared_ptr<cWeekDay>& pDay) {
  WithLocation(" cWeekDays.AddDay() ", [&] { items_.add(model::Need(pDay).GetDayXML()); });
}

void cWeekDays::DeleteAllDays() {
  WithLocation(" cWeekDays.DeleteAllDays() ", [&] { items_.removeAll(); });
}

void cWeekDays::DeleteDay(double pWeekPosition) {
  WithLocation(" cWeekDays.DeleteDay() ", [&] {
    items_.removeFirstNumeric({{"WeekPosition", pWeekPosition}});
  });
}

bool cWeekDays::ExistDay(double pWeekPosition) {
  return WithLocation(" cWeekDays.ExistDay() ", [&] {
    return !items_.findNumeric({{"WeekPosition", pWeekPosition}}).isNull();
  });
}

std::shared_ptr<cWeekDay> cWeekDays::GetDay(double pWeekPosition) {
  return WithLocation(" cWeekDays.GetDay() ", [&] {
    return items_.wrap(items_.findNumeric({{"WeekPosition", pWeekPosition}}));
  });
}

model::Collection<cWeekDay> cWeekDays::GetDaysAsCollection() {
  return WithLocation(" cWeekDays.GetDaysAsCollection() ", [&] { return items_.all(); });
}

xml::Node cWeekDays::GetDaysXML() {
  return WithLocation(" cWeekDays.GetDaysXML() ", [&] { return items_.container(); });
}

void cWeekDays::SetDaysXML(const xml::Node& pNodo) {
  WithLocation(" cWeekDays.SetDaysXML() ", [&] { items_.setContainer(pNodo); });
}
