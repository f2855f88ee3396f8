#pragma once

#include <string_view>

// The compile errors of the VBScript check, one table of numbers and descriptions.
namespace script {

enum VbsError : int {
  kVbsOutOfMemory = 1001,  // nesting deeper than the check follows
  kVbsSyntaxError = 1002,
  kVbsExpectedOpenParen = 1005,
  kVbsExpectedCloseParen = 1006,
  kVbsExpectedCloseBracket = 1007,
  kVbsExpectedIdentifier = 1010,
  kVbsExpectedEquals = 1011,
  kVbsExpectedIf = 1012,
  kVbsExpectedTo = 1013,
  kVbsExpectedEnd = 1014,
  kVbsExpectedFunction = 1015,
  kVbsExpectedSub = 1016,
  kVbsExpectedThen = 1017,
  kVbsExpectedWend = 1018,
  kVbsExpectedLoop = 1019,
  kVbsExpectedNext = 1020,
  kVbsExpectedCase = 1021,
  kVbsExpectedSelect = 1022,
  kVbsExpectedExpression = 1023,
  kVbsExpectedStatement = 1024,
  kVbsExpectedEndOfStatement = 1025,
  kVbsExpectedWhileUntilOrEnd = 1028,
  kVbsExpectedWith = 1029,
  kVbsIdentifierTooLong = 1030,
  kVbsInvalidNumber = 1031,
  kVbsInvalidCharacter = 1032,
  kVbsUnterminatedString = 1033,
  kVbsLoopWithoutDo = 1038,
  kVbsInvalidExit = 1039,
  kVbsNameRedefined = 1041,
  kVbsParenthesesOnSubCall = 1044,
  kVbsExpectedIn = 1046,
  kVbsUnexpectedNext = 1055,
};

// The description of a number of the table ("" for a number it does not hold).
std::string_view VbsErrorDescription(int number);

}  // namespace script
