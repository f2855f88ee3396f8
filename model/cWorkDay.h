#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One working day of an activity: a `WorkDay` element of its `Due/WorkDays`, with the day of
// the week (`WeekPosition`, 1 Sunday to 7 Saturday) and the start and end of the working
// hours, texts kept as they are written.
class cWorkDay : public model::NodeWrapper {
 public:
  // Binds to a new element made from the "WorkDay" template; fills in no value.
  xml::Node Create();
  int32_t GetWeekPosition();
  std::string GetStartWorkTime();
  std::string GetEndWorkTime();
  void SetEndWorkTime(const std::string& pTime);
  void SetStartWorkTime(const std::string& pTime);
  void SetWeekPosition(int32_t pWeekPosition);
  xml::Node GetXMLNode();
  void SetWorkDayXML(const xml::Node& pXmlWorkDay);
};
