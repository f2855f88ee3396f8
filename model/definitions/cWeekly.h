#pragma once

#include <memory>

#include "cWeekDays.h"
#include "node_wrapper.h"

// The weekly block of a schedule (`Weekly`): every `Every` weeks on the week days of `Days`.
class cWeekly : public model::NodeWrapper {
 public:
  // The days of the block, made at the last binding; assigning it touches no XML.
  std::shared_ptr<cWeekDays> oDays;

  double GetEvery();
  xml::Node GetWeeklyXML();
  void SetEvery(double pData);
  // Binds the block and gives it a new `oDays` over its `Days`.
  void SetWeeklyXML(const xml::Node& pNodo);

 private:
  void MakeCollections();
};
