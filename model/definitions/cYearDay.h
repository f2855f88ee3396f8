#pragma once

#include <string>

#include "node_wrapper.h"

// One listed day of a yearly schedule (`Day` under `Yearly/Days`), keyed by `DayNumber` and
// `MonthNumber` together.
class cYearDay : public model::NodeWrapper {
 public:
  // Binds to a new day element of its own, attached to no tree.
  void Create();
  double GetDayNumber();
  double GetMonthNumber();
  xml::Node GetDayXML();
  std::string GetFrom();
  std::string GetTo();
  void SetDayNumber(double pData);
  void SetMonthNumber(double pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
  void SetDayXML(const xml::Node& pData);
};
