#pragma once

#include <memory>

#include "cYearDays.h"
#include "node_wrapper.h"

// The yearly block of a schedule (`Yearly`): every `Every` years on the day-and-month pairs of
// `Days`.
class cYearly : public model::NodeWrapper {
 public:
  // The days of the block, made at the last binding; assigning it touches no XML.
  std::shared_ptr<cYearDays> oDays;

  double GetEvery();
  xml::Node GetYearlyXML();
  void SetEvery(double pData);
  // Binds the block and gives it a new `oDays` over its `Days`.
  void SetYearlyXML(const xml::Node& pNodo);

 private:
  void MakeCollections();
};
