#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VireoStudio::ProfileIds {

// The characters the input box lets the user type for a new profile id or a new name of a
// profile, and for the id of a copy (which may also hold "Ñ" and "ñ").
inline constexpr const char* kNewProfileChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr const char* kCopyProfileChars =
    "ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz0123456789";

// A profile id as the model keeps it: every character that is not an ASCII letter or digit
// dropped, blanks included ("Sales Team 2" -> "SalesTeam2", "A-1" -> "A1", "---" -> "").
std::string Clean(std::string_view pText);

// True when the two ids are the same but for letter case and the blanks around them
// ("Sales" and " SALES"); letters with accents and "ñ"/"Ñ" count as their upper-case forms.
bool SameIgnoringCase(std::string_view pFirst, std::string_view pSecond);

// The ids of the profile picker's answer, each one followed by a comma in it; what follows the
// last comma is no id ("P1,P2,X" -> P1, P2).
std::vector<std::string> PickedIds(std::string_view pAnswer);

}  // namespace VireoStudio::ProfileIds
