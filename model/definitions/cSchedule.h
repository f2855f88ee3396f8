#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cDaily.h"
#include "cFixedDates.h"
#include "cMonthly.h"
#include "cWeekly.h"
#include "cYearly.h"
#include "node_wrapper.h"

// A schedule definition (`Schedule`): all five repetition blocks, of which `Type` (0 daily,
// 1 weekly, 2 monthly, 3 yearly, 4 fixed dates) says which applies. The wrapper and its block
// wrappers keep references into the caller's document, never copies.
class cSchedule : public model::NodeWrapper {
 public:
  // The block wrappers, made at the last binding (bound to nothing for a missing block);
  // assigning them touches no XML.
  std::shared_ptr<cDaily> oDaily;
  std::shared_ptr<cWeekly> oWeekly;
  std::shared_ptr<cMonthly> oMonthly;
  std::shared_ptr<cYearly> oYearly;
  std::shared_ptr<cFixedDates> oFixedDates;

  // Binds to a deep copy of the template "Schedule" from `pPatternPath` (the settings'
  // templates folder when blank); the copy belongs to no tree.
  void Create(const std::string& pPatternPath);
  xml::Node GetScheduleXML();
  // `Type` read as a number and rounded to the nearest whole number, halves to even.
  int32_t GetType();
  // Binds the given element itself and makes new block wrappers over its children.
  void SetScheduleXML(const xml::Node& pNodo);
  void SetType(double pData);

 private:
  void MakeCollections();
};
