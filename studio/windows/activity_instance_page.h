#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "Instance" page of the activity editor.
class ActivityInstancePage : public ActivityPage {
 public:
  explicit ActivityInstancePage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
