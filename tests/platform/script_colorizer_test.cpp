/*
 * Colours scripts and reads the RTF back through the RTF reader, so the checks compare plain text
 * and run colours instead of markup. One test holds that characters and output bytes stay the
 * same, the other how a line is cut into coloured runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtf/rtf_reader.h"
#include "script/ScriptColorizer.h"

namespace {

// The text the coloured RTF holds, its paragraphs joined by `lineBreak`.
std::string ReadBack(const std::string& rtfText, const std::string& lineBreak) {
  const rtf::RichText text = rtf::RtfReader::Read(rtfText);
  std::string plain;
  // The break goes between paragraphs only, so a script that ends in a line break matches only if
  // the RTF has an empty last paragraph.
  for (size_t i = 0; i < text.paragraphs.size(); ++i)
    plain += (i ? lineBreak : "") + text.paragraphs[i].text();
  return plain;
}

// The colours of the runs of the one paragraph of `rtfText`, with their texts.
std::vector<std::pair<std::string, int>> Runs(const std::string& rtfText) {
  std::vector<std::pair<std::string, int>> runs;
  const rtf::RichText text = rtf::RtfReader::Read(rtfText);
  // A run without a colour of its own is listed as -1, which keeps it apart from a run coloured 0.
  for (const rtf::TextRun& run : text.paragraphs.at(0).runs)
    runs.emplace_back(run.text, run.format.colour.value_or(-1));
  return runs;
}

TEST(ScriptColorizer, KeepsEveryCharacterAndGivesTheSameBytesTwice) {
  const ScriptColorizer colorizer;
  const char* const scripts[] = {
      "",
      "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function",
      "Function EvalCondition\r\nIf RevuVeziz(\"A\") = \"x\" OR cLng(RevuVeziz(\"B\")) > cLng(\"5\") Then\r\n"
      "\tEvalCondition=TRUE\r\nElse\r\n\tEvalCondition=FALSE\r\nEnd If\r\nEnd Function\r\n",
      "x = \"unterminated\r\n' comment {with} \\braces\r\nz = 1 + _\r\n  &H1F ? #1/2/2003# \xC3\xB1\r\n\r\n",
  };
  for (const char* script : scripts) {
    const std::string coloured = colorizer.Colorize(script);
    EXPECT_EQ(ReadBack(coloured, "\r\n"), script);
    // A new colorizer must agree with the one that has already coloured the earlier scripts, so no
    // state may carry over between calls.
    EXPECT_EQ(ScriptColorizer().Colorize(script), coloured);
  }
  // Every form of line break is one paragraph end, so caret positions stay where they were.
  EXPECT_EQ(ReadBack(colorizer.Colorize("a\nb\rc\r\nd"), "|"), "a|b|c|d");
}

TEST(ScriptColorizer, ColoursKeywordsStringsNumbersAndComments) {
  // Neighbouring uncoloured pieces form one run, as " x = " shows, while the quotes belong to the
  // string's run and the apostrophe to the comment's.
  EXPECT_EQ(Runs(ScriptColorizer().Colorize("If x = \"a\" Then y = 12 ' note")),
            (std::vector<std::pair<std::string, int>>{{"If", 0xA00000},
                                                      {" x = ", -1},
                                                      {"\"a\"", 0x1515A3},
                                                      {" ", -1},
                                                      {"Then", 0xA00000},
                                                      {" y = ", -1},
                                                      {"12", 0x800080},
                                                      {" ", -1},
                                                      {"' note", 0x008000}}));
}

}  // namespace
