#include "cFixedDate.h"

#include "com/location.h"
#include "new_day.h"

using com::WithLocation;

void cFixedDate::Create() {
  WithLocation(" cFixedDate.Create() ", [&] {
    bind(VireoWidgets::NewDayElement("FixedDate", {{"Day", ""}, {"From", ""}, {"To", ""}}));
  });
}

xml::Node cFixedDate::GetDayXML() {
  return WithLocation(" cFixedDate.GetDayXML() ", [&] { return bound(); });
}

double cFixedDate::GetDay() {
  return WithLocation(" cFixedDate.GetDay() ", [&] { return getDouble("Day"); });
}

std::string cFixedDate::GetFrom() {
  return WithLocation(" cFixedDate.GetFrom() ", [&] { return getText("From"); });
}

std::string cFixedDate::GetTo() {
  return WithLocation(" cFixedDate.GetTo() ", [&] { return getText("To"); });
}

void cFixedDate::SetDayXML(const xml::Node& pNodo) {
  WithLocation(" cFixedDate.SetDayXML() ", [&] { bind(pNodo); });
}

void cFixedDate::SetDay(double pData) {
  WithLocation(" cFixedDate.SetDay() ", [&] { setDouble("Day", pData); });
}

void cFixedDate::SetFrom(const std::string& pData) {
  WithLocation(" cFixedDate.SetFrom() ", [&] { setText("From", pData); });
}

void cFixedDate::SetTo(const std::string& pData) {
  WithLocation(" cFixedDate.SetTo() ", [&] { setText("To", pData); });
}
