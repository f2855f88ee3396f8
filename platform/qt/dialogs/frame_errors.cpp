/*
 * Keeps the one reporter that dialog errors are handed to and builds the location texts appended
 * to their sources.
 */
#include "frame_errors.h"

#include <iostream>

namespace dialogs {

namespace {

ErrorReporter& Reporter() {
  static ErrorReporter reporter;
  return reporter;
}

}  // namespace

void SetErrorReporter(ErrorReporter pReporter) { Reporter() = std::move(pReporter); }

void Report(const com::ComError& pError, const std::string& pSource, const std::string& pCaption,
            bool pShow) noexcept {
  // Whatever the reporter throws is swallowed here, since an exception leaving a noexcept function
  // would end the program.
  try {
    if (const ErrorReporter& reporter = Reporter()) return reporter(pError, pSource, pCaption, pShow);
    std::cerr << "Error " << pError.number() << ": " << pError.description() << " (" << pSource << ")\n";
  } catch (...) {
  }
}

std::string Location(const std::string& pWindow, const std::string& pRoutine) {
  return " " + pWindow + "." + pRoutine + "() ";
}

}  // namespace dialogs
