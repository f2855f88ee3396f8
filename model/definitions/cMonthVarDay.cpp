#include "cMonthVarDay.h"

#include "com/location.h"
#include "new_day.h"

using com::WithLocation;

void cMonthVarDay::Create() {
  WithLocation(" cMonthVarDay.Create() ", [&] {
    bind(VireoWidgets::NewDayElement("Day", {{"DayNumber", ""}, {"From", ""}, {"To", ""}}));
  });
}

double cMonthVarDay::GetDayNumber() {
  return WithLocation(" cMonthVarDay.GetDayNumber() ", [&] { return getDouble("DayNumber"); });
}

xml::Node cMonthVarDay::GetDayXML() {
  return WithLocation(" cMonthVarDay.GetDayXML() ", [&] { return bound(); });
}

std::string cMonthVarDay::GetFrom() {
  return WithLocation(" cMonthVarDay.GetFrom() ", [&] { return getText("From"); });
}

std::string cMonthVarDay::GetTo() {
  return WithLocation(" cMonthVarDay.GetTo() ", [&] { return getText("To"); });
}

void cMonthVarDay::SetDayNumber(double pData) {
  WithLocation(" cMonthVarDay.SetDayNumber() ", [&] { setDouble("DayNumber", pData); });
}

void cMonthVarDay::SetFrom(const std::string& pData) {
  WithLocation(" cMonthVarDay.SetFrom() ", [&] { setText("From", pData); });
}

void cMonthVarDay::SetTo(const std::string& pData) {
  WithLocation(" cMonthVarDay.SetTo() ", [&] { setText("To", pData); });
}

void cMonthVarDay::SetDayXML(const xml::Node& pData) {
  WithLocation(" cMonthVarDay.SetDayXML() ", [&] { bind(pData); });
}
