#include "cRobot.h"

#include <string>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoRoster {

namespace {

constexpr const char* kExtraDataPath = "RobotScript/ExtraData";
constexpr const char* kProfilesPath = "RobotScript/ExtraData/Profiles";
constexpr const char* kSendMailPath = "RobotScript/ExtraData/SendMail";

}  // namespace

xml::Node cRobot::GetProfilesChecked() const {
  return com::WithLocation(" cRobot.GetProfilesChecked() ",
                           [&] { return Select(kProfilesPath).cloneNode(true); });
}

bool cRobot::GetSendMail() const {
  return com::WithLocation(" cRobot.GetSendMail() ", [&] { return ReadSwitch(kSendMailPath); });
}

// Every check comes before the replacement, so a failure leaves the definition as it was.
void cRobot::SetProfilesChecked(const xml::Node& pProfiles) {
  com::WithLocation(" cRobot.SetProfilesChecked() ", [&] {
    if (!pProfiles) com::Raise(com::kObjectNotSet);
    const xml::Node extraData = Select(kExtraDataPath);
    const xml::Node present = Select(kProfilesPath);
    extraData.replaceChild(pProfiles.cloneNode(true), present);
  });
}

void cRobot::SetSendMail(bool pSendMail) {
  com::WithLocation(" cRobot.SetSendMail() ", [&] { Select(kSendMailPath).setText(pSendMail ? "1" : "0"); });
}

}  // namespace VireoRoster
