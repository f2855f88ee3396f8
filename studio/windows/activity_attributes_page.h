#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "Attributes" page of the activity editor.
class ActivityAttributesPage : public ActivityPage {
 public:
  explicit ActivityAttributesPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
