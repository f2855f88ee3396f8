#pragma once

#include <memory>

#include "cMonthFixDay.h"
#include "cMonthVarDays.h"
#include "node_wrapper.h"

// The monthly block of a schedule (`Monthly`): every `Every` months, on the fixed week day of
// `Fixed` (`Type` 0) or on the day numbers of `Variable/Days` (`Type` 1).
class cMonthly : public model::NodeWrapper {
 public:
  // The parts of the block, made at the last binding; assigning them touches no XML.
  std::shared_ptr<cMonthFixDay> oFixDay;
  std::shared_ptr<cMonthVarDays> oVarDays;

  double GetEvery();
  xml::Node GetMonthlyXML();
  double GetType();
  void SetEvery(double pData);
  // Binds the block and gives it a new `oFixDay` over `Fixed` and `oVarDays` over
  // `Variable/Days`.
  void SetMonthlyXML(const xml::Node& pNodo);
  void SetType(double pData);

 private:
  void MakeCollections();
};
