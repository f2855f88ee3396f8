#pragma once

#include "xml/xml.h"

namespace VireoWidgets {

// The library's entry class: opens the editing dialogs on a copy of the caller's element and
// hands out new, empty schedule and distribution definitions made from their templates. It keeps
// no state; every call reads the settings and the template afresh, and two calls never share an
// element.
//
// The three editing operations show windows and are defined in the window library VireoWidgets;
// a program that links only VireoWidgetsCore uses the two factories.
class Engine {
 public:
  // Each editing operation shows its dialog modally on a deep copy of the element handed in. On
  // OK it answers true and the caller's variable refers to a deep copy of the edited element;
  // otherwise it answers false and the variable is left alone. The element handed in is never
  // changed. An error (a copy that does not bind, a dialog that fails to load) raises with
  // " Engine.<operation>() " appended and leaves the variable alone.
  bool EditDocumentation(xml::Node& pDocumentation, xml::Node pLanguages);
  bool EditSchedule(xml::Node& pData);
  bool EditDistributions(xml::Node& pData);

  // A new `Schedule` element from the template "Schedule", attached to no tree.
  xml::Node GetNewScheduleDefinition();
  // A new `Distributions` element from the template "Distributions", attached to no tree.
  xml::Node GetNewDistributionDefinition();
};

}  // namespace VireoWidgets
