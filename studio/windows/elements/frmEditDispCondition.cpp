/*
 * Sets up the shared condition form over a store of dispatcher conditions, adding no widgets or
 * overrides of its own; loading starts in the constructor body, once the base form is complete.
 */
#include "frmEditDispCondition.h"

#include <utility>

#include "cDispatchersConditions.h"

namespace VireoStudio {

frmEditDispCondition::frmEditDispCondition(std::shared_ptr<cDispatchersConditions> pDispatchersConditions,
                                           xml::Node pLanguages, std::shared_ptr<cAttributes> pAttributes,
                                           int32_t pConditionId, QWidget* pParent)
    : ConditionForm("frmEditDispCondition", "Dispatcher Condition Properties",
                    DispatcherConditionStore(std::move(pDispatchersConditions)), std::move(pLanguages),
                    std::move(pAttributes), pConditionId, false, pParent) {
  Form_Load();
}

frmEditDispCondition::~frmEditDispCondition() = default;

}  // namespace VireoStudio
