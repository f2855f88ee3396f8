#pragma once

#include "../services_home.h"
#include "frame_dialog.h"
#include "qt_app.h"
#include "testkit.h"

namespace studio_test {

// A home for the repository dialogs: the shipped English texts and no closing fade, without the
// application object: each test makes the synchronisation object its dialog talks through.
class RepositoryHome : public ServicesHome {
 protected:
  void SetUp() override {
    ServicesHome::SetUp();
    App();
    UseLanguage("English", testkit::DataPath("languages"));
    dialogs::FrameDialog::SetCloseSpeed(0);
  }
  void TearDown() override {
    dialogs::FrameDialog::SetCloseSpeed(250);
    ServicesHome::TearDown();
  }
};

}  // namespace studio_test
