#pragma once

#include "xml/xml.h"

namespace VireoAutoFormula {

// The robot-function dispatcher's free definition: a `FreeDefinition` element whose
// `RobotScript/Functions` holds the functions chosen from the repository's library. The subtree
// is kept exactly as the function library hands it over; nothing here looks into it. The
// accessor keeps a handle on the element it was given, never a copy, so every write changes that
// element. Errors carry the accessor's locations (" cRobot.SetFunctions() " ...).
class cRobot {
 public:
  // Keeps a handle on `pXmlFreeDefinition`; the element itself is not changed.
  void SetFreeDefinition(const xml::Node& pXmlFreeDefinition);
  // Removes `RobotScript/Functions`, if any, and appends a deep copy of `pXmlFunction` as the
  // last child of `RobotScript`, so later changes of the given node never reach the definition.
  // Raises 91 before a definition is kept and on one without `RobotScript`, which is never
  // created.
  void SetFunctions(const xml::Node& pXmlFunction);
  // The element `RobotScript/Functions` itself; none when the definition has none. Raises 91
  // before a definition is kept.
  xml::Node GetFunctions() const;
  // The kept element itself; none before SetFreeDefinition.
  xml::Node GetFreeDefinition() const;

 private:
  xml::Node freeDefinition_;
};

}  // namespace VireoAutoFormula
