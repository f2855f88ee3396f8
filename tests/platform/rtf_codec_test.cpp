/*
 * Pins the writer's output as exact strings, runs a sample document through writer and reader, and
 * feeds the reader RTF from another writer, broken RTF and text that is not RTF. Tests of
 * formatting compare whole runs, while tests of characters and recovery compare only the
 * paragraphs' texts. Expected formats of RTF input build on ReadDefault(), whereas input that is
 * not RTF must give a plain CharFormat{}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "rtf_sample.h"
#include "testkit.h"

namespace {

using rtf::Alignment;
using rtf::CharFormat;
using rtf::RichText;
using rtf::RtfReader;
using rtf::RtfWriter;

// The format of text the reader meets before any formatting word: 12 pt, no font table entry.
CharFormat ReadDefault() { return rtf_sample::Format("", 24); }

// One string per paragraph, with the runs joined and their formats ignored, so a check on it
// proves the text and the paragraph breaks but no formatting.
std::vector<std::string> Texts(const RichText& text) {
  std::vector<std::string> texts;
  for (const rtf::Paragraph& paragraph : text.paragraphs) texts.push_back(paragraph.text());
  return texts;
}

TEST(RtfWriter, WritesTheSubsetWithOnlyTheChangesOfFormat) {
  // Sizes are in half points, so 21 is 10.5 pt. Colours keep red in the low byte, so 0x0000FF
  // becomes \red255\green0\blue0.
  CharFormat boldRed = rtf_sample::Format("Arial", 21);
  boldRed.bold = true;
  boldRed.colour = 0x0000FF;
  RichText text;
  text.paragraphs.push_back({Alignment::Centre, {{"Hi", boldRed}}});
  text.paragraphs.push_back({Alignment::Right, {{"a{b}\\c (1)", {}}}});
  // Entry 0 of both tables stands for the default, so Arial is \f1 and red is \cf1. \pard resets
  // only paragraph properties, which is why the second paragraph has to turn font, size, bold and
  // colour back itself. \par separates paragraphs and does not follow the last one.
  EXPECT_EQ(RtfWriter::Write(text),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil;}{\\f1\\fnil Arial;}}"
            "{\\colortbl;\\red255\\green0\\blue0;}\n"
            "\\pard\\qc\\f1\\fs21\\b\\cf1 Hi\\par\n"
            "\\pard\\qr\\f0\\fs24\\b0\\cf0 a\\{b\\}\\\\c (1)}");
}

TEST(RtfWriter, WritesCharactersByCodePageOrUnicode) {
  struct Case {
    const char* utf8;
    const char* rtf;
  };
  const Case cases[] = {
      {"\xC3\xB1", "\\'f1"},                        // ñ in the code page
      {"\xE2\x82\xAC", "\\'80"},                    // € in the code page's high controls
      {"\xCE\xA9", "\\u937?"},                      // Ω beyond it
      {"\xEF\xBF\xBD", "\\u-3?"},                   // above U+7FFF: signed 16 bits
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // beyond the BMP: a surrogate pair
      {"\xFF", "\\u-3?"},                           // malformed UTF-8
      {"a\tb\nc", " a\\tab b\\line c"},
      {"x\x01y", " xy"},  // control characters are left out
  };
  for (const Case& c : cases) {
    RichText text;
    text.paragraphs.push_back({Alignment::Left, {{c.utf8, {}}}});
    const std::string written = RtfWriter::Write(text);
    // Plain text needs the space that ends the control word \ql, while a backslash ends it by
    // itself, hence the leading space in only some cases. The closing brace in the search makes
    // extra output after the text fail too.
    EXPECT_NE(written.find(std::string("\\pard\\ql") + c.rtf + "}"), std::string::npos)
        << c.rtf << " in " << written;
  }
}

TEST(RtfCodec, RoundTripKeepsBytesAndRuns) {
  const RichText sample = rtf_sample::Document();
  // The sample's last paragraph starts with "-1", which would be read as the number of the control
  // word before it if the writer left out the space between them.
  const std::string written = RtfWriter::Write(sample);
  const RichText read = RtfReader::Read(written);
  EXPECT_EQ(read, sample);
  // Writing what was read must give the same bytes, so repeated loading and saving does not change
  // a document.
  EXPECT_EQ(RtfWriter::Write(read), written);
  EXPECT_EQ(RtfWriter::Write(sample), written);
}

TEST(RtfCodec, UnformattedRunsWriteAsTheReadersDefaults) {
  RichText text;
  text.paragraphs.push_back({Alignment::Left, {{"plain", {}}}});
  const std::string written = RtfWriter::Write(text);
  const RichText read = RtfReader::Read(written);
  ASSERT_EQ(read.paragraphs.size(), 1u);
  EXPECT_EQ(read.paragraphs[0].runs, (std::vector<rtf::TextRun>{{"plain", ReadDefault()}}));
  EXPECT_EQ(RtfWriter::Write(read), written);
  // A text without paragraphs is written like one with a single empty paragraph.
  EXPECT_EQ(RtfWriter::Write({}), RtfWriter::Write({{rtf::Paragraph{}}}));
}

TEST(RtfReader, ReadsWhatAnotherWriterProduced) {
  const RichText read = RtfReader::Read(testkit::ReadAll(testkit::Fixture("rtf/other_writer.rtf")));
  EXPECT_EQ(Texts(read),
            (std::vector<std::string>{"Plain bold and red, green.", "Price: 5\xE2\x82\xAC and \xCE\xA9mega x",
                                      "Item link", ""}));
  // 22 half points, or 11 pt. The other expected formats start from this one, so each differs only
  // in what its words add.
  const CharFormat calibri = rtf_sample::Format("Calibri", 22);
  CharFormat bold = calibri;
  bold.bold = true;
  CharFormat red = calibri;
  red.colour = 0x0000FF;
  CharFormat green = calibri;
  // Red is the low byte, so 0x008000 is a green of 128.
  green.colour = 0x008000;
  green.italic = true;
  EXPECT_EQ(read.paragraphs[0].alignment, Alignment::Centre);
  EXPECT_EQ(read.paragraphs[0].runs, (std::vector<rtf::TextRun>{{"Plain ", calibri},
                                                                {"bold", bold},
                                                                {" and ", calibri},
                                                                {"red", red},
                                                                {", ", calibri},
                                                                {"green", green},
                                                                {".", calibri}}));
  EXPECT_EQ(read.paragraphs[1].alignment, Alignment::Left);
  EXPECT_EQ(read.paragraphs[1].runs.front().format, rtf_sample::Format("Times New Roman", 24));
  EXPECT_TRUE(read.paragraphs[1].runs.back().format.underline);
}

TEST(RtfReader, ReadsFormattingWordsAndGroups) {
  const RichText read = RtfReader::Read(
      "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}a{\\b\\cf1 b{\\i c}}d\\b1 e\\b0\\uldb f\\ul0 "
      "g\\strike h\\plain i}");
  CharFormat bold = ReadDefault();
  bold.bold = true;
  bold.colour = 0xFF0000;
  CharFormat boldItalic = bold;
  boldItalic.italic = true;
  CharFormat underline = ReadDefault();
  underline.underline = true;
  CharFormat strike = ReadDefault();
  strike.strike = true;
  CharFormat plainBold = ReadDefault();
  plainBold.bold = true;
  ASSERT_EQ(read.paragraphs.size(), 1u);
  EXPECT_EQ(read.paragraphs[0].runs, (std::vector<rtf::TextRun>{{"a", ReadDefault()},
                                                                {"b", bold},
                                                                {"c", boldItalic},
                                                                {"d", ReadDefault()},
                                                                {"e", plainBold},
                                                                {"f", underline},
                                                                {"g", ReadDefault()},
                                                                {"h", strike},
                                                                {"i", ReadDefault()}}));
}

TEST(RtfReader, KeepsEverythingReadFromBrokenText) {
  // Ten thousand open groups check that nesting depth neither exhausts the stack nor loses the
  // text inside.
  const std::string deep(10000, '{');
  const std::string closes(10000, '}');
  struct Case {
    std::string input;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"{\\rtf1 Hello \\b wor", {"Hello wor"}},
      {"{\\rtf1 one\\par two\\'e", {"one", "two"}},
      {"{\\rtf1 abc\\u93", {"abc]"}},
      {"{\\rtf1 abc\\", {"abc"}},
      {"{\\rtf1 {{ab {\\b cd", {"ab cd"}},
      {"{\\rtf1 ab}} cd", {"ab"}},
      {"{\\rtf1 a{\\pict 0102", {"a"}},
      {"{\\rtf1 " + deep + "x", {"x"}},
      {"{\\rtf1 " + deep + "x" + closes + "y}", {"xy"}},
      {"{\\rtf1 " + deep + "{\\*\\generator x" + closes + "}y}", {"y"}},
  };
  for (const Case& c : cases) {
    // The deep inputs run to thousands of braces, so a failure shows just the first 40 characters.
    EXPECT_EQ(Texts(RtfReader::Read(c.input)), c.texts) << c.input.substr(0, 40);
  }
}

TEST(RtfReader, ReadsCharactersOfEveryForm) {
  struct Case {
    const char* input;
    const char* text;
  };
  const Case cases[] = {
      {"{\\rtf1 \\'f1\\'80\\'93}", "\xC3\xB1\xE2\x82\xAC\xE2\x80\x9C"},
      {"{\\rtf1 \\u8364?}", "\xE2\x82\xAC"},
      {"{\\rtf1\\uc2\\u8364 ab c}", "\xE2\x82\xAC c"},
      {"{\\rtf1\\uc0\\u937 x}", "\xCE\xA9x"},
      {"{\\rtf1 {\\uc3\\u937}ab}",
       "\xCE\xA9"
       "ab"},
      {"{\\rtf1 \\u937\\'3fz}", "\xCE\xA9z"},
      {"{\\rtf1 \\u-3?}", "\xEF\xBF\xBD"},
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
      {"{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBDx"},
      {"{\\rtf1 a\\tab b\\cell c\\line d\\~e\\emdash}",
       "a\tb\tc\nd\xC2\xA0"
       "e\xE2\x80\x94"},
      {"{\\rtf1 \\\\\\{\\}}", "\\{}"},
      {"{\\rtf1 a\\bin2 {}b}", "ab"},
      {"{\\rtf1 \\viewkind4\\lang1033\\nouicompat\\unknown-12 x}", "x"},
      {"{\\rtf1 a{\\*\\unknown {b}}{\\stylesheet{c}}{\\info{\\title d}}e}", "ae"},
  };
  for (const Case& c : cases) {
    // The expected list has one entry, so a stray paragraph break fails as well as a wrong
    // character.
    EXPECT_EQ(Texts(RtfReader::Read(c.input)), std::vector<std::string>{c.text}) << c.input;
  }
}

TEST(RtfReader, ReadsOtherTextAsPlainLines) {
  struct Case {
    const char* input;
    std::vector<std::string> texts;
  };
  // "{rtf1" lacks the backslash and so stays as literal text, braces included. \r\n is one break,
  // a break at the end opens an empty last paragraph, and empty input still gives one paragraph.
  const Case cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb\n", {"a", "", "b", ""}},
      {"", {""}},
      {"{rtf1 \\b x}", {"{rtf1 \\b x}"}},
      {"caf\xC3\xA9\tbar", {"caf\xC3\xA9\tbar"}},
  };
  for (const Case& c : cases) {
    const RichText read = RtfReader::Read(c.input);
    EXPECT_EQ(Texts(read), c.texts) << c.input;
    for (const rtf::Paragraph& paragraph : read.paragraphs) {
      // A paragraph without runs passes, as there is no format to compare.
      for (const rtf::TextRun& run : paragraph.runs) EXPECT_EQ(run.format, CharFormat{});
    }
  }
}

}  // namespace
