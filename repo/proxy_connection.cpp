/*
 * Runs a connection from settings to server calls. Connect reads the settings, makes the engine by
 * name, hands it its properties and logs on through Call, the same path later operations take.
 * Call raises its errors; Connect and Forward are where they are caught, turned into the stored
 * error and answered with false. The engine pointer and the connected flag are dropped together by
 * DropConnection.
 */
#include "proxy_connection.h"

#include <limits>

#include "Encode.h"
#include "answer_check.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace repo {
namespace {

constexpr const char* kRepositoryEngine = "VireoRepoLink.Engine";

// The settings' proxy password in plain text. A sealed text that does not open fails the
// connection with an error that names the setting; the sealed text itself is never shown.
std::string DecryptProxyPassword(const std::string& pSealed) {
  try {
    return Encode().Decrypt(pSealed);
  } catch (const std::exception& e) {
    const com::ComError arrived = com::ToComError(e);
    // Only the description is extended; the number, source and help data of the arrived error are
    // passed on.
    throw com::ComError(
        arrived.number(),
        "The setting ProxyPassword of the connection cannot be decrypted: " + arrived.description(),
        arrived.source(), arrived.helpFile(), arrived.helpContext());
  }
}

// The time-out in milliseconds as the engine takes it: a 32-bit product, 6 beyond that range.
int64_t Milliseconds(int32_t pSeconds) {
  // Widened before multiplying, so the product itself cannot overflow and the range can be tested:
  // 2147483 seconds give 2147483000 and pass, 2147484 give 2147484000 and raise.
  const int64_t product = static_cast<int64_t>(pSeconds) * 1000;
  if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
    com::Raise(com::kOverflow);
  return product;
}

}  // namespace

ProxyConnection::ProxyConnection(EngineFactory pMakeEngine) : mMakeEngine(std::move(pMakeEngine)) {}
ProxyConnection::~ProxyConnection() = default;

void ProxyConnection::ClearError() {
  mErrors = false;
  mErrorNumber.clear();
  mErrorDescription.clear();
  mErrorSource.clear();
  mErrorWorded = false;
}

void ProxyConnection::SetDataError(const std::string& pNumber, const std::string& pDescription,
                                   const std::string& pSource) {
  mErrors = true;
  mErrorNumber = pNumber;
  mErrorDescription = pDescription;
  mErrorSource = pSource;
  mErrorWorded = false;
}

void ProxyConnection::StoreError(const std::exception& pError) { StoreCallError(com::ToComError(pError)); }

void ProxyConnection::StoreCallError(const com::ComError& pError) {
  SetDataError(std::to_string(pError.number()), pError.description(), pError.source());
  // Set after SetDataError, which resets this flag to false.
  mErrorWorded = pError.worded();
}

com::ComError ProxyConnection::StoredError() const {
  int32_t number = 0;
  try {
    number = com::ToLong(mErrorNumber);
  } catch (const com::ComError&) {
    // A stored number that is none (the server's own text) is told as 0.
  }
  com::ComError error(number, mErrorDescription, mErrorSource);
  if (mErrorWorded) error.setWorded();
  return error;
}

void ProxyConnection::TakeErrorOf(const ProxyConnection& pOther) {
  mErrors = pOther.mErrors;
  mErrorNumber = pOther.mErrorNumber;
  mErrorDescription = pOther.mErrorDescription;
  mErrorSource = pOther.mErrorSource;
  mErrorWorded = pOther.mErrorWorded;
}

void ProxyConnection::ReadSettings() {
  // GetConnection hands out a deep copy of the settings' element; the view works on it alone.
  cConnectionSettings settings;
  settings.SetConnectionXML(cCustomize().GetConnection());
  mTimeOut = settings.GetTimeOut();
  mUseSSL = settings.GetSSLValue();
  mUseProxy = settings.GetProxyValue();
  mProxyServer = settings.GetProxyServer();
  mProxyPort = settings.GetProxyPort();
  mProxyUser = settings.GetProxyUser();
  // Read last: when decrypting raises, the six values above are already the new ones while
  // mProxyPassword keeps its former text.
  mProxyPassword = DecryptProxyPassword(settings.GetProxyPassword());
}

void ProxyConnection::PutEngineSettings() {
  mEngine->PropertyPut("pubPxyType", std::string("SOAP"));
  mEngine->PropertyPut("pubPxySOAPWsdlUrl", mUrl);
  mEngine->PropertyPut("pubPxySOAPTimeOut", Milliseconds(mTimeOut));
  mEngine->PropertyPut("pubPxySOAPUseSSL", mUseSSL != 0);
  // Without a proxy the engine is given the false flag alone; server, port, user and password are
  // not handed over.
  if (mUseProxy == 0) {
    mEngine->PropertyPut("pubPxySOAPUseProxy", false);
    return;
  }
  mEngine->PropertyPut("pubPxySOAPUseProxy", true);
  mEngine->PropertyPut("pubPxySOAPProxyServer", mProxyServer);
  mEngine->PropertyPut("pubPxySOAPProxyPort", mProxyPort);
  mEngine->PropertyPut("pubPxySOAPProxyUser", mProxyUser);
  mEngine->PropertyPut("pubPxySOAPProxyPassword", mProxyPassword);
}

std::string ProxyConnection::EngineName() const {
  // Blanks only matter for the choice of the default; a chosen name is returned untrimmed.
  return com::Trim(mProxyObjectName).empty() ? std::string(kRepositoryEngine) : mProxyObjectName;
}

void ProxyConnection::CopyConnectionTo(ProxyConnection& pTwin) const {
  pTwin.mUsrId = mUsrId;
  pTwin.mUrl = mUrl;
  pTwin.mPassword = mPassword;
  pTwin.mTimeOut = mTimeOut;
  pTwin.mUseSSL = mUseSSL;
  pTwin.mUseProxy = mUseProxy;
  pTwin.mProxyServer = mProxyServer;
  pTwin.mProxyPort = mProxyPort;
  pTwin.mProxyUser = mProxyUser;
  pTwin.mProxyPassword = mProxyPassword;
  pTwin.mProxyObjectName = mProxyObjectName;
  // Done before the test below, so that a twin of an unconnected source ends up unconnected too,
  // whatever engine it held.
  pTwin.DropConnection();
  if (!mConnected) return;
  pTwin.mEngine = pTwin.mMakeEngine(EngineName());
  pTwin.PutEngineSettings();
  // Set last: an error from the factory or from the settings leaves the twin's flag false.
  pTwin.mConnected = true;
}

void ProxyConnection::DropConnection() {
  mConnected = false;
  mEngine.reset();
}

bool ProxyConnection::Connect(const std::string& pType) {
  ClearError();
  try {
    ReadSettings();
    // Settings and engine come before the test of the type, so a failure in either is stored even
    // for a type that would not connect.
    mEngine = mMakeEngine(EngineName());
    if (pType != "SOAP") {
      DropConnection();
      return false;
    }
    PutEngineSettings();
    // The log-on goes through Call while the connection does not yet count as open; the flag is
    // set only once LoggedOn has accepted the answer.
    LoggedOn(Call("Connect"));
    mConnected = true;
    return true;
  } catch (const std::exception& e) {
    DropConnection();
    StoreError(e);
    return false;
  }
}

void ProxyConnection::Disconnect() {
  DropConnection();
  ClearDataConnection();
  ClearError();
}

void ProxyConnection::ClearDataConnection() {
  mUsrId.clear();
  mPassword.clear();
  mUrl.clear();
  mProxyServer.clear();
  mProxyPort.clear();
  mProxyUser.clear();
  mProxyPassword.clear();
  mProxyObjectName.clear();
  mTimeOut = 0;
  mUseSSL = 0;
  mUseProxy = 0;
}

com::Value ProxyConnection::Call(const std::string& pOperation, std::vector<com::Value> pArguments) {
  // Tests the engine, not mConnected, because the log-on itself has to pass here.
  if (!mEngine) com::Raise(com::kObjectNotSet);
  // The engine receives user id, password, then the caller's arguments in their order. The vector
  // is a copy, so the caller's own list does not change.
  pArguments.insert(pArguments.begin(), {mUsrId, mPassword});
  try {
    // Only an AnswerFault is reworded below; other errors travel on unchanged to the caller, such
    // as Forward.
    return mEngine->Invoke(pOperation, pArguments);
  } catch (const soap::AnswerFault& e) {
    AnswerCheck(pOperation, mUrl).Failed(e);
  }
}

bool ProxyConnection::Forward(const std::function<void()>& pBody) {
  // Cleared first, so an error left by an earlier call is not taken for one of this call.
  ClearError();
  try {
    pBody();
    return true;
  } catch (const std::exception& e) {
    StoreError(e);
    return false;
  }
}

}  // namespace repo
