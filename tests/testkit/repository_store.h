#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the test repository server holds: users with their passwords, published process versions,
// organisations with their profiles and the three catalogues of the function library. Tests fill
// it before the calls and read it afterwards to see what the calls added, changed or deleted.
namespace repotest {

struct StoredUser {
  std::string usrId;
  std::string password;
  std::string firstName;
  std::string lastName;
  std::string gender;
  std::string eMail;
  // False: the user's data the server answers has no EMail element at all.
  bool answersEMail = true;
};

struct StoredDescription {
  std::string languageId;
  bool isDefault = false;
  std::string text;
};

struct StoredOrganization {
  std::string orgId;
  std::string orgDescription;
  std::string uoId;
  std::vector<std::string> profiles;  // the PrfId of each profile
};

// A profile definition of the user service.
struct StoredProfile {
  std::string profId;
  std::string description;
};

struct StoredVersion {
  int32_t pngId = 0;
  int32_t versionId = 0;
  int32_t active = 0;
  std::vector<StoredDescription> descriptions;
  std::string definition;  // the published process document as text
  std::string usrId;       // the publishing user
  std::string wsdlCopy;    // the server address the publisher gave
  std::vector<StoredOrganization> organizations;
  std::string dateValue;  // day number of the last update
  std::string timeValue;  // digits of the day's fraction of the last update
};

struct StoredFunction {
  int32_t id = 0;
  std::string description;
  std::string typeId;
  std::string remarks;
  std::string version;
  std::string category;
  // The process type the function belongs to; empty: the answer has no TipoVertical.
  std::string tipoVertical;
};

struct StoredConnectorType {
  std::string typeId;
  std::string description;
};

struct RepositoryStore {
  std::vector<StoredUser> users;
  std::vector<StoredVersion> versions;
  std::vector<StoredOrganization> organizations;
  std::vector<StoredFunction> functions;
  std::vector<StoredConnectorType> connectorTypes;
  std::vector<std::string> categories;
  // The profile definitions the user service lists, in order.
  std::vector<StoredProfile> profiles;
  // The profile list the organisation-chart service answers, as XML text.
  std::string orgChartProfiles;
  // The process types (with their icons in base64) the process-types service answers, as XML
  // text.
  std::string verticals;
  // The language id of the one description entry a published description becomes.
  std::string publishLanguageId = "1";
  // The ids handed out so far, so that no id is handed out twice before it is used.
  int32_t lastIssuedPngId = 0;
  std::map<int32_t, int32_t> lastIssuedVersionIds;
};

// A small repository: the user "ana" (password "s3cret"), process 5 with an inactive version 1
// and an active version 2 published by her, two organisations ("Acme" with the profiles "Buyer"
// and "Admin"; "O'Brien & Co" with the id "O'1"), one entry in each catalogue and the user
// service's profiles "P1", "P2" and "P3", and two process types: "Claims" with its own icons
// (the bytes "claims 16" and "claims 32") and "Plain" without.
RepositoryStore SampleStore();

}  // namespace repotest
