#include "proxy_profile.h"

namespace proxies {
namespace {

constexpr Parameter kUser{"pUsrId", ParameterKind::Text};
constexpr Parameter kPassword{"pUsrPwd", ParameterKind::Text};
constexpr Parameter kOptionalPassword{"pUsrPwd", ParameterKind::Text, true};
constexpr Parameter kPngId{"pPngId", ParameterKind::Whole};
constexpr Parameter kVersionId{"pVersionId", ParameterKind::Whole};
constexpr Parameter kOptionalVersionId{"pVersionId", ParameterKind::Whole, true};
constexpr Parameter kOptionalActive{"pVersionActive", ParameterKind::Whole, true};
constexpr Parameter kDescription{"pPngDescription", ParameterKind::Text};
constexpr Parameter kDefinition{"pPngDefinition", ParameterKind::Text};
constexpr Parameter kAnyDefinition{"pPngDefinition", ParameterKind::Variant};
constexpr Parameter kProductId{"pstrProId", ParameterKind::Text, true};

// An operation of the user id and password alone.
ProxyOperation LoginOnly(std::string_view name) { return {name, {kUser, kPassword}}; }

ProxyOperation DisConnect() { return {"DisConnect", {kUser, kOptionalPassword}}; }

// The three reads whose SOAP call carries the service's own address last.
ProxyOperation GetAll(std::string_view name) {
  return {name, {kUser, kPassword}, ResultKind::Text, false, true};
}
ProxyOperation GetOne() {
  return {"BusinessProcessGetOne", {kUser, kPassword, kPngId, kVersionId}, ResultKind::Text, false, true};
}
ProxyOperation GetOneAllVersions() {
  return {"BusinessProcessGetOneAllVersions", {kUser, kPassword, kPngId}, ResultKind::Text, false, true};
}

ProxyOperation Publishing(std::string_view name, const Parameter& definition) {
  return {name,
          {kUser, kPassword, kPngId, kDescription, definition, kOptionalVersionId, kOptionalActive},
          ResultKind::Text,
          true};
}

ProxyProfile Repository() {
  ProxyProfile profile{"VireoRepoLink.Engine", RemoteService::Repository, "ObjFact"};
  profile.readsComComponentSwitch = true;
  profile.hasConnectionTest = true;
  profile.operations = {
      {"BusinessProcessAdd",
       {kUser, kPassword, kPngId, kVersionId, kDescription, kDefinition, kOptionalActive},
       ResultKind::Nothing,
       true},
      {"BusinessProcessDel", {kUser, kPassword, kPngId, kVersionId}, ResultKind::Nothing},
      GetAll("BusinessProcessGetAll"),
      GetAll("BusinessProcessGetAll45"),
      {"BusinessProcessGetNewVersionId", {kUser, kPassword, kPngId}, ResultKind::Whole},
      GetOne(),
      GetOneAllVersions(),
      {"BusinessProcessSetActive", {kUser, kPassword, kPngId, kVersionId, kOptionalActive}},
      Publishing("BusinessProcessUpdate", kDefinition),
      {"BusinessProcessGetNewPngId", {kUser, kPassword}, ResultKind::Whole},
      Publishing("BusinessProcessUpdateNewVersion", kAnyDefinition),
      LoginOnly("Connect"),
      LoginOnly("ConnectorsCategoriesGetAllNode"),
      LoginOnly("ConnectorsFunctionsGetAll"),
      {"ConnectorsFunctionsGetOne", {kUser, kPassword, {"pFncId", ParameterKind::Whole}}},
      LoginOnly("ConnectorsTypesGetAllNode"),
      DisConnect(),
      LoginOnly("OrganizationsGetAll"),
  };
  return profile;
}

ProxyProfile ExternalProcess() {
  ProxyProfile profile{"VireoLaunchLink.Engine", RemoteService::ExternalProcess, "ObjFact"};
  profile.loginBeforeTransport = true;
  profile.operations = {GetAll("BusinessProcessGetAll"), GetOne(), GetOneAllVersions(), LoginOnly("Connect"),
                        DisConnect()};
  return profile;
}

ProxyProfile OrganisationChart() {
  ProxyProfile profile{"VireoRosterLink.Engine", RemoteService::OrganisationChart, "ObjFact"};
  profile.loginBeforeTransport = true;
  profile.operations = {GetAll("ProfilesGetAllEx"), LoginOnly("Connect"), DisConnect()};
  return profile;
}

ProxyOperation UpdateRead(std::string_view name, bool forProduct) {
  if (!forProduct) return {name, {}, ResultKind::Plain};
  return {name, {kProductId}, ResultKind::Plain};
}

ProxyProfile UpdateService() {
  ProxyProfile profile{"VireoVendorLink.Engine", RemoteService::Update, "ProxyObjFact"};
  profile.hasLocalComponent = false;
  profile.takesLogin = false;
  profile.hasComServerId = false;
  profile.operations = {
      UpdateRead("BPDefLatestVersionGet", false),    UpdateRead("BPDefUrlCheckForUpdatesGet", false),
      UpdateRead("BPDefUrlNewsGet", false),          UpdateRead("ProdLatestVersionGet", true),
      UpdateRead("ProdUrlCheckForUpdatesGet", true), UpdateRead("ProdUrlNewsGet", true)};
  return profile;
}

}  // namespace

const ProxyProfile& RepositoryProfile() {
  static const ProxyProfile profile = Repository();
  return profile;
}

const ProxyProfile& ExternalProcessProfile() {
  static const ProxyProfile profile = ExternalProcess();
  return profile;
}

const ProxyProfile& OrganisationChartProfile() {
  static const ProxyProfile profile = OrganisationChart();
  return profile;
}

const ProxyProfile& UpdateProfile() {
  static const ProxyProfile profile = UpdateService();
  return profile;
}

}  // namespace proxies
