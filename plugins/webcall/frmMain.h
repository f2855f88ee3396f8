#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "xml/xml.h"

namespace VireoWebCall {

// The web-service dispatcher's script editor: the kit's script editor over the web-service
// definition's script (cRobot). A script that passes the syntax check is reported with the
// plug-in's own fixed text and title; the wizard button asks "MsgConfirmWizard" first, and a
// script the wizard generates brings its web-service definition with it.
std::unique_ptr<kit::EditorWindow> MakeWebCallEditor(
    kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
    std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard);

// Puts the wizard's `Definition` element in place of the one in the state's free definition;
// no definition changes nothing. Used by the editor's wizard button and for a new dispatcher.
void StoreWizardDefinition(kit::PluginState& pState, const xml::Node& pDefinition);

}  // namespace VireoWebCall
