#pragma once

#include <string>

#include "node_wrapper.h"

// One listed day of a monthly schedule (`Day` under `Monthly/Variable/Days`), keyed by
// `DayNumber` (1-31).
class cMonthVarDay : public model::NodeWrapper {
 public:
  // Binds to a new day element of its own, attached to no tree.
  void Create();
  double GetDayNumber();
  xml::Node GetDayXML();
  std::string GetFrom();
  std::string GetTo();
  void SetDayNumber(double pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
  void SetDayXML(const xml::Node& pData);
};
