#pragma once

#include "property_editors.h"

namespace VireoStudio {

// The property editors of the shapes and of the process that the program does not have yet.
// Each takes the members of its request and shows nothing, so it always answers as cancelled:
// `Cancelado` true, the texts and answers it was given unchanged.
template <class Editing>
class LaterEditor : public Editing {
 public:
  int exec() {
    this->Cancelado = true;
    return 0;
  }
};

class frmEditExpActivity : public LaterEditor<ProfilesEditing> {};
class frmEditOrgFrame : public LaterEditor<ProfilesEditing> {};
class frmEditState : public LaterEditor<StateEditing> {};
class frmEditSubProcess : public LaterEditor<SubProcessEditing> {};

}  // namespace VireoStudio
