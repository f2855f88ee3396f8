#include "cConnectors.h"

#include "answer_document.h"
#include "cConnector.h"

model::Collection<cConnector> cConnectors::GetConnectorsAsCollection() const {
  return viewsOf<cConnector, &cConnector::SetConnectorXML>(" cConnectors.GetConnectorsAsCollection() ",
                                                           "Function");
}

std::string cConnectors::GetConnectorsAsString() const {
  return com::WithLocation(" cConnectors.GetConnectorsAsString() ", [&] { return held().xml(); });
}

void cConnectors::checkNumbers() const { checkEach(GetConnectorsAsCollection()); }

void cConnectors::SetConnectorsXML(const std::string& pText) { bind(repo::AnswerRoot(pText)); }
