#pragma once

#include <string_view>
#include <vector>

#include "xml.h"

// What went wrong in a load, as one of a few kinds that a reader can put into words of its own
// language: the parser's reasons are English texts, numbered by libxml2.
namespace xml {

// The errorCode of a document the layer refuses by its own rules (see xml.h) rather than by
// libxml2's, whose error numbers stay below these.
enum Refusal : int32_t {
  kRefusedDocumentType = 9001,
  kRefusedNesting = 9002,
  kRefusedLength = 9003,
  // The tree would take more memory than its parse's budget has left (parse_budget.h).
  kRefusedCost = 9004,
};

// The name of the kind of the failure ("TagMismatch", "LessThanInAttribute", ...), the same
// for every number of one kind; "NotWellFormed" for the numbers of no kind of their own.
std::string_view ReasonKind(const ParseError& error);

// Every name ReasonKind gives, "NotWellFormed" first.
const std::vector<std::string_view>& ReasonKinds();

}  // namespace xml
