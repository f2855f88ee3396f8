#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "Due" page of the activity editor.
class ActivityDuePage : public ActivityPage {
 public:
  explicit ActivityDuePage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
