#include "LaunchConnection.h"

#include "cCustomize.h"
#include "cSinchronize.h"
#include "com/convert.h"

namespace VireoLaunch {
namespace {

constexpr const char* kProxyObjectName = "VireoLaunchLink.Engine";
constexpr const char* kLineBreak = "\r\n";
constexpr size_t kSeparatorLength = 90;

std::string Comparable(const std::string& pUrl) { return com::LCase(com::Trim(pUrl)); }

}  // namespace

LaunchConnection::LaunchConnection() = default;

LaunchConnection::~LaunchConnection() { Disconnect(); }

std::shared_ptr<cSinchronize> LaunchConnection::BeginAttempt(const std::string& pUrl,
                                                             const std::string& pUser,
                                                             const std::string& pPassword) {
  auto attempt = std::make_shared<cSinchronize>();
  attempt->SetProxyObjectName(kProxyObjectName);
  attempt->SetPassword(pPassword);
  attempt->SetUsrId(pUser);
  SessionUser_ = pUser;
  SessionPassword_ = pPassword;
  SessionUrl_ = pUrl;
  attempt->SetUrl(pUrl);
  sinchronize_ = attempt;
  IsConnected_ = false;
  return attempt;
}

void LaunchConnection::Finish(const cSinchronize& pAttempt, bool pConnected) {
  if (sinchronize_.get() == &pAttempt) IsConnected_ = pConnected;
}

void LaunchConnection::Disconnect() {
  if (sinchronize_) sinchronize_->Disconnect();
  sinchronize_.reset();
  SessionUrl_.clear();
  SessionUser_.clear();
  SessionPassword_.clear();
  IsConnected_ = false;
}

std::string LaunchConnection::LogWithAttempt(const std::string& pLog, const std::string& pProgress) {
  if (com::Trim(pLog).empty()) return pProgress + kLineBreak;
  return pLog + kLineBreak + std::string(kSeparatorLength, '-') + kLineBreak + pProgress + kLineBreak;
}

std::string LaunchConnection::FailureBlock(const cSinchronize& pAttempt) {
  return "Error: " + pAttempt.GetErrorNumber() + kLineBreak +
         "Description: " + pAttempt.GetErrorDescription() + kLineBreak +
         "Source: " + pAttempt.GetErrorSource();
}

bool LaunchConnection::ExistServer(const std::vector<std::string>& pKnown, const std::string& pUrl) {
  const std::string wanted = Comparable(pUrl);
  for (const std::string& known : pKnown)
    if (Comparable(known) == wanted) return true;
  return false;
}

void LaunchConnection::RememberServer(const std::vector<std::string>& pKnown) const {
  if (!ExistServer(pKnown, SessionUrl_)) cCustomize().AddServer(SessionUrl_);
}

}  // namespace VireoLaunch
