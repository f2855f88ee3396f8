/*
 * Passes the editor state and the string "pageSimulation" on to ActivityPage.
 */
#include "activity_simulation_page.h"

namespace VireoStudio {

ActivitySimulationPage::ActivitySimulationPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageSimulation", pParent) {}

}  // namespace VireoStudio
