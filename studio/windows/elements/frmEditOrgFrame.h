#pragma once

#include "rights_editor_form.h"

namespace VireoStudio {

// The property editor of an organisational frame (its description and the rights of each profile on it).
class frmEditOrgFrame : public RightsEditorForm {
 public:
  explicit frmEditOrgFrame(const ProfilesEditing& pRequest, QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
