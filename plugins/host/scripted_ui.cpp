/*
 * Answers a plug-in's message boxes and file choices from two lists filled at construction, in
 * place of a user. Each override leaves the choice itself to the recording base class and adds the
 * reporting around it. Two optional streams take the reports: the trace gets every box and file
 * choice, the notes only the boxes that found the answer list empty.
 */
#include "scripted_ui.h"

namespace pluginhost {

namespace {

ui::Answer AnswerOf(const std::string& text) {
  if (text == "yes") return ui::Answer::Yes;
  if (text == "no") return ui::Answer::No;
  if (text == "cancel") return ui::Answer::Cancel;
  // Any text other than the three above becomes OK. The match is case-sensitive, so "Yes" gives OK
  // too.
  return ui::Answer::Ok;
}

const char* TextOf(ui::Answer answer) {
  switch (answer) {
    case ui::Answer::Yes:
      return "yes";
    case ui::Answer::No:
      return "no";
    case ui::Answer::Cancel:
      return "cancel";
    case ui::Answer::Ok:
      break;
  }
  return "ok";
}

// The answer of a box nobody answered: the one that goes no further.
ui::Answer Unanswered(ui::Buttons buttons) {
  if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
  return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
}

}  // namespace

ScriptedUiServices::ScriptedUiServices(const std::vector<std::string>& pAnswers,
                                       const std::vector<std::string>& pFiles, std::ostream* trace,
                                       std::ostream* notes)
    : trace_(trace), notes_(notes) {
  for (const std::string& answer : pAnswers) answers.push_back(AnswerOf(answer));
  files.assign(pFiles.begin(), pFiles.end());
}

ui::Answer ScriptedUiServices::ShowMessage(const ui::Message& message) {
  const bool unanswered = answers.empty();
  // The default is queued before the base call, which draws from this list. The flag above is
  // taken first because the push leaves the list non-empty.
  if (unanswered) answers.push_back(Unanswered(message.buttons));
  const ui::Answer answer = RecordingUiServices::ShowMessage(message);
  if (unanswered && notes_)
    *notes_ << "vireo-plugin-host: no --answer for the box \"" << message.caption << ": " << message.text
            << "\"; it takes its default answer, " << TextOf(answer) << std::endl;
  if (trace_)
    *trace_ << "Box(" << message.caption << ": " << message.text << ") = " << TextOf(answer) << std::endl;
  return answer;
}

std::optional<std::string> ScriptedUiServices::ChooseOpenFile(const ui::FileChoice& choice) {
  return traced("OpenFile", RecordingUiServices::ChooseOpenFile(choice));
}

std::optional<std::string> ScriptedUiServices::ChooseSaveFile(const ui::FileChoice& choice) {
  return traced("SaveFile", RecordingUiServices::ChooseSaveFile(choice));
}

std::optional<std::string> ScriptedUiServices::traced(const char* kind,
                                                      std::optional<std::string> path) const {
  // The placeholder goes to the trace only; for a cancelled choice the caller still gets an empty
  // optional.
  if (trace_) *trace_ << kind << "() = " << path.value_or("(cancelled)") << std::endl;
  return path;
}

}  // namespace pluginhost
