#pragma once

#include <string>

#include "answer_view.h"

class cConnectorType;

// A read-only view of the connector types of the function library: the root element of the
// server's answer, held live; its `ConnectorType` children are the types.
class cConnectorsTypes : public repo::AnswerView {
 public:
  // One new view for each `ConnectorType` child, in document order; 91 when the answer did not
  // parse.
  model::Collection<cConnectorType> GetConnectorsTypesAsCollection() const;
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetConnectorsTypesXML(const std::string& pText);
};
