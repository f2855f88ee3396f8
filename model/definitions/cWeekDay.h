#pragma once

#include <string>

#include "node_wrapper.h"

// One week day of a weekly schedule (`Day` under `Weekly/Days`), keyed by `WeekPosition` (1-7).
// Its GetDayXML hands out a deep copy, unlike the other day classes.
class cWeekDay : public model::NodeWrapper {
 public:
  // Binds to a new day element of its own, attached to no tree.
  void Create();
  xml::Node GetDayXML();
  std::string GetFrom();
  std::string GetTo();
  double GetWeekPosition();
  void SetDayXML(const xml::Node& pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
  void SetWeekPosition(double pData);
};
