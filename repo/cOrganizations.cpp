#include "cOrganizations.h"

#include "answer_document.h"
#include "cOrganization.h"

void cOrganizations::SetOrganizationsXML(const std::string& pText) { bind(repo::AnswerRoot(pText)); }

model::Collection<cOrganization> cOrganizations::GetOrganizationsAsCollection() const {
  return viewsOf<cOrganization, &cOrganization::SetOrganizationXML>(
      " cOrganizations.GetOrganizationsAsCollection() ", "Organization");
}
