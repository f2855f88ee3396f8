#pragma once

#include <string>

#include "com/com_error.h"

namespace kit {

// Appends one six-line block for `pError` to the plug-in's log `pFileName` in the config folder:
// the marker, the date, the number, the source followed by `pText` (the place that reports it),
// the description (its line breaks made blanks, so the block keeps six lines) and a rule. Logging is best
// effort: a log that cannot be written never replaces the error being reported, so nothing leaves this call.
// The log rolls over as the designer's does: past ErrorLog::kMaxBytes it moves to "<file>.1".
void AppendErrorBlock(const std::string& pFileName, const com::ComError& pError,
                      const std::string& pText) noexcept;

}  // namespace kit
