#include "cWeekDay.h"

#include "com/location.h"
#include "new_day.h"

using com::WithLocation;

void cWeekDay::Create() {
  WithLocation(" cWeekDay.Create() ", [&] {
    bind(VireoWidgets::NewDayElement("Day", {{"WeekPosition", "1"}, {"From", "0"}, {"To", "0"}}));
  });
}

xml::Node cWeekDay::GetDayXML() {
  return WithLocation(" cWeekDay.GetDayXML() ", [&] { return bound().cloneNode(true); });
}

std::string cWeekDay::GetFrom() {
  return WithLocation(" cWeekDay.GetFrom() ", [&] { return getText("From"); });
}

std::string cWeekDay::GetTo() {
  return WithLocation(" cWeekDay.GetTo() ", [&] { return getText("To"); });
}

double cWeekDay::GetWeekPosition() {
  return WithLocation(" cWeekDay.GetWeekPosition() ", [&] { return getDouble("WeekPosition"); });
}

void cWeekDay::SetDayXML(const xml::Node& pData) {
  WithLocation(" cWeekDay.SetDayXML() ", [&] { bind(pData); });
}

void cWeekDay::SetFrom(const std::string& pData) {
  WithLocation(" cWeekDay.SetFrom() ", [&] { setText("From", pData); });
}

void cWeekDay::SetTo(const std::string& pData) {
  WithLocation(" cWeekDay.SetTo() ", [&] { setText("To", pData); });
}

void cWeekDay::SetWeekPosition(double pData) {
  WithLocation(" cWeekDay.SetWeekPosition() ", [&] { setDouble("WeekPosition", pData); });
}
