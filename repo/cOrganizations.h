#pragma once

#include <string>

#include "answer_view.h"

class cOrganization;

// A read-only view of the server's organisations: the root element of the server's answer,
// held live; its `Organization` children are the organisations.
class cOrganizations : public repo::AnswerView {
 public:
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetOrganizationsXML(const std::string& pText);
  // One new view for each `Organization` child, in document order; 91 when the answer did not
  // parse.
  model::Collection<cOrganization> GetOrganizationsAsCollection() const;
};
