#pragma once

#include <string>

#include "node_wrapper.h"

// The fixed week day of a monthly schedule (`Monthly/Fixed`): week day `DayWeek` of order
// `DayOrder` within the month, with one window `From`-`To`.
class cMonthFixDay : public model::NodeWrapper {
 public:
  double GetDayOrder();
  double GetDayWeek();
  xml::Node GetFixDayXML();
  std::string GetFrom();
  std::string GetTo();
  void SetDayOrder(double pData);
  void SetDayWeek(double pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
  void SetFixDayXML(const xml::Node& pNodo);
};
