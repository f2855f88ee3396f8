#pragma once

#include "com/com_error.h"

namespace VireoStudio {

// The error of a process document that cannot be opened: its description is a whole sentence
// in the interface language naming the file and why, which the program shows as it is, not as
// an error report.
class DocumentRefused : public com::ComError {
 public:
  using com::ComError::ComError;
};

}  // namespace VireoStudio
