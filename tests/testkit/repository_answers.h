#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "repository_store.h"

// The texts the test repository server answers with, built node by node so that no stored
// value can change the markup: the FncReturn envelope of every answer and the layouts of the
// user, process, organisation and catalogue answers.
namespace repotest {

// An answer without error entries whose ReturnValue holds `value` in a CDATA section.
std::string FncReturnValue(const std::string& value);
// An answer with one error entry (help file empty, help context and last DLL error 0).
std::string FncReturnError(int32_t number, const std::string& description, const std::string& source);

// The user data of a login: the root element is the user.
std::string UserXml(const StoredUser& user);
// The processes of `versions`, one Process per process id in the order the ids first appear,
// each with its versions in the given order. `users` gives the publishers' details.
std::string ProcessesXml(const std::vector<StoredVersion>& versions, const std::vector<StoredUser>& users);
std::string OrganizationsXml(const std::vector<StoredOrganization>& organizations);
std::string FunctionsXml(const std::vector<StoredFunction>& functions);
std::string ConnectorTypesXml(const std::vector<StoredConnectorType>& types);
std::string CategoriesXml(const std::vector<std::string>& categories);
// The user service's profile list: Profiles with one ProfDefinition per profile, each holding
// Properties/ProfId and Properties/ProfDescription; not an FncReturn document.
std::string ProfilesXml(const std::vector<StoredProfile>& profiles);

}  // namespace repotest
