#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "General" page of the activity editor.
class ActivityGeneralPage : public ActivityPage {
 public:
  explicit ActivityGeneralPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
