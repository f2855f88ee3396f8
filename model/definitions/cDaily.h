#pragma once

#include <string>

#include "node_wrapper.h"

// The daily block of a schedule (`Daily`): every `Every` days within the window `From`-`To`.
class cDaily : public model::NodeWrapper {
 public:
  xml::Node GetDailyXML();
  double GetEvery();
  std::string GetFrom();
  std::string GetTo();
  void SetDailyXML(const xml::Node& pNodo);
  void SetEvery(double pData);
  void SetFrom(const std::string& pData);
  void SetTo(const std::string& pData);
};
