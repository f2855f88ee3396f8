#pragma once

#include "xml/xml.h"

namespace VireoWidgets {

// The library's entry class: hands out new, empty schedule and distribution definitions made
// from their templates. It keeps no state; every call reads the settings and the template
// afresh, and two calls never share an element.
class Engine {
 public:
  // A new `Schedule` element from the template "Schedule", attached to no tree.
  xml::Node GetNewScheduleDefinition();
  // A new `Distributions` element from the template "Distributions", attached to no tree.
  xml::Node GetNewDistributionDefinition();
};

}  // namespace VireoWidgets
