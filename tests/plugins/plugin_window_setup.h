#pragma once

#include "config_folder.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "qt_app.h"
#include "ui/ui_services.h"

namespace plugintest {

// What a plug-in window test starts with: the one application, a config folder made ready, no
// closing fade, and message boxes answered by `pUi`.
inline void SetUpPluginWindows(ui::UiServices& pUi) {
  studio_test::App();
  prefs::PrepareConfigFolder();
  dialogs::FrameDialog::SetCloseSpeed(0);
  dialogs::SetUiServicesSource([&pUi] { return &pUi; });
}

}  // namespace plugintest
