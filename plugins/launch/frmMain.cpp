/*
 * Builds the kit's script editor around a fresh cRobot, which it hands over together with the
 * button-click and wizard callbacks it was given.
 */
#include "frmMain.h"

#include <utility>

#include "cRobot.h"
#include "kit/ScriptEditor.h"

std::unique_ptr<kit::EditorWindow> MakeLaunchEditor(
    kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
    std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard) {
  return std::make_unique<kit::ScriptEditor>(pState, std::make_unique<cRobot>(), std::move(pButtonClick),
                                             std::move(pMakeWizard));
}
