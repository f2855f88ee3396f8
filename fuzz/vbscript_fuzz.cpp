// The VBScript check and the colouring: any text is judged without failing, the same text twice
// gives the same answer, a reported place lies inside the text, and the colouring keeps the
// text's lines.

#include <string>

#include "fuzz_support.h"
#include "rtf/rtf_reader.h"
#include "script/ScriptColorizer.h"
#include "script/script_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view code = fuzz::Text(data, size);
  script::VBScriptEngine engine;
  engine.AddCode(code);
  const script::ScriptError first = engine.Error();
  engine.AddCode(code);
  fuzz::Require(engine.Error() == first, "checking twice gives two answers");
  if (first.Number != 0) {
    fuzz::Require(!first.Description.empty(), "an error without a description");
    fuzz::Require(first.Line >= 1 && first.Line <= script::LineCount(code), "an error line outside the text");
    fuzz::Require(first.Column >= 1, "an error column before the line");
  }
  const std::string coloured = ScriptColorizer().Colorize(code);
  fuzz::Require(ScriptColorizer().Colorize(code) == coloured, "colouring twice gives two texts");
  fuzz::Require(static_cast<long>(rtf::RtfReader::Read(coloured).paragraphs.size()) == script::LineCount(code),
                "colouring changes the lines");
  return 0;
}
