#pragma once

#include <cstdint>

namespace roster {

// The verdicts of the organisation chart's check of the user's ticks.
enum ResultConstanst : int32_t {
  Ok = 4500,                 // the ticks form one valid chain
  NotItemSelected = 4501,    // nothing is ticked
  DuplicatedInLevel = 4502,  // one level holds more than one tick
  WrongParent = 4503,        // a ticked profile's parent is not the next ticked profile above it
  ErrorInCode = 4504,        // the check itself failed
};

// What the check answers: the verdict and, with DuplicatedInLevel, the first tree level
// (counted from 1 at the top) that holds more than one tick; 0 with every other verdict.
struct ResultType {
  ResultConstanst ResultCode = NotItemSelected;
  int32_t TreeLevel = 0;
};

}  // namespace roster
