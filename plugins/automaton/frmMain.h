#pragma once

#include <cstdint>
#include <functional>

#include "kit/PluginState.h"
#include "kit/ScriptEditor.h"

namespace VireoAutomaton {

// The robot-script editor "Robot Script": the kit's script editor with the list of the
// document's attribute ids (`cmbAttributes`), filled on its first showing, painted with the
// skin's colours as it loads. The syntax check only compiles, and both its answers come in a
// box with OK alone and no icon, titled with the window's caption. For a final activity the
// script is shown disabled over the whole panel, with Cancel as the only button.
class frmMain : public kit::ScriptEditor {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick);

  void SetActividadFinal() override;
};

}  // namespace VireoAutomaton
