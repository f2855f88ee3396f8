/*
 * Passes the editor state and the string "pageEvents" to ActivityPage.
 */
#include "activity_events_page.h"

namespace VireoStudio {

ActivityEventsPage::ActivityEventsPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageEvents", pParent) {}

}  // namespace VireoStudio
