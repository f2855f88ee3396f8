/*
 * Passes the editor state and the string "pageAttributes" on to ActivityPage.
 */
#include "activity_attributes_page.h"

namespace VireoStudio {

ActivityAttributesPage::ActivityAttributesPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageAttributes", pParent) {}

}  // namespace VireoStudio
