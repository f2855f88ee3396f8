#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "com/dispatch.h"

namespace repo {

// A connection to a server through a proxy engine made by name, shared by the objects that
// reach the repository and the organisation chart. The caller gives the address, the user, the
// password and the engine's name (blank means "VireoRepoLink.Engine"); Connect takes the
// time-out and the proxy values from the shared settings, opening the stored proxy password in
// memory only, sets the engine up for SOAP and logs on. Errors of the settings, the engine or
// the server never leave Connect or a forwarded call: the last one is stored, and the caller
// asks for it. No stored error holds a password.
class ProxyConnection {
 public:
  // Makes the engine of a name; it raises when there is none.
  using EngineFactory = std::function<std::unique_ptr<com::Dispatch>(const std::string&)>;

  ProxyConnection(const ProxyConnection&) = delete;
  ProxyConnection& operator=(const ProxyConnection&) = delete;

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
  void SetPassword(const std::string& pValue) { mPassword = pValue; }
  std::string Password() const { return mPassword; }
  void SetUrl(const std::string& pValue) { mUrl = pValue; }
  std::string Url() const { return mUrl; }
  void SetUsrId(const std::string& pValue) { mUsrId = pValue; }
  std::string UsrId() const { return mUsrId; }

  // Opens the connection through a new engine; only the type "SOAP" (exactly) connects. False
  // with the error stored when it fails, which also releases an engine held before; false with
  // no error for another type.
  bool Connect(const std::string& pType = "SOAP");
  // Releases the engine without telling the server, then empties the values and the error.
  void Disconnect();
  // Empties the connection data (address, user, password, proxy values, the engine's name) and
  // zeroes the three numbers; the engine, the flags and the stored error stay.
  void ClearDataConnection();

  // The stored error of `pOther` (or none) becomes this connection's, as if `pOther`'s last
  // call had been made here; `pError` is stored as a forwarded call that failed with it would.
  void TakeErrorOf(const ProxyConnection& pOther);
  void StoreCallError(const com::ComError& pError);

  bool ExistsErrors() const { return mErrors; }
  bool IsConnected() const { return mConnected; }
  // The stored error: the number as decimal text ("" when none), the description and the source.
  std::string GetErrorNumber() const { return mErrorNumber; }
  std::string GetErrorDescription() const { return mErrorDescription; }
  std::string GetErrorSource() const { return mErrorSource; }
  // The stored error as an error again (number 0 when the stored one is no number), told in
  // words when the error stored was.
  com::ComError StoredError() const;

 protected:
  explicit ProxyConnection(EngineFactory pMakeEngine);
  virtual ~ProxyConnection();
  // A connection takes another over whole: engine, values, flags and stored error.
  ProxyConnection& operator=(ProxyConnection&& pOther) noexcept = default;

  // Gives `pTwin` the address, user, password and settings of this connection and, when this
  // one is connected, an engine of its own made and set up as Connect sets one up (nothing
  // reaches the server). The stored error is not copied.
  void CopyConnectionTo(ProxyConnection& pTwin) const;

  // What the engine answered to the log-on; a failure here fails the connection.
  virtual void LoggedOn(const com::Value& pAnswer) {}
  // Invokes `pOperation` on the engine with the user id and password in front; 91 without one.
  // A failed exchange, or a value the engine could not read, is refused in the interface
  // language's words, naming the call and the server (AnswerCheck).
  com::Value Call(const std::string& pOperation, std::vector<com::Value> pArguments = {});
  // Clears the stored error and runs `pBody`; an error leaving it is stored and gives false.
  bool Forward(const std::function<void()>& pBody);

 private:
  void ClearError();
  void SetDataError(const std::string& pNumber, const std::string& pDescription, const std::string& pSource);
  // Stores an error that arrived, its number as decimal text, nothing added to its source.
  void StoreError(const std::exception& pError);
  // Takes the seven values from the shared settings in their order; one read before a failure
  // stays.
  void ReadSettings();
  // Hands the engine the address, the time-out in milliseconds and the proxy values.
  void PutEngineSettings();
  // The name of the engine to make: the chosen one, or the repository's by default.
  std::string EngineName() const;
  void DropConnection();

  EngineFactory mMakeEngine;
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
  std::unique_ptr<com::Dispatch> mEngine;
  std::string mErrorNumber;
  std::string mErrorDescription;
  std::string mErrorSource;
  bool mErrorWorded = false;
  bool mErrors = false;
  bool mConnected = false;
};

}  // namespace repo
