#include "cConnectorsTypes.h"

#include "answer_document.h"
#include "cConnectorType.h"

model::Collection<cConnectorType> cConnectorsTypes::GetConnectorsTypesAsCollection() const {
  return viewsOf<cConnectorType, &cConnectorType::SetConnectorTypeXML>(
      " cConnectorsTypes.GetConnectorsTypesAsCollection() ", "ConnectorType");
}

void cConnectorsTypes::SetConnectorsTypesXML(const std::string& pText) { bind(repo::AnswerRoot(pText)); }
