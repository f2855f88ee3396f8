#pragma once

#include "xml/xml.h"

// New, empty schedule and distribution definitions made from their templates in the settings'
// templates folder, for the model's elements that hold one and for the editing library alike.
// Each call reads the settings and the template afresh; two calls never share an element. An
// error carries the location of the factory its callers know (" Engine.GetNew...Definition() ").
namespace VireoWidgets {

// A new `Schedule` element from the template "Schedule", attached to no tree.
xml::Node NewScheduleDefinition();
// A new `Distributions` element from the template "Distributions", attached to no tree.
xml::Node NewDistributionDefinition();

}  // namespace VireoWidgets
