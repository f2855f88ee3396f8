#pragma once

#include <cstdint>
#include <memory>

#include "condition_form.h"

class cDispatchersConditions;

namespace VireoStudio {

// The dispatcher-condition editor: one dispatcher condition of an activity event, its
// description in every document language and its script; the dispatchers below it are carried
// along unchanged. It edits a copy; only an OK writes, in place of the stored one, into the
// event's live list.
class frmEditDispCondition : public ConditionForm {
 public:
  // `pDispatchersConditions` is bound to the event's live list; `pLanguages` the document's
  // `Languages` element, only read; `pAttributes` the process attributes (null for none).
  frmEditDispCondition(std::shared_ptr<cDispatchersConditions> pDispatchersConditions, xml::Node pLanguages,
                       std::shared_ptr<cAttributes> pAttributes, int32_t pConditionId,
                       QWidget* pParent = nullptr);
  ~frmEditDispCondition() override;
};

}  // namespace VireoStudio
