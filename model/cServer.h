#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cBPOrganizations.h"
#include "cBPUser.h"
#include "node_wrapper.h"

// One publication record: a wrapper over a `Server` element, naming the repository server
// (`ServerId`, its URL), the process id and version it gave, the moment of the last
// publication, the user who made it and the organisations it was published for. Each binding
// makes a new user object and a new organisations collection, handed out until the next one.
class cServer : public model::NodeWrapper {
 public:
  // A new record from the "Server" template whose `User` is the "User" template's element itself.
  xml::Node Create();
  std::string GetDate();
  std::string GetTime();
  int32_t GetPngId();
  std::string GetServerId();
  std::shared_ptr<cBPUser> GetUser();
  std::shared_ptr<cBPOrganizations> GetOrganizations();
  model::Collection<cBPOrganization> GetOrganizationsAsCollection();
  // The live `Organizations` element (a null node when there is none), or a deep copy of it.
  xml::Node GetOrganizationsAsXML(bool pCloned = false);
  int32_t GetVersionId();
  xml::Node GetXMLNode();
  void SetDate(const std::string& pDate);
  void SetTime(const std::string& pTime);
  // A deep copy of `pOrgs` replaces `Organizations` and goes last; the organisations
  // collection is made again over it.
  void SetOrganizationsXML(const xml::Node& pOrgs);
  void SetPngId(int32_t pPngId);
  void SetServerId(const std::string& pServerId);
  void SetServerXML(const xml::Node& pXmlServer);
  void SetVersionId(int32_t pVersionId);

 private:
  void MakeCollections();

  std::shared_ptr<cBPUser> user_;
  std::shared_ptr<cBPOrganizations> organizations_;
};
