/*
 * Builds the shared state form over a core made from a sub-process request, switching on the one
 * option that the state editor leaves at its default.
 */
#include "frmEditSubProcess.h"

#include <memory>

namespace VireoStudio {

namespace {

dialogs::FrameDialog::Options SubProcessOptions() {
  dialogs::FrameDialog::Options options;
  options.formTakesButtonColour = true;
  return options;
}

}  // namespace

frmEditSubProcess::frmEditSubProcess(const SubProcessEditing& pRequest, QWidget* pParent)
    : StateForm(std::make_unique<StateEditorCore>(pRequest), "SubProcess Properties", "Languages",
                SubProcessOptions(), pParent) {}

}  // namespace VireoStudio
