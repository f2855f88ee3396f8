#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/recording_ui_services.h"

namespace pluginhost {

// The user-interface services the driver hands a plug-in, its boxes and file choices answered
// from the command line, so that the driver never waits on one: each message box takes the next
// answer of the list; once the list is used up (or when none was given) a box takes its default
// answer, the one that goes no further (OK for a notice, No or Cancel for a question), never a
// Yes nobody gave, and the notes stream is told so. Each file choice, to open or to save, takes
// the next path of its own list and is cancelled once that is used up. Folder, item, text,
// colour and font choices are cancelled. With a trace stream every box and file choice is
// reported there with its answer.
class ScriptedUiServices : public ui::RecordingUiServices {
 public:
  ScriptedUiServices(const std::vector<std::string>& pAnswers, const std::vector<std::string>& pFiles,
                     std::ostream* trace, std::ostream* notes = nullptr);

  ui::Answer ShowMessage(const ui::Message& message) override;
  std::optional<std::string> ChooseOpenFile(const ui::FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const ui::FileChoice& choice) override;

 private:
  // Reports the file choice `kind` and the path it got to the trace.
  std::optional<std::string> traced(const char* kind, std::optional<std::string> path) const;

  std::ostream* trace_;
  std::ostream* notes_;
};

}  // namespace pluginhost
