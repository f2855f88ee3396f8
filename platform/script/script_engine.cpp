#include "script_engine.h"

#include "vbs_errors.h"
#include "vbs_parser.h"

namespace script {

const std::string_view kRevuVezizStub = "Function RevuVeziz(AtrId):RevuVeziz=\"\":End Function";

namespace {

constexpr std::string_view kCompileSource = "VBScript compilation error";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Fills the place of the byte at `offset`: its line (CR LF, CR and LF each end one), its column
// in characters from the line start, and the text of that line.
void Locate(std::string_view code, size_t offset, ScriptError& error) {
  long line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset && i < code.size(); ++i) {
    if (!IsLineEnd(code[i])) continue;
    if (code[i] == '\r' && i + 1 < code.size() && code[i + 1] == '\n') ++i;
    ++line;
    lineStart = i + 1;
  }
  long column = 1;
  for (size_t i = lineStart; i < offset && i < code.size(); ++i)
    if ((static_cast<unsigned char>(code[i]) & 0xC0) != 0x80) ++column;
  size_t lineEnd = lineStart;
  while (lineEnd < code.size() && !IsLineEnd(code[lineEnd])) ++lineEnd;
  error.Line = line;
  error.Column = column;
  error.Text = std::string(code.substr(lineStart, lineEnd - lineStart));
}

}  // namespace

void VBScriptEngine::AddCode(std::string_view code) {
  error_ = {};
  const std::optional<VbsFault> fault = VbsParser::Check(code);
  if (!fault) return;
  error_.Number = fault->number;
  error_.Description = std::string(VbsErrorDescription(fault->number));
  error_.Source = std::string(kCompileSource);
  Locate(code, fault->offset, error_);
}

ScriptError CheckScript(ScriptEngine& engine, std::string_view script) {
  engine.ClearError();
  engine.AddCode(kRevuVezizStub);
  engine.AddCode(script);
  return engine.Error();
}

std::string ScriptErrorMessage(const ScriptError& error) {
  const std::string crlf = "\r\n";
  return "Error." + crlf + "Number: " + std::to_string(error.Number) + crlf + "Desc: " + error.Description +
         crlf + "Column: " + std::to_string(error.Column) + crlf + "Line: " + std::to_string(error.Line) +
         crlf + "Text: " + error.Text + crlf + "Source: " + error.Source;
}

}  // namespace script
