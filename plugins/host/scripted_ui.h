#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ui/recording_ui_services.h"

namespace pluginhost {

// The user-interface services the driver hands a plug-in when its boxes are answered from the
// command line: each message box takes the next answer of the list; once the list is used up a
// box takes the answer that goes no further (OK for a notice, No or Cancel for a question), never
// a Yes nobody gave. File, folder, item, text, colour and font choices are cancelled. With a
// trace stream every box is reported there with the answer it got.
class ScriptedUiServices : public ui::RecordingUiServices {
 public:
  ScriptedUiServices(const std::vector<std::string>& pAnswers, std::ostream* trace);

  ui::Answer ShowMessage(const ui::Message& message) override;

 private:
  std::ostream* trace_;
};

}  // namespace pluginhost
