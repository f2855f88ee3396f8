/*
 * Checks a script with the engine and, when services are given, shows the outcome in a box.
 * CheckSyntax relies on EvalCode for both the result and the failure text.
 */
#include "script_commands.h"

#include "General.h"
#include "script/script_engine.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

const char* const kScriptOk = "Script Ok!";

// A failure of the engine itself, reported as a check that did not pass.
constexpr long kEngineFailure = 5000;

}  // namespace

bool EvalCode(script::ScriptEngine& pEngine, std::string_view pScript, std::string& pMessage) noexcept {
  try {
    const script::ScriptError error = script::CheckScript(pEngine, pScript);
    // The error is already held in a local, so the engine can be cleared for its next check before
    // the result is looked at.
    pEngine.ClearError();
    if (error.Number == 0) return true;
    pMessage = script::ScriptErrorMessage(error);
  } catch (...) {
    pEngine.ClearError();
    pMessage = script::ScriptErrorMessage({kEngineFailure, "The script engine failed", 0, 0, "", "EvalCode"});
  }
  return false;
}

bool CheckSyntax(ui::UiServices* pServices, script::ScriptEngine& pEngine, std::string_view pScript,
                 const CheckSyntaxTexts& pTexts) {
  std::string message;
  const bool passed = EvalCode(pEngine, pScript, message);
  // The check has run by now, so a caller without services still gets a real result.
  if (pServices == nullptr) return passed;
  if (passed)
    pServices->Inform(pTexts.okTitle, General::LanguageText("CommonControls", "MsgScriptOk", kScriptOk),
                      ui::Icon::Information);
  else
    pServices->Inform(pTexts.errorTitle, pTexts.msgCodeEvalError + "\r" + message, ui::Icon::Information);
  return passed;
}

}  // namespace VireoStudio
