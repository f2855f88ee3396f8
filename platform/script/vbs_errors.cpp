/*
 * Maps the numbers of compile errors to their English descriptions through one constant table,
 * searched from the front on each request.
 */
#include "vbs_errors.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace script {

namespace {

// The search does not depend on the order of the entries; if a number stood here twice, the first
// entry would win. A number added to the enum needs an entry here too, or its description comes
// out empty.
constexpr std::pair<int, std::string_view> kDescriptions[] = {
    {kVbsOutOfMemory, "Out of memory"},
    {kVbsSyntaxError, "Syntax error"},
    {kVbsExpectedOpenParen, "Expected '('"},
    {kVbsExpectedCloseParen, "Expected ')'"},
    {kVbsExpectedCloseBracket, "Expected ']'"},
    {kVbsExpectedIdentifier, "Expected identifier"},
    {kVbsExpectedEquals, "Expected '='"},
    {kVbsExpectedIf, "Expected 'If'"},
    {kVbsExpectedTo, "Expected 'To'"},
    {kVbsExpectedEnd, "Expected 'End'"},
    {kVbsExpectedFunction, "Expected 'Function'"},
    {kVbsExpectedSub, "Expected 'Sub'"},
    {kVbsExpectedThen, "Expected 'Then'"},
    {kVbsExpectedWend, "Expected 'Wend'"},
    {kVbsExpectedLoop, "Expected 'Loop'"},
    {kVbsExpectedNext, "Expected 'Next'"},
    {kVbsExpectedCase, "Expected 'Case'"},
    {kVbsExpectedSelect, "Expected 'Select'"},
    {kVbsExpectedExpression, "Expected expression"},
    {kVbsExpectedStatement, "Expected statement"},
    {kVbsExpectedEndOfStatement, "Expected end of statement"},
    {kVbsExpectedWhileUntilOrEnd, "Expected 'While', 'Until' or end of statement"},
    {kVbsExpectedWith, "Expected 'With'"},
    {kVbsIdentifierTooLong, "Identifier too long"},
    {kVbsInvalidNumber, "Invalid number"},
    {kVbsInvalidCharacter, "Invalid character"},
    {kVbsUnterminatedString, "Unterminated string constant"},
    {kVbsLoopWithoutDo, "'loop' without 'do'"},
    {kVbsInvalidExit, "Invalid 'exit' statement"},
    {kVbsNameRedefined, "Name redefined"},
    {kVbsParenthesesOnSubCall, "Cannot use parentheses when calling a Sub"},
    {kVbsExpectedIn, "Expected 'In'"},
    {kVbsUnexpectedNext, "Unexpected 'Next'"},
};

}  // namespace

// The view returned points at a string literal, so it stays valid for the whole run and callers
// need not copy it.
std::string_view VbsErrorDescription(int number) {
  const auto found = std::find_if(std::begin(kDescriptions), std::end(kDescriptions),
                                  [number](const auto& entry) { return entry.first == number; });
  // An unknown number is an ordinary answer, not an error: 1006 gives "Expected ')'", while 1003,
  // which has no entry, gives an empty view.
  return found == std::end(kDescriptions) ? std::string_view{} : found->second;
}

}  // namespace script
