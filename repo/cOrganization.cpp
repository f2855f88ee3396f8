#include "cOrganization.h"

std::string cOrganization::GetOrgId() const { return textAt(" cOrganization.GetOrgId() ", "OrgId"); }

std::string cOrganization::GetDescription() const {
  return textAt(" cOrganization.GetDescription() ", "OrgDescription");
}

std::string cOrganization::GetUoId() const { return textAt(" cOrganization.GetUoId() ", "UOId"); }
