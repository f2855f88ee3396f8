#include "new_definitions.h"

#include "cCustomize.h"
#include "cDistributions.h"
#include "cSchedule.h"
#include "com/location.h"

namespace VireoWidgets {

using com::WithLocation;

xml::Node NewScheduleDefinition() {
  return WithLocation(" Engine.GetNewScheduleDefinition() ", [&] {
    cSchedule schedule;
    schedule.Create(cCustomize().GetPathTemplates());
    return schedule.GetScheduleXML().cloneNode(true);
  });
}

xml::Node NewDistributionDefinition() {
  return WithLocation(" Engine.GetNewDistributionDefinition() ", [&] {
    cDistributions distributions;
    distributions.Create(cCustomize().GetPathTemplates());
    return distributions.GetDistributionsXML().cloneNode(true);
  });
}

}  // namespace VireoWidgets
