/*
 * Runs the calls the test server receives against a RepositoryStore and turns the outcome into
 * answer text. AnswerCall looks the operation up in a table, checks the login, packs store, user
 * and arguments into a Session and wraps the operation's result, or the ComError it raised, in an
 * FncReturn envelope. AnswerUserServiceCall serves a single operation and lets its errors through
 * to the caller. Nothing here locks, so the caller must keep other threads away from the store
 * during a call.
 */
#include "repository_operations.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>

#include "com/com_error.h"
#include "com/convert.h"
#include "repository_answers.h"
#include "xml/xml.h"

namespace repotest {
namespace {

// One call as an operation sees it: the store, the logged-in user and the arguments.
struct Session {
  // The members are references, so a Session must not outlive the call it was made for. The user
  // refers into store.users, so an operation that added or removed users would leave it dangling.
  RepositoryStore& store;
  const StoredUser& user;
  const std::vector<std::string>& arguments;

  // Positions count from the start of the call, so 0 and 1 are user and password and an
  // operation's own arguments begin at 2. A missing argument reads as an empty text and does not
  // raise here.
  std::string Text(size_t at) const { return at < arguments.size() ? arguments[at] : std::string(); }
  int32_t Whole(size_t at) const { return com::ToLong(Text(at)); }
};

// Both texts must match exactly. Fewer than two arguments are refused with the same error as a
// wrong password. The returned reference points into the store.
const StoredUser& LoggedIn(const RepositoryStore& store, const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2) {
    for (const StoredUser& user : store.users)
      if (user.usrId == arguments[0] && user.password == arguments[1]) return user;
  }
  throw com::ComError(kLoginRefused, kLoginRefusedText);
}

// Returns the end iterator when there is no match, which StoreNew needs in order to tell a free id
// from a taken one. ExistingVersion turns the same result into an error.
std::vector<StoredVersion>::iterator FindVersion(RepositoryStore& store, int32_t pngId, int32_t versionId) {
  return std::find_if(store.versions.begin(), store.versions.end(), [&](const StoredVersion& version) {
    return version.pngId == pngId && version.versionId == versionId;
  });
}

StoredVersion& ExistingVersion(RepositoryStore& store, int32_t pngId, int32_t versionId) {
  auto found = FindVersion(store, pngId, versionId);
  if (found == store.versions.end())
    throw com::ComError(kNoSuchVersion, "The process " + std::to_string(pngId) + " has no version " +
                                            std::to_string(versionId) + ".");
  return *found;
}

// The moment of a change as a day number and the digits of the day's fraction.
void Stamp(StoredVersion& version) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[80];
  // Day and month have no leading zero: 5 March 2024 at 07:04:09 UTC becomes "5/3/2024 7:04:09".
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  com::SplitDateTime(text, version.dateValue, version.timeValue);
  // A time part that comes back empty is stored as "0", so a stamped version does not answer an
  // empty TimeValue.
  if (version.timeValue.empty()) version.timeValue = "0";
}

// Only one version of a process is active: making one active makes the others inactive.
void SetActive(RepositoryStore& store, StoredVersion& version, int32_t active) {
  version.active = active;
  // Any value other than 1 changes this version alone, so a process can end up with no active
  // version.
  if (active != 1) return;
  for (StoredVersion& other : store.versions)
    if (other.pngId == version.pngId && &other != &version) other.active = 0;
}

// Writes what a publication carries into `version`: description, definition, address, publisher.
void Publish(const Session& s, StoredVersion& version, size_t descriptionAt, size_t definitionAt) {
  // Parsed only as a check, since the text itself is what gets stored. The check comes before the
  // first assignment, so a refused definition leaves an existing version as it was.
  xml::Document definition;
  if (!definition.loadXML(s.Text(definitionAt)))
    throw com::ComError(kBadDefinition, "The process definition is not an XML document.");
  // Replaces the whole list: a version that had texts in two languages has one after an update,
  // marked as the default.
  version.descriptions = {{s.store.publishLanguageId, true, s.Text(descriptionAt)}};
  version.definition = s.Text(definitionAt);
  // The address is argument 6 and the active flag argument 7 in adding and updating alike. Only
  // the places of description and definition differ, which is why those are parameters.
  version.wsdlCopy = s.Text(6);
  version.usrId = s.user.usrId;
  Stamp(version);
}

// Stores a new version under `versionId`, which must be free.
std::string StoreNew(const Session& s, int32_t pngId, int32_t versionId, size_t descriptionAt,
                     size_t definitionAt) {
  if (FindVersion(s.store, pngId, versionId) != s.store.versions.end())
    throw com::ComError(kVersionExists, "The process " + std::to_string(pngId) + " already has a version " +
                                            std::to_string(versionId) + ".");
  // Read before anything is stored, so an error from the conversion would leave the store
  // unchanged.
  const int32_t active = s.Whole(7);
  StoredVersion version;
  version.pngId = pngId;
  version.versionId = versionId;
  Publish(s, version, descriptionAt, definitionAt);
  s.store.versions.push_back(version);
  // Must be given the stored element and not the local copy, because SetActive tells the version
  // from its siblings by address.
  SetActive(s.store, s.store.versions.back(), active);
  return {};
}

// Takes the higher of the last issued and the highest stored id, plus one. With only process 5
// stored and nothing issued, the first call gives 6 and the next 7, even if 6 was not used.
int32_t NextPngId(RepositoryStore& store) {
  int32_t next = store.lastIssuedPngId;
  for (const StoredVersion& version : store.versions) next = std::max(next, version.pngId);
  return store.lastIssuedPngId = next + 1;
}

int32_t NextVersionId(RepositoryStore& store, int32_t pngId) {
  // The lookup adds a 0 entry for a process not seen before, so its first version gets id 1. With
  // versions 1 and 2 stored, the next id is 3.
  int32_t next = store.lastIssuedVersionIds[pngId];
  for (const StoredVersion& version : store.versions)
    if (version.pngId == pngId) next = std::max(next, version.versionId);
  return store.lastIssuedVersionIds[pngId] = next + 1;
}

std::string Processes(const Session& s, const std::function<bool(const StoredVersion&)>& wanted) {
  std::vector<StoredVersion> selected;
  std::copy_if(s.store.versions.begin(), s.store.versions.end(), std::back_inserter(selected), wanted);
  return ProcessesXml(selected, s.store.users);
}

std::string GetAll(Session& s) {
  return Processes(s, [](const StoredVersion&) { return true; });
}

std::string GetOne(Session& s) {
  // A missing version raises here, while GetOneAllVersions answers an unknown process with an
  // empty Processes element.
  const StoredVersion& version = ExistingVersion(s.store, s.Whole(2), s.Whole(3));
  return ProcessesXml({version}, s.store.users);
}

std::string GetOneAllVersions(Session& s) {
  const int32_t pngId = s.Whole(2);
  return Processes(s, [pngId](const StoredVersion& version) { return version.pngId == pngId; });
}

// Arguments: 2 process, 3 version, 4 description, 5 definition. The two update operations move the
// version id to 5, with description and definition at 3 and 4.
std::string Add(Session& s) { return StoreNew(s, s.Whole(2), s.Whole(3), 4, 5); }

std::string Update(Session& s) {
  StoredVersion& version = ExistingVersion(s.store, s.Whole(2), s.Whole(5));
  // Taken before Publish starts writing. SetActive follows Publish, so a refused definition leaves
  // the active flags alone too.
  const int32_t active = s.Whole(7);
  Publish(s, version, 3, 4);
  SetActive(s.store, version, active);
  return {};
}

// Stores under the version id given, or under the next free one when it is 0.
std::string UpdateNewVersion(Session& s) {
  const int32_t pngId = s.Whole(2);
  const int32_t versionId = s.Whole(5);
  // An id drawn here counts as issued even if the publication is then refused, so the next attempt
  // gets a higher one.
  return StoreNew(s, pngId, versionId == 0 ? NextVersionId(s.store, pngId) : versionId, 3, 4);
}

std::string SetActiveCall(Session& s) {
  SetActive(s.store, ExistingVersion(s.store, s.Whole(2), s.Whole(3)), s.Whole(4));
  return {};
}

std::string Del(Session& s) {
  const StoredVersion& version = ExistingVersion(s.store, s.Whole(2), s.Whole(3));
  // The distance from the start of the vector gives the index to erase. The reference is invalid
  // afterwards, and no other version becomes active in place of the deleted one.
  s.store.versions.erase(s.store.versions.begin() + (&version - s.store.versions.data()));
  return {};
}

std::string FunctionsGetOne(Session& s) {
  const int32_t id = s.Whole(2);
  for (const StoredFunction& function : s.store.functions)
    if (function.id == id) return FunctionsXml({function});
  throw com::ComError(kNoSuchFunction, "There is no function " + std::to_string(id) + ".");
}

using Operation = std::string (*)(Session&);

// The key is the operation name as it arrives in the request. The lambdas capture nothing, so they
// convert to plain function pointers. What an entry returns becomes the ReturnValue, and an empty
// text means there is nothing to report.
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = {
      {"Connect", [](Session& s) { return UserXml(s.user); }},
      {"DisConnect", [](Session&) { return std::string(); }},
      {"BusinessProcessGetAll", GetAll},
      {"BusinessProcessGetAll45", GetAll},
      {"BusinessProcessGetOne", GetOne},
      {"BusinessProcessGetOneAllVersions", GetOneAllVersions},
      {"BusinessProcessGetNewPngId", [](Session& s) { return std::to_string(NextPngId(s.store)); }},
      {"BusinessProcessGetNewVersionId",
       [](Session& s) { return std::to_string(NextVersionId(s.store, s.Whole(2))); }},
      {"BusinessProcessAdd", Add},
      {"BusinessProcessUpdate", Update},
      {"BusinessProcessUpdateNewVersion", UpdateNewVersion},
      {"BusinessProcessSetActive", SetActiveCall},
      {"BusinessProcessDel", Del},
      {"OrganizationsGetAll", [](Session& s) { return OrganizationsXml(s.store.organizations); }},
      {"ConnectorsFunctionsGetAll", [](Session& s) { return FunctionsXml(s.store.functions); }},
      {"ConnectorsFunctionsGetOne", FunctionsGetOne},
      {"ConnectorsCategoriesGetAllNode", [](Session& s) { return CategoriesXml(s.store.categories); }},
      {"ProfilesGetAllEx", [](Session& s) { return s.store.orgChartProfiles; }},
      {"ConnectorsTypesGetAllNode", [](Session& s) { return ConnectorTypesXml(s.store.connectorTypes); }},
  };
  return operations;
}

}  // namespace

std::string AnswerCall(RepositoryStore& store, const ReceivedCall& call) {
  try {
    auto found = Operations().find(call.operation);
    if (found == Operations().end())
      throw com::ComError(com::kMethodNotSupported, "No such operation: " + call.operation);
    // The operation is looked up before the login is checked, so an unknown name is reported as
    // such even with a wrong password.
    Session session{store, LoggedIn(store, call.arguments), call.arguments};
    return FncReturnValue(found->second(session));
  } catch (const com::ComError& e) {
    // Only ComError becomes an error answer. Other exceptions pass through to the caller.
    return FncReturnError(e.number(), e.description(), "Korvan2001BP.Engine." + call.operation);
  }
}

std::string AnswerUserServiceCall(const RepositoryStore& store, const ReceivedCall& call) {
  if (call.operation != "GetAllNode")
    throw com::ComError(com::kMethodNotSupported, "No such operation: " + call.operation);
  if (call.arguments.size() != 7)
    throw com::ComError(com::kInvalidProcedureCall,
                        "GetAllNode takes 7 arguments, not " + std::to_string(call.arguments.size()));
  // Called only for its check: it raises when user or password is wrong, and the user it returns
  // is not needed.
  LoggedIn(store, call.arguments);
  return ProfilesXml(store.profiles);
}

}  // namespace repotest
