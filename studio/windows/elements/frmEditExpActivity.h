#pragma once

#include "rights_editor_form.h"

namespace VireoStudio {

// The property editor of a refined activity (its description and the rights of each profile on it); the
// opener reaches it through the properties command, a double click going down into the sub-net.
class frmEditExpActivity : public RightsEditorForm {
 public:
  explicit frmEditExpActivity(const ProfilesEditing& pRequest, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
