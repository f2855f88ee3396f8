/*
 * Builds the shared state form over a core made from the opener's request, and returns the form's
 * answers unchanged.
 */
#include "frmEditState.h"

#include <memory>

namespace VireoStudio {

frmEditState::frmEditState(const StateEditing& pRequest, QWidget* pParent)
    : StateForm(std::make_unique<StateEditorCore>(pRequest), "State Properties", "Description Languages",
                Options{}, pParent) {}

StateEditing frmEditState::Answers() const { return AllAnswers(); }

}  // namespace VireoStudio
