#include "cConnector.h"

#include "com/convert.h"
#include "kit/modFnc.h"

namespace VireoRoster {

cConnector::cConnector()
    : ProxyConnection([](const std::string& pProgId) { return kit::modFnc::CreateObject(pProgId, ""); }) {}

std::string cConnector::ProfilesGetAllEx() {
  std::string profiles;
  Forward([&] { profiles = com::ValueText(Call("ProfilesGetAllEx")); });
  return profiles;
}

}  // namespace VireoRoster
