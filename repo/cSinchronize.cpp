#include "cSinchronize.h"

#include <limits>

#include "Encode.h"
#include "answer_document.h"
#include "cCategories.h"
#include "cConnectionSettings.h"
#include "cConnectors.h"
#include "cConnectorsTypes.h"
#include "cCustomize.h"
#include "cOrganizations.h"
#include "cProcesses.h"
#include "cUser.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace {

constexpr const char* kRepositoryEngine = "VireoRepoLink.Engine";

// The settings' proxy password in plain text. A sealed text that does not open fails the
// connection with an error that names the setting; the sealed text itself is never shown.
std::string DecryptProxyPassword(const std::string& pSealed) {
  try {
    return Encode().Decrypt(pSealed);
  } catch (const std::exception& e) {
    const com::ComError arrived = com::ToComError(e);
    throw com::ComError(
        arrived.number(),
        "The setting ProxyPassword of the connection cannot be decrypted: " + arrived.description(),
        arrived.source(), arrived.helpFile(), arrived.helpContext());
  }
}

// The time-out in milliseconds as the engine takes it: a 32-bit product, 6 beyond that range.
int64_t Milliseconds(int32_t pSeconds) {
  const int64_t product = static_cast<int64_t>(pSeconds) * 1000;
  if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
    com::Raise(com::kOverflow);
  return product;
}

}  // namespace

cSinchronize::cSinchronize() = default;
cSinchronize::~cSinchronize() = default;

void cSinchronize::ClearError() {
  mErrors = false;
  mErrorNumber.clear();
  mErrorDescription.clear();
  mErrorSource.clear();
}

void cSinchronize::SetDataError(const std::string& pNumber, const std::string& pDescription,
                                const std::string& pSource) {
  mErrors = true;
  mErrorNumber = pNumber;
  mErrorDescription = pDescription;
  mErrorSource = pSource;
}

void cSinchronize::StoreError(const std::exception& pError) {
  const com::ComError arrived = com::ToComError(pError);
  SetDataError(std::to_string(arrived.number()), arrived.description(), arrived.source());
}

void cSinchronize::ReadSettings() {
  // GetConnection hands out a deep copy of the settings' element; the view works on it alone.
  cConnectionSettings settings;
  settings.SetConnectionXML(cCustomize().GetConnection());
  mTimeOut = settings.GetTimeOut();
  mUseSSL = settings.GetSSLValue();
  mUseProxy = settings.GetProxyValue();
  mProxyServer = settings.GetProxyServer();
  mProxyPort = settings.GetProxyPort();
  mProxyUser = settings.GetProxyUser();
  mProxyPassword = DecryptProxyPassword(settings.GetProxyPassword());
}

void cSinchronize::PutEngineSettings() {
  mEngine->PropertyPut("pubPxyType", std::string("SOAP"));
  mEngine->PropertyPut("pubPxySOAPWsdlUrl", mUrl);
  mEngine->PropertyPut("pubPxySOAPTimeOut", Milliseconds(mTimeOut));
  mEngine->PropertyPut("pubPxySOAPUseSSL", mUseSSL != 0);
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

void cSinchronize::DropConnection() {
  mConnected = false;
  mEngine.reset();
}

bool cSinchronize::Connect(const std::string& pType) {
  ClearError();
  try {
    ReadSettings();
    const bool byDefault = com::Trim(mProxyObjectName).empty();
    mEngine = com::CreateComponent(byDefault ? kRepositoryEngine : mProxyObjectName);
    if (pType != "SOAP") {
      DropConnection();
      return false;
    }
    PutEngineSettings();
    SetUserExtendedData(com::ValueText(Call("Connect")));
    mConnected = true;
    return true;
  } catch (const std::exception& e) {
    DropConnection();
    StoreError(e);
    return false;
  }
}

void cSinchronize::Disconnect() {
  DropConnection();
  ClearDataConnection();
  ClearError();
}

void cSinchronize::ClearDataConnection() {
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

com::Value cSinchronize::Call(const std::string& pOperation, std::vector<com::Value> pArguments) {
  if (!mEngine) com::Raise(com::kObjectNotSet);
  pArguments.insert(pArguments.begin(), {mUsrId, mPassword});
  return mEngine->Invoke(pOperation, pArguments);
}

bool cSinchronize::Forward(const std::function<void()>& pBody) {
  ClearError();
  try {
    pBody();
    return true;
  } catch (const std::exception& e) {
    StoreError(e);
    return false;
  }
}

template <class View>
std::shared_ptr<View> cSinchronize::GetView(const std::string& pOperation, std::vector<com::Value> pArguments,
                                            void (View::*pLoader)(const std::string&)) {
  std::shared_ptr<View> view;
  const bool done = Forward([&] {
    const std::string answer = com::ValueText(Call(pOperation, std::move(pArguments)));
    view = std::make_shared<View>();
    ((*view).*pLoader)(answer);
  });
  return done ? view : nullptr;
}

int32_t cSinchronize::GetNumber(const std::string& pOperation, std::vector<com::Value> pArguments) {
  int32_t number = 0;
  const bool done = Forward([&] { number = com::ValueLong(Call(pOperation, std::move(pArguments))); });
  return done ? number : 0;
}

void cSinchronize::BusinessProcessAdd(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                                      const std::string& pDefinition, int32_t pActive) {
  Forward([&] {
    Call("BusinessProcessAdd",
         {int64_t{pPngId}, int64_t{pVersionId}, pDescription, pDefinition, int64_t{pActive}});
  });
}

void cSinchronize::BusinessProcessDelete(int32_t pPngId, int32_t pVersionId) {
  Forward([&] { Call("BusinessProcessDel", {int64_t{pPngId}, int64_t{pVersionId}}); });
}

// The updates put the version id behind the definition, as the engine's operations take it.
void cSinchronize::BusinessProcessUpdateNewVersion(int32_t pPngId, int32_t pVersionId,
                                                   const std::string& pDescription,
                                                   const std::string& pDefinition, int32_t pActive) {
  Forward([&] {
    Call("BusinessProcessUpdateNewVersion",
         {int64_t{pPngId}, pDescription, pDefinition, int64_t{pVersionId}, int64_t{pActive}});
  });
}

void cSinchronize::BusinessProcessUpdate(int32_t pPngId, int32_t pVersionId, const std::string& pDescription,
                                         const std::string& pDefinition, int32_t pActive) {
  Forward([&] {
    Call("BusinessProcessUpdate",
         {int64_t{pPngId}, pDescription, pDefinition, int64_t{pVersionId}, int64_t{pActive}});
  });
}

void cSinchronize::SetBusinessProcessActiveStatus(int32_t pPngId, int32_t pVersionId, int32_t pActive) {
  Forward([&] {
    Call("BusinessProcessSetActive", {int64_t{pPngId}, int64_t{pVersionId}, int64_t{pActive}});
  });
}

std::shared_ptr<cOrganizations> cSinchronize::GetAllOrganizations() {
  return GetView("OrganizationsGetAll", {}, &cOrganizations::SetOrganizationsXML);
}

std::shared_ptr<cConnectors> cSinchronize::GetAllFunctions() {
  return GetView("ConnectorsFunctionsGetAll", {}, &cConnectors::SetConnectorsXML);
}

std::shared_ptr<cCategories> cSinchronize::GetAllCategories() {
  return GetView("ConnectorsCategoriesGetAllNode", {}, &cCategories::SetCategoriesXML);
}

std::shared_ptr<cConnectorsTypes> cSinchronize::GetAllFunctionsTypes() {
  return GetView("ConnectorsTypesGetAllNode", {}, &cConnectorsTypes::SetConnectorsTypesXML);
}

std::shared_ptr<cProcesses> cSinchronize::GetBusinessProcessAllVersions(int32_t pPngId) {
  return GetView("BusinessProcessGetOneAllVersions", {int64_t{pPngId}}, &cProcesses::SetProcessesXML);
}

std::shared_ptr<cProcesses> cSinchronize::GetBusinessProcessOne(int32_t pPngId, int32_t pVersion) {
  return GetView("BusinessProcessGetOne", {int64_t{pPngId}, int64_t{pVersion}}, &cProcesses::SetProcessesXML);
}

std::shared_ptr<cProcesses> cSinchronize::GetBusinessProcessAll() {
  return GetView("BusinessProcessGetAll", {}, &cProcesses::SetProcessesXML);
}

std::shared_ptr<cProcesses> cSinchronize::GetBusinessProcessAll45() {
  return GetView("BusinessProcessGetAll45", {}, &cProcesses::SetProcessesXML);
}

int32_t cSinchronize::GetBusinessProcessNewPngId() { return GetNumber("BusinessProcessGetNewPngId", {}); }

int32_t cSinchronize::GetBusinessProcessNewVersion(int32_t pPngId) {
  return GetNumber("BusinessProcessGetNewVersionId", {int64_t{pPngId}});
}

void cSinchronize::SetUserExtendedData(const std::string& pUserData) {
  com::WithLocation(" cSinchronize.SetUserExtendedData() ", [&] {
    auto user = std::make_shared<cUser>();
    user->SetUsrXML(repo::AnswerRoot(pUserData));
    mUserData = std::move(user);
  });
}

std::shared_ptr<cUser> cSinchronize::GetUserExtendedData() const { return mUserData; }

bool cSinchronize::ExistsErrors() const { return mErrors; }
bool cSinchronize::IsConnected() const { return mConnected; }
std::string cSinchronize::GetErrorNumber() const { return mErrorNumber; }
std::string cSinchronize::GetErrorDescription() const { return mErrorDescription; }
std::string cSinchronize::GetErrorSource() const { return mErrorSource; }

void cSinchronize::SetPassword(const std::string& pValue) { mPassword = pValue; }
std::string cSinchronize::Password() const { return mPassword; }
void cSinchronize::SetUrl(const std::string& pValue) { mUrl = pValue; }
std::string cSinchronize::Url() const { return mUrl; }
void cSinchronize::SetUsrId(const std::string& pValue) { mUsrId = pValue; }
std::string cSinchronize::UsrId() const { return mUsrId; }
