/*
 * Passes the editor state and the string "pageDue" to ActivityPage.
 */
#include "activity_due_page.h"

namespace VireoStudio {

ActivityDuePage::ActivityDuePage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageDue", pParent) {}

}  // namespace VireoStudio
