#include "ErrorLogger.h"

#include <iostream>

#include "ErrorLog.h"

ErrorLogger::ErrorLogger(std::ostream& console) : console_(console) {}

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
