#include "cYearDay.h"

#include "com/location.h"
#include "new_day.h"

using com::WithLocation;

void cYearDay::Create() {
  WithLocation(" cYearDay.Create() ", [&] {
    bind(VireoWidgets::NewDayElement("Day",
                                     {{"DayNumber", ""}, {"MonthNumber", ""}, {"From", ""}, {"To", ""}}));
  });
}

double cYearDay::GetDayNumber() {
  return WithLocation(" cYearDay.GetDayNumber() ", [&] { return getDouble("DayNumber"); });
}

double cYearDay::GetMonthNumber() {
  return WithLocation(" cYearDay.GetMonthNumber() ", [&] { return getDouble("MonthNumber"); });
}

xml::Node cYearDay::GetDayXML() {
  return WithLocation(" cYearDay.GetDayXML() ", [&] { return bound(); });
}

std::string cYearDay::GetFrom() {
  return WithLocation(" cYearDay.GetFrom() ", [&] { return getText("From"); });
}

std::string cYearDay::GetTo() {
  return WithLocation(" cYearDay.GetTo() ", [&] { return getText("To"); });
}

void cYearDay::SetDayNumber(double pData) {
  WithLocation(" cYearDay.SetDayNumber() ", [&] { setDouble("DayNumber", pData); });
}

void cYearDay::SetMonthNumber(double pData) {
  WithLocation(" cYearDay.SetMonthNumber() ", [&] { setDouble("MonthNumber", pData); });
}

void cYearDay::SetFrom(const std::string& pData) {
  WithLocation(" cYearDay.SetFrom() ", [&] { setText("From", pData); });
}

void cYearDay::SetTo(const std::string& pData) {
  WithLocation(" cYearDay.SetTo() ", [&] { setText("To", pData); });
}

void cYearDay::SetDayXML(const xml::Node& pData) {
  WithLocation(" cYearDay.SetDayXML() ", [&] { bind(pData); });
}
