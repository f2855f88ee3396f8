#pragma once

#include "kit/RobotScript.h"

namespace VireoAutomaton {

// The accessor of the robot-script dispatcher's free definition: the script under
// `RobotScript/Script/EvalCode` and its language under `RobotScript/Script/Language`, read and
// written in place on the element it was given. A missing element is never created: the
// operation raises 91 and the definition stays as it was.
class cRobot : public kit::RobotScript {};

}  // namespace VireoAutomaton
