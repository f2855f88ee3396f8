#pragma once

#include "state_form.h"

namespace VireoStudio {

// The property editor of a state: its shape's description, its conditions, its capacity and
// cost, its extended properties. It is made over the opener's request and answers it.
class frmEditState : public StateForm {
 public:
  explicit frmEditState(const StateEditing& pRequest, QWidget* pParent = nullptr);

  // The request as the opener reads it back after the editor closed.
  StateEditing Answers() const;
};

}  // namespace VireoStudio
