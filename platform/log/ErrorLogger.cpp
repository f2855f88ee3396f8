#include "ErrorLogger.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "ErrorLog.h"

namespace {

bool DebugWanted() {
  const char* value = std::getenv("FLOWQUILL_DEBUG");
  return value && *value && std::strcmp(value, "0") != 0;
}

}  // namespace

ErrorLogger::ErrorLogger(std::ostream& console) : console_(console), debug_(DebugWanted()) {}

ErrorLogger::ErrorLogger() : ErrorLogger(std::cerr) {}

void ErrorLogger::LogError(int32_t, const std::string& pDescription, const std::string&,
                           const std::string& pSource, com::ComError& pError, int32_t pMode,
                           const std::string& pLogBasePath, double, int64_t, const std::string&, int32_t) {
  try {
    if (pMode == 0) {
      ErrorLog(pLogBasePath + ".Log").Append(pError.number(), pSource, pDescription);
    } else if (pMode == 1) {
      console_ << ErrorLog::Block(ErrorLog::Now(), pError.number(), pSource, pDescription) << std::flush;
    }
  } catch (...) {
    // Nothing to report to: the block is lost.
  }
}

void ErrorLogger::LogDebug(const std::string& pSource, const std::string& pText) {
  if (!debug_) return;
  try {
    console_ << "DEBUG " << ErrorLog::Now() << ' ' << pSource << ": " << pText << '\n' << std::flush;
  } catch (...) {
    // Nothing to report to: the line is lost.
  }
}
