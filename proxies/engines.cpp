#include "engines.h"

#include <memory>

#include "Engine.h"
#include "proxy_profile.h"

namespace proxies {

void RegisterEngines() {
  for (const ProxyProfile* profile :
       {&RepositoryProfile(), &ExternalProcessProfile(), &OrganisationChartProfile(), &UpdateProfile()}) {
    com::RegisterComponent(std::string(profile->progId), [profile]() -> std::unique_ptr<com::Dispatch> {
      return std::make_unique<Engine>(*profile);
    });
  }
}

}  // namespace proxies
