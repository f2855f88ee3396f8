/*
 * Assembles the kit's script editor for this plug-in by giving it a cRobot as script accessor and
 * a variant with the plug-in's own choices. The same StoreWizardDefinition serves the editor,
 * through the variant, and the engine's policy, so both put a wizard's definition in the same
 * place.
 */
#include "frmMain.h"

#include <utility>

#include "cRobot.h"
#include "kit/ScriptEditor.h"

namespace VireoWebCall {

namespace {

kit::EditorVariant WebCallVariant() {
  kit::EditorVariant variant;
  variant.UseFixedSuccessBox();
  variant.wizardQuestionKey = "MsgConfirmWizard";
  variant.storeWizardDefinition = StoreWizardDefinition;
  return variant;
}

}  // namespace

std::unique_ptr<kit::EditorWindow> MakeWebCallEditor(
    kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
    std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard) {
  return std::make_unique<kit::ScriptEditor>(pState, std::make_unique<cRobot>(), std::move(pButtonClick),
                                             std::move(pMakeWizard), WebCallVariant());
}

void StoreWizardDefinition(kit::PluginState& pState, const xml::Node& pDefinition) {
  if (!pDefinition) return;
  // A local accessor is enough: it holds only a handle, so the change lands in the state's own
  // element and outlives it.
  cRobot robot;
  robot.SetFreeDefinition(pState.oFreeDefinition);
  robot.SetAdditionalDefinition(pDefinition.xml());
}

}  // namespace VireoWebCall
