#pragma once

#include <string>
#include <string_view>

namespace script {
class ScriptEngine;
}

namespace ui {
class UiServices;
}

// What the three script dialogs (the condition editor, the dispatcher-condition editor and the
// expanded script editor) share of their script box, apart from the box itself: the syntax check
// of the script and the check command with its messages.
namespace VireoStudio {

// The syntax check of a script box: `pEngine` (the dialog's own, kept for its life) takes the
// `RevuVeziz` stub and `pScript`. True when the script compiles; otherwise false with
// `pMessage` set to the error's seven lines. Never throws: a failure of the engine itself is a
// failed check too.
bool EvalCode(script::ScriptEngine& pEngine, std::string_view pScript, std::string& pMessage) noexcept;

// The texts of the check command's two boxes.
struct CheckSyntaxTexts {
  // The title of the "Script Ok!" box: the dialog's caption, or the application's title.
  std::string okTitle;
  // The title of the failure box: the dialog's caption.
  std::string errorTitle{};
  // The dialog's text of "msgCodeEvalError", the failure box's first line.
  std::string msgCodeEvalError{};
};

// The check command: `EvalCode` on `pScript`, then an information box: "Script Ok!" titled
// `okTitle`, or the "msgCodeEvalError" text, a carriage return (CR alone) and the error's lines
// titled `errorTitle`. Without services no box is shown. Answers the check's result.
bool CheckSyntax(ui::UiServices* pServices, script::ScriptEngine& pEngine, std::string_view pScript,
                 const CheckSyntaxTexts& pTexts);

}  // namespace VireoStudio
