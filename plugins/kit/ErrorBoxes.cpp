/*
 * Turns an exception from a window's event handler into log entries and a box, so that it does not
 * travel on into Qt's event loop.
 */
#include "kit/ErrorBoxes.h"

#include "com/location.h"
#include "dialog_ui.h"
#include "frame_errors.h"
#include "kit/General.h"
#include "kit/PluginState.h"

namespace kit {

// Being noexcept, this needs a `pBody` that throws nothing but types derived from std::exception.
void ShowingErrors(const PluginState& pState, const std::string& pLocation, const std::string& pTitle,
                   const std::function<void()>& pBody, const std::string& pLoggedTitle) noexcept {
  try {
    pBody();
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    General::ErrorBoxServices services;
    services.ui = dialogs::CurrentUiServices();
    // Without a logged title both captions are `pTitle`, and log and box agree.
    services.editorCaption = pLoggedTitle.empty() ? pTitle : pLoggedTitle;
    services.logsEditorCaption = !pLoggedTitle.empty();
    services.applicationTitle = pTitle;
    services.logErrorPath = pState.strLogErrorPath;
    std::string extra;
    std::string title = pTitle;
    dialogs::Skipping([&] {
      General::ShowErrorBox(services, error.description(), error.source() + pLocation, error, extra, title,
                            true);
    });
  }
}

}  // namespace kit
