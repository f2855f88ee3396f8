#pragma once

#include "activity_page.h"

namespace VireoStudio {

// The "Events" page of the activity editor.
class ActivityEventsPage : public ActivityPage {
 public:
  explicit ActivityEventsPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
