#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "proxy_connection.h"

class cCategories;
class cConnectors;
class cConnectorsTypes;
class cOrganizations;
class cProcesses;
class cUser;

// One connection to the process repository server (the connection itself is the shared proxy
// connection): every repository operation is forwarded to the engine by name with the user id
// and password in front, and the user the server answers at log-on is kept. Errors of the proxy
// or the server never leave Connect or a forwarding member: the last one is stored, and the
// caller asks for it. The password is kept in memory only.
class cSinchronize : public repo::ProxyConnection {
 public:
  cSinchronize();
  ~cSinchronize();
  cSinchronize(const cSinchronize&) = delete;
  cSinchronize& operator=(const cSinchronize&) = delete;
  // Takes the other object over whole (a log-on made on it becomes this object's connection).
  cSinchronize& operator=(cSinchronize&& pOther) noexcept;

  // A new object connected to the same server as this one, for one call on another thread:
  // the same address, user, password and settings, and its own engine set up as this one's
  // (nothing reaches the server). It shares nothing with this object; the log-on's user stays
  // here. Not connected when this object is not.
  std::shared_ptr<cSinchronize> Twin() const;

  // Forwarding members: on failure the error is stored and nothing, none or 0 comes back.
  void BusinessProcessAdd(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                          const std::string& pDefinition, int32_t pActive = 0);
  void BusinessProcessDelete(int32_t pPngId, int32_t pVersionId);
  void BusinessProcessUpdateNewVersion(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                                       const std::string& pDefinition, int32_t pActive = 0);
  void BusinessProcessUpdate(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                             const std::string& pDefinition, int32_t pActive = 0);

  std::shared_ptr<cOrganizations> GetAllOrganizations();
  std::shared_ptr<cConnectors> GetAllFunctions();
  std::shared_ptr<cCategories> GetAllCategories();
  std::shared_ptr<cConnectorsTypes> GetAllFunctionsTypes();
  std::shared_ptr<cProcesses> GetBusinessProcessAllVersions(int32_t pPngId);
  std::shared_ptr<cProcesses> GetBusinessProcessOne(int32_t pPngId, int32_t pVersion);
  std::shared_ptr<cProcesses> GetBusinessProcessAll();

  int32_t GetBusinessProcessNewPngId();
  int32_t GetBusinessProcessNewVersion(int32_t pPngId);
  // The user the server returned at the last successful connection (the object itself); none
  // before the first.
  std::shared_ptr<cUser> GetUserExtendedData() const;

  void SetBusinessProcessActiveStatus(int32_t pPngId, int32_t pVersionId, int32_t pActive = 1);
  // Holds a new user view over the root element of `pUserData` (none when it does not parse).
  void SetUserExtendedData(const std::string& pUserData);

  std::shared_ptr<cProcesses> GetBusinessProcessAll45();

 private:
  // Keeps the user the server answered.
  void LoggedOn(const com::Value& pAnswer) override;
  // The answer of `pOperation` loaded into a new view by `pLoader`; none when either fails.
  template <class View>
  std::shared_ptr<View> GetView(const std::string& pOperation, std::vector<com::Value> pArguments,
                                void (View::*pLoader)(const std::string&));
  // The answer of `pOperation` as a 32-bit number; 0 when it fails.
  int32_t GetNumber(const std::string& pOperation, std::vector<com::Value> pArguments);

  std::shared_ptr<cUser> mUserData;
};
