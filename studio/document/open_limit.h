#pragma once

#include <string>

#include "template_limits.h"

// What the program says of a file larger than the document open limit, which it does not read:
// a process document refused, a pattern shown without its drawing.
namespace VireoStudio {

// `pText` with "%1" the file's size and "%2" the limit, in megabytes, and "%3" the limit's
// setting.
std::string OverOpenLimitText(std::string pText, const prefs::OverOpenLimit& pOver);

}  // namespace VireoStudio
