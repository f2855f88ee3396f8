/*
 * Drives the INI functions against real files in a temporary folder. Values are stored with
 * WriteIniValue, read back with ReadIni and looked up with FindValue, while the raw bytes of the
 * file are compared where its exact layout matters. Between them the tests cover texts that clash
 * with the INI syntax, a hand-written file changed in one entry, and several threads writing to
 * one path.
 */
#include "ini/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "testkit.h"

namespace {

TEST(IniFile, AwkwardTextsSurviveAsSectionKeyAndValue) {
  // The NUL text needs its explicit length of 9, since a plain literal would end after "zero".
  const std::vector<std::string> texts = {
      "plain",
      "",
      "  blanks at both ends\t",
      "\"quoted\" start",
      "a=b=c",
      "[bracket] and ]",
      "; not a comment",
      "line one\nline two\r\nthree",
      std::string("zero\0byte", 9),
      "back\\slash \\n not a break",
      "Grüße, ñandú, 日本語",
      std::string(10000, 'L') + "end",
  };
  testkit::TempDir dir;
  const std::string path = dir.file("awkward.ini");
  for (const std::string& text : texts) {
    ini::WriteIniValue(path, text, text, text);
    // The index comes from the address of the element, so the loop must bind by reference: "plain"
    // goes under k0 and the long text under k11.
    ini::WriteIniValue(path, "values", "k" + std::to_string(&text - texts.data()), text);
  }
  const std::vector<ini::IniSection> read = ini::ReadIni(path);
  for (const std::string& text : texts) {
    // FindValue gives an optional, so for the empty text a lost entry (nullopt) still differs from
    // a stored "".
    EXPECT_EQ(ini::FindValue(read, text, text), text) << text.substr(0, 40);
    EXPECT_EQ(ini::FindValue(read, "values", "k" + std::to_string(&text - texts.data())), text)
        << text.substr(0, 40);
  }
  // Parsing and formatting what the writer produced must give the same bytes, so repeated rewrites
  // cannot drift.
  EXPECT_EQ(ini::FormatIni(ini::ParseIni(testkit::ReadAll(path))), testkit::ReadAll(path));
}

TEST(IniFile, AHandWrittenFileIsReadAndKeptOnRewrite) {
  testkit::TempDir dir;
  const std::string path = dir.file("hand.ini");
  const std::string written =
      "; written by hand\r\n"
      "top=before any section\r\n"
      "[Install]\r\n"
      "  Company = Vireo Works  \r\n"
      "Quoted=\"  kept blanks \"\r\n"
      "# another comment\r\n"
      "not an entry\r\n"
      "[Other]\r\n"
      "Company=elsewhere\r\n";
  testkit::WriteAll(path, written);
  const std::vector<ini::IniSection> read = ini::ReadIni(path);
  // Section and key match without regard to case, and blanks around an unquoted value are dropped;
  // quotes keep them.
  EXPECT_EQ(ini::FindValue(read, "install", "COMPANY"), "Vireo Works");
  EXPECT_EQ(ini::FindValue(read, "Install", "Quoted"), "  kept blanks ");
  EXPECT_EQ(ini::FindValue(read, "Other", "Company"), "elsewhere");
  EXPECT_EQ(ini::FindValue(read, "Install", "Missing"), std::nullopt);
  EXPECT_EQ(ini::FindValue(read, "Missing", "Company"), std::nullopt);

  // The entry keeps the spelling it had; the other lines stay as they were.
  ini::WriteIniValue(path, "INSTALL", "company", "New");
  // The rewrite ends lines with \n alone and drops the blanks around the changed entry; the key of
  // the same name in [Other] is untouched.
  EXPECT_EQ(testkit::ReadAll(path),
            "; written by hand\n"
            "top=before any section\n"
            "[Install]\n"
            "Company=New\n"
            "Quoted=\"  kept blanks \"\n"
            "# another comment\n"
            "not an entry\n"
            "[Other]\n"
            "Company=elsewhere\n");
}

// Writers 0 and 2 share section writer0, 1 and 3 share writer1. All 4 * 40 = 160 keys differ, so
// an update that overwrote another thread's would show as a missing entry.
TEST(IniFile, WritersAtTheSameTimeLoseNoEntry) {
  testkit::TempDir dir;
  const std::string path = dir.file("shared.ini");
  constexpr int kWriters = 4;
  constexpr int kEntries = 40;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // The writer number is captured by value because the loop changes it; path is captured by
    // reference and outlives the threads, which are joined below.
    writers.emplace_back([&, w] {
      for (int e = 0; e < kEntries; ++e)
        ini::WriteIniValue(path, "writer" + std::to_string(w % 2),
                           std::to_string(w) + "." + std::to_string(e), "value " + std::to_string(e));
    });
  }
  for (std::thread& writer : writers) writer.join();
  const std::vector<ini::IniSection> read = ini::ReadIni(path);
  for (int w = 0; w < kWriters; ++w)
    for (int e = 0; e < kEntries; ++e)
      EXPECT_EQ(
          ini::FindValue(read, "writer" + std::to_string(w % 2), std::to_string(w) + "." + std::to_string(e)),
          "value " + std::to_string(e));
}

}  // namespace
