#pragma once

#include "../studio_home.h"
#include "frame_dialog.h"
#include "qt_app.h"
#include "testkit.h"

namespace studio_test {

// A home for a dialog on the frame: the shipped English texts and no closing fade.
class FrameHome : public StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    App();
    UseLanguage("English", testkit::DataPath("languages"));
    dialogs::FrameDialog::SetCloseSpeed(0);
  }
  void TearDown() override {
    dialogs::FrameDialog::SetCloseSpeed(250);
    StudioHome::TearDown();
  }
};

}  // namespace studio_test
