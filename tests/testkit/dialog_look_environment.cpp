#include <gtest/gtest.h>

#include "dialog_settings.h"
#include "frame_dialog.h"

// A window test program runs its dialogs with the look the program hands to the dialog frame as
// it starts: the language texts and skin of the test settings folder and the closing fade.
namespace {

class DialogLookEnvironment : public testing::Environment {
 public:
  void SetUp() override { dialogs::FrameDialog::SetLook(prefs::DialogLook()); }
};

[[maybe_unused]] const testing::Environment* const kDialogLook =
    testing::AddGlobalTestEnvironment(new DialogLookEnvironment);

}  // namespace
