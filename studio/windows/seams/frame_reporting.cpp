// The dialogs of the program report their errors through the program's central error reporter
// and show their boxes through the program's user-interface services.
#include "General.h"
#include "dialog_ui.h"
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

const bool kUiServicesInPlace = [] {
  dialogs::SetUiServicesSource([] { return VireoStudio::General::CurrentServices().ui; });
  return true;
}();

}  // namespace
