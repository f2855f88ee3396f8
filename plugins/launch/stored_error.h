#pragma once

#include <cstdint>

#include "cSinchronize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "frame_errors.h"

namespace VireoLaunch {

// The error the synchronisation object stored at its last failed call, as an error to report.
inline com::ComError StoredError(const cSinchronize& pSinchronize) {
  int32_t number = 0;
  dialogs::Skipping([&] { number = com::ToLong(pSinchronize.GetErrorNumber()); });
  return com::ComError(number, pSinchronize.GetErrorDescription(), pSinchronize.GetErrorSource());
}

}  // namespace VireoLaunch
