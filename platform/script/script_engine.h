#pragma once

#include <string>
#include <string_view>

// The script engine of the script editors: it takes code, compiles it and describes in `Error`
// what the last code added gave. It compiles only: no statement of the code ever runs, so
// checking a script has no effect beyond the answer.
namespace script {

// What an engine reports about the code it was given last; `Number` is 0 when it compiled.
// `Line` and `Column` count from 1 within that code (a column of 0 means none is known);
// `Text` is the line the error stands on.
struct ScriptError {
  long Number = 0;
  std::string Description;
  long Line = 0;
  long Column = 0;
  std::string Text;
  std::string Source;

  bool operator==(const ScriptError&) const = default;
};

class ScriptEngine {
 public:
  virtual ~ScriptEngine() = default;

  // Compiles `code` on its own and makes `Error` describe the outcome. Never throws.
  virtual void AddCode(std::string_view code) = 0;

  const ScriptError& Error() const { return error_; }
  void ClearError() { error_ = {}; }

 protected:
  ScriptError error_;
};

// The VBScript engine: our own compile-only check.
class VBScriptEngine : public ScriptEngine {
 public:
  void AddCode(std::string_view code) override;
};

// The one line that defines `RevuVeziz(AtrId)` returning an empty text, so that condition
// scripts calling it compile.
extern const std::string_view kRevuVezizStub;

// The macro that reads attribute `pAtrId` in a script: " RevuVeziz(\"" + the id without its
// leading and trailing blanks + "\") ".
std::string RevuVezizMacro(std::string_view pAtrId);

// The check of a script box: with any earlier error cleared, `engine` takes the stub and then
// `script`; the answer is what the script gave. Every check judges only the stub and the script.
ScriptError CheckScript(ScriptEngine& engine, std::string_view script);

// Line `line` (from 1) of `code` without its line break, "" past the end; and how many lines
// `code` has (CR LF, CR and LF each end one; the empty code has one).
std::string_view LineOfCode(std::string_view code, long line);
long LineCount(std::string_view code);

// The failure text of a check: "Error.", "Number: ", "Desc: ", "Column: ", "Line: ", "Text: "
// and "Source: " with the error's values, one per line, joined by CR LF.
std::string ScriptErrorMessage(const ScriptError& error);

}  // namespace script
