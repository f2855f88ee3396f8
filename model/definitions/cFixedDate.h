#pragma once

#include <string>

#include "node_wrapper.h"

// One date of a fixed-dates schedule (`FixedDate` under `FixedDates`), keyed by `Day`, the
// date's day serial (1899-12-30 is day 0).
class cFixedDate : public model::NodeWrapper {
 public:
  // Binds to a new day element of its own, attached to no tree.
  void Create();
  xml::Node GetDayXML();
  double GetDay();
  std::string GetFrom();
  std::string GetTo();
  void SetDayXML(const xml::Node& pNodo);
  void SetDay(double pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
};
