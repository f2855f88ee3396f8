#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One resource of a process or of the settings' catalogue: a wrapper over a `Resource` element
// (identifier, type, quantity, consumable flag, availability, cost amount with its time unit,
// a schedule and a multi-language documentation).
class cResource : public model::NodeWrapper {
 public:
  // Binds to a new element built from the "Resource" template.
  void Create();
  int32_t GetAmountUnitTime();
  double GetAmountValue();
  int32_t GetConsumable();
  double GetDisponibility();
  // The live `Documentation` child, or a null node when there is none.
  xml::Node GetDocumentation();
  double GetQuantity();
  std::string GetResourceId();
  // The live `Schedule` child, or a null node when there is none.
  xml::Node GetSchedule();
  std::string GetType();
  // The bound element itself; 91 before binding.
  xml::Node GetXMLNode();
  void SetAmountUnitTime(int32_t pData);
  void SetAmountValue(double pData);
  void SetConsumable(int32_t pData);
  void SetDisponibility(double pData);
  // A deep copy of `pNodo` replaces the `Documentation` child and goes last; 91 for no node.
  void SetDocumentation(const xml::Node& pNodo);
  void SetQuantity(double pData);
  void SetResourceId(const std::string& pData);
  void SetResourceXML(const xml::Node& pResource);
  // A deep copy of `pNodo` replaces the `Schedule` child and goes last; 91 for no node.
  void SetSchedule(const xml::Node& pNodo);
  void SetType(const std::string& pData);
};
