#pragma once

#include "state_form.h"

namespace VireoStudio {

// The property editor of a sub-process together with its state: the id is the sub-process's,
// the description its shape's, the conditions and the simulation its state's, the extended
// properties its own. OK writes back both. Its window takes the skin's button colour.
class frmEditSubProcess : public StateForm {
 public:
  explicit frmEditSubProcess(const SubProcessEditing& pRequest, QWidget* pParent = nullptr);

  // The request as the opener reads it back after the editor closed.
  SubProcessEditing Answers() const { return AllAnswers(); }
};

}  // namespace VireoStudio
