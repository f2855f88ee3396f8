#pragma once

#include "kit/RobotScript.h"

// The accessor of the external-process dispatcher's free definition: the `FreeDefinition`
// element that holds the script under `RobotScript/Script/EvalCode` and its language under
// `RobotScript/Script/Language`, read and written as the kit's script part does it.
class cRobot : public kit::RobotScript {};
