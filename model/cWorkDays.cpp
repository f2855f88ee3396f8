/*
 * Keeps the working days in one keyed list, with the day's position in the week as the key.
 * SetWorkDaysXML supplies the container before any other call.
 */
#include "cWorkDays.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cWorkDays::AddWorkDay(const std::shared_ptr<cWorkDay>& pWorkDay) {
  return WithLocation(" cWorkDays.AddWorkDay() ", [&] {
    // No test is made here for a day with the same position; a caller replacing a day deletes the
    // old one first.
    items_.add(model::Need(pWorkDay).GetXMLNode());
    return true;
  });
}

void cWorkDays::DeleteAllWorkDays() {
  WithLocation(" cWorkDays.DeleteAllWorkDays() ", [&] { items_.removeAll(); });
}

// Returns true whenever nothing is raised, whether or not the day was listed.
bool cWorkDays::DeleteWorkDay(int32_t pWeekPosition) {
  return WithLocation(" cWorkDays.DeleteWorkDay() ", [&] {
    items_.removeFirst(com::ToText(pWeekPosition));
    return true;
  });
}

std::shared_ptr<cWorkDay> cWorkDays::GetWorkDay(int32_t pWeekPosition) {
  return WithLocation(" cWorkDays.GetWorkDay() ", [&] { return items_.get(com::ToText(pWeekPosition)); });
}

model::Collection<cWorkDay> cWorkDays::GetWorkDaysAsCollection() {
  return WithLocation(" cWorkDays.GetWorkDaysAsCollection() ", [&] { return items_.all(); });
}

void cWorkDays::SetWorkDaysXML(const xml::Node& pXmlWorkDays) {
  WithLocation(" cWorkDays.SetWorkDaysXML() ", [&] { items_.setContainer(pXmlWorkDays); });
}
