#include "cSinchronize.h"

#include <utility>

#include "answer_check.h"
#include "answer_document.h"
#include "cCategories.h"
#include "cConnectors.h"
#include "cConnectorsTypes.h"
#include "cOrganizations.h"
#include "cProcesses.h"
#include "cUser.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

cSinchronize::cSinchronize() : ProxyConnection(com::CreateComponent) {}
cSinchronize::~cSinchronize() = default;
cSinchronize& cSinchronize::operator=(cSinchronize&& pOther) noexcept = default;

std::shared_ptr<cSinchronize> cSinchronize::Twin() const {
  auto twin = std::make_shared<cSinchronize>();
  CopyConnectionTo(*twin);
  return twin;
}

void cSinchronize::LoggedOn(const com::Value& pAnswer) { SetUserExtendedData(com::ValueText(pAnswer)); }

template <class View>
std::shared_ptr<View> cSinchronize::GetView(const std::string& pOperation, std::vector<com::Value> pArguments,
                                            void (View::*pLoader)(const std::string&)) {
  std::shared_ptr<View> view;
  const bool done = Forward([&] {
    const std::string answer = com::ValueText(Call(pOperation, std::move(pArguments)));
    const auto check = std::make_shared<const repo::AnswerCheck>(pOperation, Url());
    check->Document(answer);
    auto loaded = std::make_shared<View>();
    ((*loaded).*pLoader)(answer);
    loaded->CheckAnswer(check);
    view = std::move(loaded);
  });
  return done ? view : nullptr;
}

int32_t cSinchronize::GetNumber(const std::string& pOperation, std::vector<com::Value> pArguments) {
  int32_t number = 0;
  const bool done = Forward([&] {
    const std::string answer = com::ValueText(Call(pOperation, std::move(pArguments)));
    number = repo::AnswerCheck(pOperation, Url()).Whole({}, answer);
  });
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
