#pragma once

#include <cstdint>
#include <memory>

#include "cBPResourcesAssigned.h"
#include "node_wrapper.h"

// The simulation parameters of one activity: a wrapper over its `Simulation` block (generation
// distribution, error level, execution schedule, token method, priority, four kinds of cost and
// the assigned resources). It keeps one `cBPResourcesAssigned` over `ResourcesAssigned`, made
// anew at each binding.
class cSimulation : public model::NodeWrapper {
 public:
  std::shared_ptr<cBPResourcesAssigned> oResources;

  void Create();
  xml::Node GetDistributions();
  int32_t GetDistributionsUnitTime();
  int32_t GetErrorLevel();
  xml::Node GetExecutionSchedule();
  int32_t GetGetTokensMethod();
  int32_t GetOthersDurationUnitTime();
  int32_t GetPriority();
  xml::Node GetProcessingDurationDistributions();
  int32_t GetProcessingDurationUnitTime();
  int32_t GetStartUpDurationUnitTime();
  double GetStartUpDurationValue();
  double GetStartUpAmountValue();
  double GetProcessingAmountValue();
  double GetOthersDurationValue();
  double GetOthersAmountValue();
  double GetMaterialsAmountValue();
  xml::Node GetXMLNode();
  void SetDistributions(const xml::Node& pNodo);
  // Takes the given element itself into the block (it leaves its old parent).
  void SetExecutionSchedule(const xml::Node& pNodo);
  void SetPriority(int32_t pData);
  void SetProcessingDurationDistributions(const xml::Node& pNodo);
  void SetProcessingDurationUnitTime(int32_t pData);
  void SetProcessingAmountValue(double pData);
  void SetOthersDurationUnitTime(int32_t pData);
  void SetOthersDurationValue(double pData);
  void SetOthersAmountValue(double pData);
  void SetMaterialsAmountValue(double pData);
  void SetStartUpDurationUnitTime(int32_t pData);
  void SetStartUpAmountValue(double pData);
  void SetStartUpDurationValue(double pData);
  void SetTokensMethod(int32_t pData);
  void SetUnitTimeDistributions(int32_t pData);
  void SetErrorLevel(int32_t pData);
  void SetXMLNode(const xml::Node& pNode);

 private:
  void MakeCollections();
  int32_t readLong(const char* location, const char* path);
  void writeLong(const char* location, const char* path, int32_t value);
  double readDouble(const char* location, const char* path);
  void writeDouble(const char* location, const char* path, double value);
};
