/*
 * Passes the editor state and the string "pageDeepView" on to ActivityPage.
 */
#include "activity_deep_view_page.h"

namespace VireoStudio {

ActivityDeepViewPage::ActivityDeepViewPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageDeepView", pParent) {}

}  // namespace VireoStudio
