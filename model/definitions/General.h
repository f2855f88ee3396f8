#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "xml/xml.h"

// What the schedule classes and the schedule and distribution dialogs share: the common texts
// of the current language, new XML nodes and the conversions between date-time values and the
// texts of the schedule format.
namespace VireoWidgets::General {

// The common texts, one list each for the whole library, filled by
// ChangeLanguageUnitsAndDescriptions from section "CommonControls" (empty before the first
// load). Entry i of WeekDayTexts names week day i + 1 of the schedule format ("WeekDays1" is
// day 1); entry i of DistributionTexts names distribution method i; entry i of ScheduleTexts
// names schedule type i.
extern std::array<std::string, 7> WeekDayTexts;
extern std::array<std::string, 4> DistributionTexts;
extern std::array<std::string, 5> ScheduleTexts;

// Reloads the three lists from the current language's file. When that file is missing or does
// not load, the lists keep what they held and nothing is raised; settings that cannot be read
// raise.
void ChangeLanguageUnitsAndDescriptions();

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
