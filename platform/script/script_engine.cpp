/*
 * Checks script code and describes the first fault the parser reports as a number, a text and a
 * place. The parser gives a byte offset, which is turned here into line, column and line text. The
 * line helpers all step over breaks through `AfterBreak`, so their line numbers agree. The
 * remaining functions build the check of a script box, its failure message and the macro text.
 */
#include "script_engine.h"

#include "vbs_errors.h"
#include "vbs_parser.h"

namespace script {

// The `extern` declaration in the header gives this constant external linkage; a const at
// namespace scope would otherwise be private to its source file.
const std::string_view kRevuVezizStub = "Function RevuVeziz(AtrId):RevuVeziz=\"\":End Function";

namespace {

constexpr std::string_view kCompileSource = "VBScript compilation error";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The offset after the line break at `offset` (CR LF counts as one break).
size_t AfterBreak(std::string_view code, size_t offset) {
  // `offset` must stand on a CR or LF. The length is tested before the next byte is read, so a CR
  // at the very end is a break of one.
  return offset + ((code[offset] == '\r' && offset + 1 < code.size() && code[offset + 1] == '\n') ? 2 : 1);
}

// Fills the place of the byte at `offset`: its line, its column in characters from the line
// start, and the text of that line.
void Locate(std::string_view code, size_t offset, ScriptError& error) {
  long line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset && i < code.size(); ++i) {
    if (!IsLineEnd(code[i])) continue;
    i = AfterBreak(code, i) - 1;
    ++line;
    lineStart = i + 1;
  }
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter moves the column by
  // one.
  long column = 1;
  for (size_t i = lineStart; i < offset && i < code.size(); ++i)
    if ((static_cast<unsigned char>(code[i]) & 0xC0) != 0x80) ++column;
  error.Line = line;
  error.Column = column;
  error.Text = std::string(LineOfCode(code, line));
}

}  // namespace

void VBScriptEngine::AddCode(std::string_view code) {
  // Cleared first, so code without a fault leaves `Number` at 0.
  error_ = {};
  const std::optional<VbsFault> fault = VbsParser::Check(code);
  if (!fault) return;
  error_.Number = fault->number;
  error_.Description = std::string(VbsErrorDescription(fault->number));
  error_.Source = std::string(kCompileSource);
  Locate(code, fault->offset, error_);
}

std::string_view LineOfCode(std::string_view code, long line) {
  size_t start = 0;
  for (long at = 1; at < line; ++at) {
    while (start < code.size() && !IsLineEnd(code[start])) ++start;
    // The code ended before the wanted line began.
    if (start >= code.size()) return {};
    start = AfterBreak(code, start);
  }
  if (line < 1) return {};
  size_t end = start;
  while (end < code.size() && !IsLineEnd(code[end])) ++end;
  return code.substr(start, end - start);
}

// A break at the end opens one more, empty line: "a\r\nb\n" has three.
long LineCount(std::string_view code) {
  long lines = 1;
  for (size_t i = 0; i < code.size(); ++i)
    if (IsLineEnd(code[i])) i = AfterBreak(code, i) - 1, ++lines;
  return lines;
}

ScriptError CheckScript(ScriptEngine& engine, std::string_view script) {
  engine.ClearError();
  engine.AddCode(kRevuVezizStub);
  // The engine's error now describes the script, replacing what the stub gave.
  engine.AddCode(script);
  return engine.Error();
}

std::string ScriptErrorMessage(const ScriptError& error) {
  const std::string crlf = "\r\n";
  return "Error." + crlf + "Number: " + std::to_string(error.Number) + crlf + "Desc: " + error.Description +
         crlf + "Column: " + std::to_string(error.Column) + crlf + "Line: " + std::to_string(error.Line) +
         crlf + "Text: " + error.Text + crlf + "Source: " + error.Source;
}

std::string RevuVezizMacro(std::string_view pAtrId) {
  const size_t first = pAtrId.find_first_not_of(' ');
  // An id of blanks only is treated as empty; the length below needs a non-blank character to
  // exist.
  if (first == std::string_view::npos) return " RevuVeziz(\"\") ";
  const std::string_view id = pAtrId.substr(first, pAtrId.find_last_not_of(' ') - first + 1);
  return " RevuVeziz(\"" + std::string(id) + "\") ";
}

}  // namespace script
