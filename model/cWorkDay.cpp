/*
 * Reads and writes the day number and the working hours of one bound element. Create or
 * SetWorkDayXML binds it before the other methods are used, and the values live in the XML, not in
 * the object.
 */
#include "cWorkDay.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cWorkDay::Create() {
  return WithLocation(" cWorkDay.Create() ", [&] { return bindTemplate("WorkDay"); });
}

int32_t cWorkDay::GetWeekPosition() {
  return WithLocation(" cWorkDay.GetWeekPosition() ", [&] { return getLong("WeekPosition"); });
}

std::string cWorkDay::GetStartWorkTime() {
  return WithLocation(" cWorkDay.GetStartWorkTime() ", [&] { return getText("StartWorkTime"); });
}

std::string cWorkDay::GetEndWorkTime() {
  return WithLocation(" cWorkDay.GetEndWorkTime() ", [&] { return getText("EndWorkTime"); });
}

// The text is stored without being compared with the start time.
void cWorkDay::SetEndWorkTime(const std::string& pTime) {
  WithLocation(" cWorkDay.SetEndWorkTime() ", [&] { setText("EndWorkTime", pTime); });
}

void cWorkDay::SetStartWorkTime(const std::string& pTime) {
  WithLocation(" cWorkDay.SetStartWorkTime() ", [&] { setText("StartWorkTime", pTime); });
}

// This number is the key by which cWorkDays finds the day, so changing it on a listed day changes
// which lookup returns it.
void cWorkDay::SetWeekPosition(int32_t pWeekPosition) {
  WithLocation(" cWorkDay.SetWeekPosition() ", [&] { setLong("WeekPosition", pWeekPosition); });
}

xml::Node cWorkDay::GetXMLNode() {
  return WithLocation(" cWorkDay.GetXMLNode() ", [&] { return node(); });
}

void cWorkDay::SetWorkDayXML(const xml::Node& pXmlWorkDay) {
  WithLocation(" cWorkDay.SetWorkDayXML() ", [&] { bind(pXmlWorkDay); });
}
