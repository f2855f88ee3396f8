#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/ScriptEditor.h"

namespace VireoReturn {

// The process-return dispatcher's script editor: the kit's script editor over the script part of
// the free definition alone, painted with the skin's colours. Its syntax check is public, its
// success box says "Syntax Code Ok !!!" under "Korvan External Process" in every language, OK
// closes the window itself, and the wizard button runs the process-return wizard again. For a
// final activity the script is shown read-only over the whole panel, with Cancel as the only
// button.
class frmMain : public kit::ScriptEditor {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
          std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard);

  using kit::ScriptEditor::EvalCode;

  // Hides the script language, the description, the execution engine and OK, and lets the
  // disabled script take the place from the description's heading down to the execution engine.
  // The hidden controls keep their contents, which Validate still stores.
  void SetActividadFinal() override;
};

}  // namespace VireoReturn
