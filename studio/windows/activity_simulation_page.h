#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "Simulation" page of the activity editor.
class ActivitySimulationPage : public ActivityPage {
 public:
  explicit ActivitySimulationPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
