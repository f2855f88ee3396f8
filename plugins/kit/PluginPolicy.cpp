#include "kit/PluginPolicy.h"

#include <algorithm>

namespace kit {

bool PluginPolicy::Supports(Member pMember) const {
  return std::find(members.begin(), members.end(), pMember) != members.end();
}

}  // namespace kit
