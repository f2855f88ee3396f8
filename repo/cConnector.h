#pragma once

#include <cstdint>
#include <string>

#include "answer_view.h"

// A read-only view of one function of the function library (a `Function` element, held live):
// the fields of its `Properties` child.
class cConnector : public repo::AnswerView {
 public:
  // The number of `Properties/Id`: 13 when it is no number.
  int32_t GetId() const;
  std::string GetDescription() const;
  // The connector type id (`Properties/TypeId`).
  std::string GetType() const;
  std::string GetRemarks() const;
  std::string GetVersion() const;
  std::string GetCategory() const;
  void SetConnectorXML(const xml::Node& pConnectorXML) { bind(pConnectorXML); }

 private:
  // The function's id.
  void checkNumbers() const override;
};
