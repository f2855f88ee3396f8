#pragma once

#include <string>

#include "answer_view.h"

class cConnector;

// A read-only view of the functions of the server's function library: the root element of the
// server's answer, held live; its `Function` children are the functions.
class cConnectors : public repo::AnswerView {
 public:
  // One new view for each `Function` child, in document order; 91 when the answer did not parse.
  model::Collection<cConnector> GetConnectorsAsCollection() const;
  // The markup of the whole answer (the root element and its content) without an XML
  // declaration; 91 when the answer did not parse.
  std::string GetConnectorsAsString() const;
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetConnectorsXML(const std::string& pText);

 private:
  // The numbers of every function of the answer.
  void checkNumbers() const override;
};
