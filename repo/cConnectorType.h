#pragma once

#include <string>

#include "answer_view.h"

// A read-only view of one connector type (a `ConnectorType` element, held live).
class cConnectorType : public repo::AnswerView {
 public:
  // The text of `TypeId`, unchanged (type ids are texts, unlike function ids).
  std::string GetId() const;
  std::string GetDescription() const;
  void SetConnectorTypeXML(const xml::Node& pConnectorTypeXML) { bind(pConnectorTypeXML); }
};
