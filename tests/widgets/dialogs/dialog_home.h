#pragma once

#include "../widgets_home.h"
#include "cCustomize.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "ui/recording_ui_services.h"

namespace widgets_test {

// The shipped settings in English, no closing fade, and the boxes of the dialogs answered by a
// recording set.
class DialogHome : public ShippedSettings {
 protected:
  void SetUp() override {
    ShippedSettings::SetUp();
    cCustomize().SetCurrentLanguage("English");
    dialogs::FrameDialog::SetCloseSpeed(0);
    dialogs::SetUiServicesSource([this] { return &ui; });
  }
  void TearDown() override {
    dialogs::SetUiServicesSource({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  ui::RecordingUiServices ui;
};

}  // namespace widgets_test
