#include "DatosEntityAris.h"

void DatosEntityAris::SetObjOccId(const std::string& pObjOccId) { objOccId_ = pObjOccId; }

std::string DatosEntityAris::ObjOccId() const { return objOccId_; }

void DatosEntityAris::SetFlowKey(const std::string& pFlowKey) { flowKey_ = pFlowKey; }

std::string DatosEntityAris::FlowKey() const { return flowKey_; }

void DatosEntityAris::SetFlowType(const std::string& pFlowType) { flowType_ = pFlowType; }

std::string DatosEntityAris::FlowType() const { return flowType_; }
