#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

namespace bridge {

// The parser's reason why `text` did not parse, followed by the line and position it gives, with
// every word of the reason that also stands in the text (a name from its markup, a piece of one
// of its values) shown as "*" unless it is an element name of the data-exchange document. The
// exchange text carries the user's repository password, and a parser quotes names it met, so a
// password written into broken markup would otherwise reach an error text and the error log.
std::string ReasonWithoutText(const xml::ParseError& error, std::string_view text);

}  // namespace bridge
