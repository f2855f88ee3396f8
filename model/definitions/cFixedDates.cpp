#include "cFixedDates.h"

#include "com/location.h"

using com::WithLocation;

void cFixedDates::AddDate(const std::shared_ptr<cFixedDate>& pDate) {
  WithLocation(" cFixedDates.AddDate() ", [&] { items_.add(model::Need(pDate).GetDayXML()); });
}

void cFixedDates::DeleteAllDates() {
  WithLocation(" cFixedDates.DeleteAllDates() ", [&] { items_.removeAll(); });
}

void cFixedDates::DeleteDate(double pDate) {
  WithLocation(" cFixedDates.DeleteDate() ", [&] { items_.removeFirstNumeric({{"Day", pDate}}); });
}

bool cFixedDates::ExistDate(double pDate) {
  return WithLocation(" cFixedDates.ExistDate() ", [&] {
    return !items_.findNumeric({{"Day", pDate}}).isNull();
  });
}

std::shared_ptr<cFixedDate> cFixedDates::GetDate(double pDate) {
  return WithLocation(" cFixedDates.GetDate() ", [&] {
    return items_.wrap(items_.findNumeric({{"Day", pDate}}));
  });
}

model::Collection<cFixedDate> cFixedDates::GetDatesAsCollection() {
  return WithLocation(" cFixedDates.GetDatesAsCollection() ", [&] { return items_.all(); });
}

xml::Node cFixedDates::GetDatesXML() {
  return WithLocation(" cFixedDates.GetDatesXML() ", [&] { return items_.container(); });
}

void cFixedDates::SetDatesXML(const xml::Node& pNodo) {
  WithLocation(" cFixedDates.SetDatesXML() ", [&] { items_.setContainer(pNodo); });
}
