/*
 * Passes the editor state and the string "pageGeneral" to ActivityPage.
 */
#include "activity_general_page.h"

namespace VireoStudio {

ActivityGeneralPage::ActivityGeneralPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageGeneral", pParent) {}

}  // namespace VireoStudio
