#pragma once

#include "../services_home.h"
#include "frame_dialog.h"
#include "qt_app.h"
#include "testkit.h"

namespace studio_test {

// A home for the repository dialogs: the shipped English texts and no closing fade, without the
// application object, whose stand-in of the synchronisation object shares its name with the
// repository client's.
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
