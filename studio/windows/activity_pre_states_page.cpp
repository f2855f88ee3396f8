/*
 * Passes the editor state and the string "pagePreStates" on to ActivityPage.
 */
#include "activity_pre_states_page.h"

namespace VireoStudio {

ActivityPreStatesPage::ActivityPreStatesPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pagePreStates", pParent) {}

}  // namespace VireoStudio
