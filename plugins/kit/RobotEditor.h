#pragma once

#include <QToolButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/ScriptEditor.h"

namespace kit {

// The script editor of a plug-in whose free definition keeps settings beside the script: the
// kit's editor with the system's colours (no skin) and the wizard button's tip "Wizard", the
// same in every language, over the plug-in's own accessor `Robot`. Robot() gives that accessor
// bound to the free definition being edited, for the plug-in's FillOwnData and ValidateOwnData.
template <class RobotClass>
class RobotEditor : public ScriptEditor {
 protected:
  RobotEditor(PluginState& pState, std::function<void(int32_t)> pButtonClick,
              std::function<std::unique_ptr<WizardWindow>()> pMakeWizard)
      : ScriptEditor(pState, std::make_unique<RobotClass>(), std::move(pButtonClick), std::move(pMakeWizard),
                     SystemColours()),
        state_(pState) {
    cmdWizard->setToolTip("Wizard");
  }

  RobotClass& Robot() {
    robot_.SetFreeDefinition(state_.oFreeDefinition);
    return robot_;
  }

 private:
  static EditorVariant SystemColours() {
    EditorVariant variant;
    variant.appliesSkin = false;
    return variant;
  }

  PluginState& state_;
  RobotClass robot_;
};

}  // namespace kit
