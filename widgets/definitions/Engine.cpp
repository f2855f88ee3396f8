#include "Engine.h"

#include "definitions/new_definitions.h"

namespace VireoWidgets {

xml::Node Engine::GetNewScheduleDefinition() { return NewScheduleDefinition(); }

xml::Node Engine::GetNewDistributionDefinition() { return NewDistributionDefinition(); }

}  // namespace VireoWidgets
