#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "DeepView" page of the activity editor.
class ActivityDeepViewPage : public ActivityPage {
 public:
  explicit ActivityDeepViewPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
