#pragma once

#include <string>

#include "answer_view.h"

// A read-only view of one organisation of the server (an `Organization` element, held live),
// identified by the pair of its organisation id and its unit id, both plain texts.
class cOrganization : public repo::AnswerView {
 public:
  std::string GetOrgId() const;
  // The text of `OrgDescription`.
  std::string GetDescription() const;
  // The text of `UOId`.
  std::string GetUoId() const;
  void SetOrganizationXML(const xml::Node& pOrganizationXML) { bind(pOrganizationXML); }
};
