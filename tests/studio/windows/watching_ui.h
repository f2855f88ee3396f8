#pragma once

#include <functional>

#include "ui/recording_ui_services.h"

namespace studio_test {

// The recording UI services that run `onMessage` as each box comes up, while it is open, so that
// a test sees the window behind the box as the user does.
struct WatchingUiServices : ui::RecordingUiServices {
  std::function<void()> onMessage;
  ui::Answer ShowMessage(const ui::Message& message) override {
    if (onMessage) onMessage();
    return RecordingUiServices::ShowMessage(message);
  }
};

}  // namespace studio_test
