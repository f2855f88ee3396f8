#include "frmMain.h"

#include <memory>
#include <utility>

#include "cRobot.h"

namespace VireoAutomaton {

namespace {

kit::EditorVariant AutomatonVariant() {
  kit::EditorVariant variant;
  variant.fillOnFirstActivation = true;
  variant.attributesCombo = true;
  variant.successIcon = ui::Icon::None;
  variant.appliesSkin = true;
  return variant;
}

}  // namespace

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick)
    : ScriptEditor(pState, std::make_unique<cRobot>(), std::move(pButtonClick), {}, AutomatonVariant()) {}

void frmMain::SetActividadFinal() { ShowScriptAlone(); }

}  // namespace VireoAutomaton
