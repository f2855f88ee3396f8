#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../studio/windows/qt_app.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "fake_wizard.h"
#include "frame_dialog.h"
#include "frame_errors.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace styler_test {

// A config folder whose current language is English, the wizard's shipped language files, no
// closing fade, recording user-interface services and a reporter that keeps what the dialogs
// pass on to the log.
class DialogHome : public testing::Test {
 protected:
  void SetUp() override {
    studio_test::App();
    prefs::PrepareConfigFolder();
    cCustomize().SetCurrentLanguage("English");
    wizard.languagesPath = WIZARD_LANGUAGES;
    dialogs::FrameDialog::SetCloseSpeed(0);
    dialogs::SetErrorReporter([this](const com::ComError&, const std::string& source, const std::string&,
                                     bool) { logged.push_back(source); });
  }
  void TearDown() override {
    dialogs::SetErrorReporter({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  // The dialog as the wizard's toolbar opens it, shown without its own modal loop.
  template <class Dialog, class... Inputs>
  std::unique_ptr<Dialog> Open(const std::string& mode, Inputs&&... inputs) {
    auto dialog = std::make_unique<Dialog>(wizard, &ui, mode, std::forward<Inputs>(inputs)...);
    dialog->show();
    return dialog;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  FakeWizard wizard;
  std::vector<std::string> logged;
};

}  // namespace styler_test
