#include "modFnc.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "soap/http_transport.h"
#include "soap/soap_error.h"
#include "soap/soap_set_up.h"
#include "soap_config.h"

namespace modFnc {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr size_t kUserNameBuffer = 100;
constexpr size_t kAccountRecordBuffer = 16384;

// Runs `body`; an error leaving it keeps its number, source and help, and gains `extra` at
// the end of its description before `location` is appended to its source.
template <class Body>
decltype(auto) WithDescribedLocation(const char* location, const std::string& extra, Body&& body) {
  return com::WithLocation(location, [&]() -> decltype(auto) {
    try {
      return std::forward<Body>(body)();
    } catch (const soap::AnswerFault& e) {
      // What went wrong travels on with the longer description.
      throw soap::AnswerFault(e.number(), e.description() + extra, e.failure(), e.source());
    } catch (const std::exception& e) {
      const com::ComError caught = com::ToComError(e);
      throw com::ComError(caught.number(), caught.description() + extra, caught.source(), caught.helpFile(),
                          caught.helpContext());
    }
  });
}

}  // namespace

std::unique_ptr<com::Dispatch> CreateObject(const std::string& pClassName, const std::string& pServerName) {
  return WithDescribedLocation(" modFnc.CreateObject() ", std::string(kCrLf) + " Class : " + pClassName, [&] {
    if (!pServerName.empty())
      throw com::ComError(com::kCannotCreateComponent, com::PlatformDescription(com::kCannotCreateComponent) +
                                                           " on the server \"" + pServerName +
                                                           "\": components are created on this machine only");
    return com::CreateComponent(pClassName);
  });
}

std::string UserNameInBuffer(const char* pName) {
  if (!pName || std::strlen(pName) >= kUserNameBuffer) return {};
  return pName;
}

std::string GetWindowsUserName() {
  std::vector<char> buffer(kAccountRecordBuffer);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  return UserNameInBuffer(found->pw_name);
}

std::unique_ptr<soap::SoapClient> SOAPObjectGetOne(
    const std::string& pWsdlUrl, const std::string& pServiceName, const std::string& pClass, bool pUseProxy,
    bool pUseSSL, const std::string& pProxyServer, const std::string& pProxyPort,
    const std::string& pProxyUser, const std::string& pProxyPassword, double pTimeOut,
    std::shared_ptr<const soap::CancelFlag> pCancel) {
  const std::string port = pClass + "SoapPort";
  const std::string settings = std::string(kCrLf) + "WdslUrl : " + soap::UrlForMessages(pWsdlUrl) + kCrLf +
                               "ServiceName : " + pServiceName + kCrLf + "Class : " + port;
  return WithDescribedLocation(" modFnc.SOAPObjectGetOne() ", settings, [&] {
    proxies::ApplyTransportSettings();
    return soap::SetUpClient({.wsdlUrl = pWsdlUrl,
                              .serviceName = pServiceName,
                              .portName = port,
                              .useProxy = pUseProxy,
                              .useSsl = pUseSSL,
                              .proxyServer = pProxyServer,
                              .proxyPort = pProxyPort,
                              .proxyUser = pProxyUser,
                              .proxyPassword = pProxyPassword,
                              .timeoutMs = pTimeOut > 0 ? std::max<int64_t>(1, std::llround(pTimeOut)) : 0,
                              .cancel = std::move(pCancel)});
  });
}

}  // namespace modFnc
