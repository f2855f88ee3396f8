#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

// What the schedule classes and the schedule and distribution dialogs share: new XML nodes and
// the conversions between date-time values and the texts of the schedule format.
namespace VireoWidgets::General {

// A new node of the DOM kind `pTypeNode` (1 for an element) named `pNodeName` trimmed of spaces,
// in a document of its own and attached to no tree.
xml::Node GetNewNode(int32_t pTypeNode, const std::string& pNodeName);

// The whole-day text and the fraction-digits text joined into one date-time value; an empty
// text counts as "0" ("" and "5" give 0.5). Raises 13 when a part is no number.
double MergeDateTime(const std::string& pDatePart, const std::string& pTimePart);

// A date or time text split into its whole-day number and the digits of its day fraction
// ("12:00:00" gives "0" and "5"). The accepted forms are those of com::SplitDateTime; any other
// text raises 13 and leaves both outputs untouched.
void SplitDateTime(const std::string& pDateTime, std::string& pDatePart, std::string& pTimePart);

}  // namespace VireoWidgets::General
