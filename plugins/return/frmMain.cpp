#include "frmMain.h"

#include <QToolButton>
#include <utility>

#include "kit/RobotScript.h"

namespace VireoReturn {

namespace {

kit::EditorVariant ReturnVariant() {
  kit::EditorVariant variant;
  variant.UseFixedSuccessBox();
  variant.okClosesItself = true;
  variant.appliesSkin = true;
  variant.colorizesOnLoad = true;
  return variant;
}

}  // namespace

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
                 std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard)
    : ScriptEditor(pState, std::make_unique<kit::RobotScript>(), std::move(pButtonClick),
                   std::move(pMakeWizard), ReturnVariant()) {
  // The wizard button has no language text: its tip is the same in every language.
  cmdWizard->setToolTip("Wizard");
}

void frmMain::SetActividadFinal() { ShowScriptAlone(); }

}  // namespace VireoReturn
