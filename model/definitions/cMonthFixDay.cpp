#include "cMonthFixDay.h"

#include "com/location.h"

using com::WithLocation;

double cMonthFixDay::GetDayOrder() {
  return WithLocation(" cMonthFixDay.GetDayOrder() ", [&] { return getDouble("DayOrder"); });
}

double cMonthFixDay::GetDayWeek() {
  return WithLocation(" cMonthFixDay.GetDayWeek() ", [&] { return getDouble("DayWeek"); });
}

xml::Node cMonthFixDay::GetFixDayXML() {
  return WithLocation(" cMonthFixDay.GetFixDayXML() ", [&] { return bound(); });
}

std::string cMonthFixDay::GetFrom() {
  return WithLocation(" cMonthFixDay.GetFrom() ", [&] { return getText("From"); });
}

std::string cMonthFixDay::GetTo() {
  return WithLocation(" cMonthFixDay.GetTo() ", [&] { return getText("To"); });
}

void cMonthFixDay::SetDayOrder(double pData) {
  WithLocation(" cMonthFixDay.SetDayOrder() ", [&] { setDouble("DayOrder", pData); });
}

void cMonthFixDay::SetDayWeek(double pData) {
  WithLocation(" cMonthFixDay.SetDayWeek() ", [&] { setDouble("DayWeek", pData); });
}

void cMonthFixDay::SetFrom(const std::string& pData) {
  WithLocation(" cMonthFixDay.SetFrom() ", [&] { setText("From", pData); });
}

void cMonthFixDay::SetTo(const std::string& pData) {
  WithLocation(" cMonthFixDay.SetTo() ", [&] { setText("To", pData); });
}

void cMonthFixDay::SetFixDayXML(const xml::Node& pNodo) {
  WithLocation(" cMonthFixDay.SetFixDayXML() ", [&] { bind(pNodo); });
}
