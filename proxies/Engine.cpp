#include "Engine.h"

#include <algorithm>
#include <memory>

#include "ObjFact.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "modFnc.h"
#include "soap/soap_error.h"
#include "soap_config.h"
#include "xmlFncReturn.h"

namespace proxies {
namespace {

constexpr const char* kServerIdSetting = "pubPxyCOMServerId";

const ProxyOperation* FindOperation(const ProxyProfile& profile, const std::string& name) {
  for (const ProxyOperation& operation : profile.operations)
    if (operation.name == name) return &operation;
  return nullptr;
}

[[noreturn]] void RaiseArgument(int32_t number, const std::string& detail) {
  throw com::ComError(number, com::PlatformDescription(number) + ": " + detail);
}

com::Value ArgumentOfKind(ParameterKind kind, const com::Value& value) {
  switch (kind) {
    case ParameterKind::Text:
      return com::ValueText(value);
    case ParameterKind::Whole:
      return int64_t(com::ValueLong(value));
    case ParameterKind::Variant:
      return value;
  }
  return value;
}

// The caller's arguments in the operation's types; an optional one left out is 0 or "".
std::vector<com::Value> BindArguments(const ProxyOperation& operation,
                                      const std::vector<com::Value>& arguments) {
  const std::vector<Parameter>& parameters = operation.parameters;
  if (arguments.size() > parameters.size())
    RaiseArgument(com::kWrongArgumentCount,
                  std::string(operation.name) + " takes " + std::to_string(parameters.size()) + " arguments");
  std::vector<com::Value> bound;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i < arguments.size()) {
      bound.push_back(ArgumentOfKind(parameters[i].kind, arguments[i]));
    } else if (parameters[i].optional) {
      bound.push_back(parameters[i].kind == ParameterKind::Whole ? com::Value(int64_t(0))
                                                                 : com::Value(std::string()));
    } else {
      RaiseArgument(com::kArgumentNotOptional, std::string(parameters[i].name));
    }
  }
  return bound;
}

// The value as a whole number; one that is none fails as the conversion does, carrying the
// value so that the caller can name it.
int64_t WholeValue(const std::string& value) {
  try {
    return com::ToLong(value);
  } catch (const com::ComError& e) {
    throw soap::AnswerFault(e.number(), e.description(), {soap::AnswerFailure::Kind::NotWhole, value},
                            e.source());
  }
}

com::Value ResultOf(ResultKind kind, const std::string& answer) {
  if (kind == ResultKind::Plain) return answer;
  const std::string value = xmlFncReturn::fncReturnGetReturnValueFromString(answer);
  switch (kind) {
    case ResultKind::Nothing:
      return std::string();
    case ResultKind::Whole:
      return WholeValue(value);
    default:
      return value;
  }
}

}  // namespace

Engine::Engine(const ProxyProfile& pProfile) : profile_(pProfile) {}

com::Value Engine::Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) {
  if (profile_.hasConnectionTest && pOperation == "ConnectionTest") {
    if (!pArguments.empty()) RaiseArgument(com::kWrongArgumentCount, "ConnectionTest takes no arguments");
    return ConnectionTest();
  }
  const ProxyOperation* operation = FindOperation(profile_, pOperation);
  if (!operation) com::RaiseMethodNotSupported(pOperation);
  const std::string location = " Engine." + pOperation + "() ";
  return com::WithLocation(location.c_str(), [&] { return RunOperation(*operation, pArguments); });
}

com::Value Engine::RunOperation(const ProxyOperation& pOperation, const std::vector<com::Value>& pArguments) {
  std::vector<com::Value> arguments = BindArguments(pOperation, pArguments);
  std::string user, password;
  if (profile_.takesLogin) {
    user = std::get<std::string>(arguments[0]);
    password = std::get<std::string>(arguments[1]);
  }
  if (profile_.takesLogin && profile_.loginBeforeTransport) ValidateIntegratedLogin(user, password);
  std::unique_ptr<Proxy> transport = MakeTransport();
  if (profile_.takesLogin && !profile_.loginBeforeTransport) ValidateIntegratedLogin(user, password);
  ProxyFillData(*transport);
  if (profile_.takesLogin) {
    arguments[0] = user;
    arguments[1] = password;
  }
  if (pOperation.passesWsdlCopy) arguments.insert(arguments.end() - 1, wsdlCopy_);
  return ResultOf(pOperation.result, transport->Call(pOperation, std::move(arguments)));
}

bool Engine::ConnectionTest() {
  return com::WithLocation(" Engine.ConnectionTest() ", [&] {
    std::unique_ptr<Proxy> transport = MakeTransport();
    return ProxyFillData(*transport).ConnectionTest();
  });
}

std::unique_ptr<Proxy> Engine::MakeTransport() const { return ObjFact(profile_).GetProxyType(pubPxyType_); }

Proxy& Engine::ProxyFillData(Proxy& pProxy) {
  return com::WithLocation(" Engine.ProxyFillData() ", [&]() -> Proxy& {
    const RemoteServiceEntry& service = RemoteServiceOf(profile_.service);
    pProxy.PropertyPut("pubPxySOAPClass", settings_.className.empty() ? "Engine" : settings_.className);
    pProxy.PropertyPut("pubPxySOAPServiceName", settings_.serviceName.empty()
                                                    ? std::string(service.soapServiceName)
                                                    : settings_.serviceName);
    wsdlCopy_ = settings_.wsdlUrl;
    pProxy.PropertyPut("pubPxySOAPWsdlUrl", settings_.wsdlUrl);
    pProxy.PropertyPut("pubPxySOAPWsdlUrl", CompletedWsdlUrl(pProxy));
    if (profile_.hasComServerId) pProxy.PropertyPut(kServerIdSetting, pubPxyCOMServerId_);
    for (const char* name :
         {"pubPxySOAPUseProxy", "pubPxySOAPUseSSL", "pubPxySOAPProxyServer", "pubPxySOAPProxyPort",
          "pubPxySOAPProxyUser", "pubPxySOAPProxyPassword", "pubPxySOAPTimeOut"}) {
      com::Value value;
      GetTransportSetting(settings_, name, value);
      pProxy.PropertyPut(name, value);
    }
    return pProxy;
  });
}

// A server address (more than 5 characters, not ending in ".WSDL" in any case) gains the
// service's WSDL path, after one "/"; anything else stays as the transport holds it.
std::string Engine::CompletedWsdlUrl(Proxy& pProxy) const {
  std::string url = com::ValueText(pProxy.PropertyGet("pubPxySOAPWsdlUrl"));
  const std::string& own = settings_.wsdlUrl;
  if (own.size() <= 5 || com::UCase(own.substr(own.size() - 5)) == ".WSDL") return url;
  if (url.empty() || url.back() != '/') url += '/';
  return url + std::string(RemoteServiceOf(profile_.service).wsdlPath);
}

void Engine::ValidateIntegratedLogin(std::string& pUsrId, std::string& pUsrPwd) const {
  com::WithLocation(" Engine.ValidateIntegratedLogin() ", [&] {
    if (!SoapConfigSwitch("IntegratedLogin")) return;
    pUsrId = modFnc::GetWindowsUserName();
    pUsrPwd = IntegratedLoginPassword();
  });
}

com::Value Engine::PropertyGet(const std::string& pName) {
  if (pName == "pubPxyType") return pubPxyType_;
  if (profile_.hasComServerId && pName == kServerIdSetting) return pubPxyCOMServerId_;
  com::Value value;
  if (!GetTransportSetting(settings_, pName, value)) com::RaiseMethodNotSupported(pName);
  return value;
}

void Engine::PropertyPut(const std::string& pName, const com::Value& pValue) {
  if (pName == "pubPxyType") {
    pubPxyType_ = com::ValueText(pValue);
  } else if (profile_.hasComServerId && pName == kServerIdSetting) {
    pubPxyCOMServerId_ = com::ValueText(pValue);
  } else if (!PutTransportSetting(settings_, pName, pValue)) {
    com::RaiseMethodNotSupported(pName);
  }
}

}  // namespace proxies
