#include "kit/PluginState.h"

#include "kit/General.h"

namespace kit {

PluginState::PluginState() {
  std::string name = "Languages";
  oLanguages = General::GetNewNode(1, name);
}

}  // namespace kit
