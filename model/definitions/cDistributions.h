#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// A distribution definition (`Distributions`): the parameters of the four methods side by
// side, and `Type` (0 fixed, 1 normal, 2 uniform, 3 exponential) saying which applies. Doubles
// are written as locale-free texts that read back exactly; an empty parameter reads as 0.
// Every member but Create and SetDistributionsXML raises 91 until the object is bound.
class cDistributions : public model::NodeWrapper {
 public:
  // Binds to a deep copy of the template "Distributions" from `pPatternPath` (the settings'
  // templates folder when blank); on failure the previous binding stays.
  void Create(const std::string& pPatternPath);
  double GetFixedMeanValue();
  double GetExponentialMeanValue();
  xml::Node GetDistributionsXML();
  double GetNormalMeanValue();
  double GetUniformMinValue();
  double GetUniformMaxValue();
  double GetNormalStandardDeviationValue();
  int32_t GetType();
  void SetFixedMeanValue(double pData);
  // Binds the given element itself, no copy.
  void SetDistributionsXML(const xml::Node& pNodo);
  void SetNormalMeanValue(double pData);
  void SetNormalStandardDeviationValue(double pData);
  void SetUniformMinValue(double pData);
  void SetUniformMaxValue(double pData);
  void SetExponentialMeanValue(double pData);
  // Stores any code; only 0 to 3 name a method.
  void SetType(int32_t pData);
};
