#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/PluginState.h"
#include "kit/PluginWindows.h"

// The external-process dispatcher's script editor: the kit's script editor over the launch
// definition's script (cRobot), as every variant flag's default has it.
std::unique_ptr<kit::EditorWindow> MakeLaunchEditor(
    kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
    std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard);
