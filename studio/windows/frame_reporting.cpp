// The dialogs of the program report their errors through the program's central error reporter.
#include "General.h"
#include "frame_errors.h"

namespace {

const bool kReporterInPlace = [] {
  dialogs::SetErrorReporter(
      [](const com::ComError& error, const std::string& source, const std::string& caption, bool show) {
        std::string extra;
        std::string title = caption;
        VireoStudio::General::ReportError(error.description(), source, error, extra, title, show);
      });
  return true;
}();

}  // namespace
