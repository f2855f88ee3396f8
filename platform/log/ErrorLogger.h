#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "com/com_error.h"

// The error-log component that the designer's central error reporter and the plug-ins' error
// routines hand every error to, twice: mode 0 appends the error's block (the layout of ErrorLog)
// to the log file "<log base path>.Log"; mode 1 writes the same block to the console stream, so
// that a program started from a terminal shows its errors there too. Any other mode writes
// nothing. Logging never raises: a log that cannot be written loses the block.
class ErrorLogger {
 public:
  // `console` receives the blocks of mode 1; it must outlive the logger.
  explicit ErrorLogger(std::ostream& console);
  ErrorLogger();
  virtual ~ErrorLogger() = default;

  // The eleven arguments in the order every caller passes them. The reserved values (0, the
  // size 1000000 and the eight-byte zero) and the extra text are accepted and not used; the
  // error object is left as it was passed.
  virtual void LogError(int32_t pReserved, const std::string& pDescription, const std::string& pAppTitle,
                        const std::string& pSource, com::ComError& pError, int32_t pMode,
                        const std::string& pLogBasePath, double pMaxSize, int64_t pReserved2,
                        const std::string& pExtra, int32_t pReserved3);
  virtual void LogDebug(const std::string& pSource, const std::string& pText);

 private:
  std::ostream& console_;
  bool debug_;
};
