#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "PreStates" page of the activity editor.
class ActivityPreStatesPage : public ActivityPage {
 public:
  explicit ActivityPreStatesPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
