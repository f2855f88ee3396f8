/*
 * Passes the editor state and the string "pageInstance" on to ActivityPage.
 */
#include "activity_instance_page.h"

namespace VireoStudio {

ActivityInstancePage::ActivityInstancePage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageInstance", pParent) {}

}  // namespace VireoStudio
