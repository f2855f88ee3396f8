#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"

class cCategories;
class cConnectors;
class cConnectorsTypes;
class cOrganizations;
class cProcesses;
class cUser;

// One connection to the process repository server: the server's address, the user and the
// password given by the caller, the proxy settings taken from the shared settings at each
// connection, and the repository proxy engine created by name. Every repository operation is
// forwarded to that engine by name with the user id and password in front. Errors of the proxy
// or the server never leave Connect or a forwarding member: the last one is stored, and the
// caller asks for it. The password is kept in memory only.
class cSinchronize {
 public:
  cSinchronize();
  ~cSinchronize();
  cSinchronize(const cSinchronize&) = delete;
  cSinchronize& operator=(const cSinchronize&) = delete;

  // Plain values; the proxy values and the three numbers are overwritten by Connect.
  void SetProxyObjectName(const std::string& pValue) { mProxyObjectName = pValue; }
  std::string ProxyObjectName() const { return mProxyObjectName; }
  void SetProxyPassword(const std::string& pValue) { mProxyPassword = pValue; }
  std::string ProxyPassword() const { return mProxyPassword; }
  void SetProxyUser(const std::string& pValue) { mProxyUser = pValue; }
  std::string ProxyUser() const { return mProxyUser; }
  void SetProxyPort(const std::string& pValue) { mProxyPort = pValue; }
  std::string ProxyPort() const { return mProxyPort; }
  void SetProxyServer(const std::string& pValue) { mProxyServer = pValue; }
  std::string ProxyServer() const { return mProxyServer; }
  void SetUseProxy(int32_t pValue) { mUseProxy = pValue; }
  int32_t UseProxy() const { return mUseProxy; }
  void SetUseSSL(int32_t pValue) { mUseSSL = pValue; }
  int32_t UseSSL() const { return mUseSSL; }
  void SetTimeOut(int32_t pValue) { mTimeOut = pValue; }
  int32_t TimeOut() const { return mTimeOut; }

  // Forwarding members: on failure the error is stored and nothing, none or 0 comes back.
  void BusinessProcessAdd(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                          const std::string& pDefinition, int32_t pActive = 0);
  void BusinessProcessDelete(int32_t pPngId, int32_t pVersionId);
  void BusinessProcessUpdateNewVersion(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                                       const std::string& pDefinition, int32_t pActive = 0);
  void BusinessProcessUpdate(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                             const std::string& pDefinition, int32_t pActive = 0);

  // Opens the connection; only the type "SOAP" (exactly) connects. False with the error stored
  // when it fails; false with no error for another type.
  bool Connect(const std::string& pType = "SOAP");
  // Closes the connection without telling the server; the user data stays.
  void Disconnect();
  bool ExistsErrors() const;

  std::shared_ptr<cOrganizations> GetAllOrganizations();
  std::shared_ptr<cConnectors> GetAllFunctions();
  std::shared_ptr<cCategories> GetAllCategories();
  std::shared_ptr<cConnectorsTypes> GetAllFunctionsTypes();
  std::shared_ptr<cProcesses> GetBusinessProcessAllVersions(int32_t pPngId);
  std::shared_ptr<cProcesses> GetBusinessProcessOne(int32_t pPngId, int32_t pVersion);
  std::shared_ptr<cProcesses> GetBusinessProcessAll();

  // The stored error: the number as decimal text, the description and the source.
  std::string GetErrorNumber() const;
  std::string GetErrorDescription() const;
  std::string GetErrorSource() const;

  int32_t GetBusinessProcessNewPngId();
  int32_t GetBusinessProcessNewVersion(int32_t pPngId);
  // The user the server returned at the last successful connection (the object itself); none
  // before the first.
  std::shared_ptr<cUser> GetUserExtendedData() const;
  bool IsConnected() const;

  void SetPassword(const std::string& pValue);
  std::string Password() const;

  void SetBusinessProcessActiveStatus(int32_t pPngId, int32_t pVersionId, int32_t pActive = 1);
  // Holds a new user view over the root element of `pUserData` (none when it does not parse).
  void SetUserExtendedData(const std::string& pUserData);

  void SetUrl(const std::string& pValue);
  std::string Url() const;
  void SetUsrId(const std::string& pValue);
  std::string UsrId() const;

  // Empties the connection data (address, user, password, proxy values, the engine's name) and
  // zeroes the three numbers; the engine, the flags, the user data and the error stay.
  void ClearDataConnection();

  std::shared_ptr<cProcesses> GetBusinessProcessAll45();

 private:
  void ClearError();
  void SetDataError(const std::string& pNumber, const std::string& pDescription, const std::string& pSource);
  // Stores an error that arrived, its number as decimal text, nothing added to its source.
  void StoreError(const std::exception& pError);
  // Takes the proxy values and the time-out from the shared settings.
  void ReadSettings();
  // Hands the engine the address, the time-out in milliseconds and the proxy values.
  void PutEngineSettings();
  // Releases the engine and clears the connected flag.
  void DropConnection();
  // Invokes `pOperation` on the engine with the user id and password in front; 91 without one.
  com::Value Call(const std::string& pOperation, std::vector<com::Value> pArguments = {});
  // Clears the stored error and runs `pBody`; an error leaving it is stored and gives false.
  bool Forward(const std::function<void()>& pBody);
  // The answer of `pOperation` loaded into a new view by `pLoader`; none when either fails.
  template <class View>
  std::shared_ptr<View> GetView(const std::string& pOperation, std::vector<com::Value> pArguments,
                                void (View::*pLoader)(const std::string&));
  // The answer of `pOperation` as a 32-bit number; 0 when it fails.
  int32_t GetNumber(const std::string& pOperation, std::vector<com::Value> pArguments);

  std::string mUsrId;
  std::string mUrl;
  std::string mPassword;
  int32_t mTimeOut = 0;
  int32_t mUseSSL = 0;
  int32_t mUseProxy = 0;
  std::string mProxyServer;
  std::string mProxyPort;
  std::string mProxyUser;
  std::string mProxyPassword;
  std::string mProxyObjectName;
  std::shared_ptr<cUser> mUserData;
  std::unique_ptr<com::Dispatch> mEngine;
  std::string mErrorNumber;
  std::string mErrorDescription;
  std::string mErrorSource;
  bool mErrors = false;
  bool mConnected = false;
};
