#pragma once

#include <string>

// The record of one entity of a diagram taken from an outside process-modelling tool: its
// object-occurrence identifier, flow key and flow type, each empty until set.
class DatosEntityAris {
 public:
  void SetObjOccId(const std::string& pObjOccId);
  std::string ObjOccId() const;
  void SetFlowKey(const std::string& pFlowKey);
  std::string FlowKey() const;
  void SetFlowType(const std::string& pFlowType);
  std::string FlowType() const;

 private:
  std::string objOccId_;
  std::string flowKey_;
  std::string flowType_;
};
