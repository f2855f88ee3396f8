#include "trace_control_support.h"

#include <exception>

#include "config_folder.h"
#include "log/ErrorLog.h"
#include "ui/ui_services.h"

namespace replay {

void ShowErrorBox(ui::UiServices* pUi, const com::ComError& pError) {
  if (pUi == nullptr) return;
  pUi->Inform(kTraceCtlTitle, "Error.\r\nDesc: " + pError.description() + "\r\nSource: " + pError.source(),
              ui::Icon::Critical);
}

void AppendToLog(const com::ComError& pError, const std::string& pLocation) noexcept {
  try {
    ErrorLog(prefs::ConfigFolder() + "/" + kTraceCtlTitle + ".Log")
        .Append(pError.number(), pError.source() + pLocation, pError.description());
  } catch (const std::exception&) {
    // Without a config folder the block is lost; the error itself still reaches its caller.
  }
}

}  // namespace replay
