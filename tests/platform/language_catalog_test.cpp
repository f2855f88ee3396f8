/*
 * Checks how a LanguageCatalog loads a language by name from a folder and answers lookups by
 * section and key, with an empty string when there is no text. It also checks the listing of a
 * folder's languages, the texts of the shipped ones, and loading again after a file has changed on
 * disk. ApplyText is tested on top of the catalogue: it hands a text on only if there is one and
 * reports whether that worked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "case_name.h"
#include "lang/LanguageCatalog.h"
#include "testkit.h"

namespace {

struct TextCase {
  const char* section;
  const char* key;
  const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a failing case as
// section/key instead of raw bytes.
void PrintTo(const TextCase& pCase, std::ostream* pOut) { *pOut << pCase.section << "/" << pCase.key; }

class LanguageTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(LanguageTexts, ReadFromTheFile) {
  LanguageCatalog catalog;
  ASSERT_TRUE(catalog.LoadLanguage("Testing", testkit::Fixture("lang")));
  EXPECT_EQ(catalog.GetText(GetParam().section, GetParam().key), GetParam().text);
}

// An empty expectation covers a key without a text as well as an unknown key or section. "main"
// finds nothing where "Main" does, so section names are case-sensitive here, unlike in the INI
// lookups.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageTexts,
                         ::testing::Values(TextCase{"Main", "Title", " Flowquill"},
                                           TextCase{"Other", "Title", "Other title"},
                                           TextCase{"Main", "MsgTwoLines", "first\nsecond\tend"},
                                           TextCase{"Main", "Path", "C:\\Temp\\x \\ y"},
                                           TextCase{"Main", "Empty", ""}, TextCase{"Main", "Repeated", "two"},
                                           TextCase{"Main", "Equals", "a=b"}, TextCase{"Main", "Before", ""},
                                           TextCase{"main", "Title", ""}, TextCase{"Main", "Missing", ""},
                                           TextCase{"Nowhere", "Title", ""}),
                         [](const auto& info) {
                           return testkit::TextsName({info.param.section, info.param.key});
                         });

TEST(LanguageCatalog, MissingFileLoadsNothing) {
  LanguageCatalog catalog;
  ASSERT_TRUE(catalog.LoadLanguage("Testing", testkit::Fixture("lang")));
  // A failed load also drops the texts loaded before it: Title had a text after the first call and
  // is empty after this one.
  EXPECT_FALSE(catalog.LoadLanguage("Klingon", testkit::Fixture("lang")));
  EXPECT_EQ(catalog.GetText("Main", "Title"), "");
}

TEST(LanguageCatalog, ListsLanguageFilesSorted) {
  LanguageCatalog catalog;
  EXPECT_EQ(catalog.ListLanguages(testkit::Fixture("lang"), "|"), "Testing|Upper");
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_EQ(catalog.ListLanguages("/nonexistent/folder", "|"), "");
}

TEST(LanguageCatalog, ShippedLanguagesHoldTheSameKeys) {
  LanguageCatalog catalog;
  EXPECT_EQ(catalog.ListLanguages(testkit::DataPath("languages"), "|"), "English|Spanish");
  // Weekdays count from 1, the other groups from 0, which makes 7 + 4 + 5 + 7 = 23 texts per
  // language. A missing key reads as "", so it fails the comparison too.
  for (const char* lang : {"English", "Spanish"}) {
    ASSERT_TRUE(catalog.LoadLanguage(lang, testkit::DataPath("languages")));
    for (int i = 1; i <= 7; ++i)
      EXPECT_NE(catalog.GetText("CommonControls", "WeekDays" + std::to_string(i)), "");
    for (int i = 0; i <= 3; ++i)
      EXPECT_NE(catalog.GetText("CommonControls", "Distribution" + std::to_string(i)), "");
    for (int i = 0; i <= 4; ++i)
      EXPECT_NE(catalog.GetText("CommonControls", "Schedule" + std::to_string(i)), "");
    for (int i = 0; i <= 6; ++i)
      EXPECT_NE(catalog.GetText("CommonControls", "UnitTime" + std::to_string(i)), "");
  }
}

// A text is applied only when the file gives one; anything else keeps what was there.
TEST(LanguageCatalog, AFileRewrittenInPlaceGivesItsNewTexts) {
  // Rewritten at once with as many bytes: nothing but the bytes tells the versions apart.
  testkit::TempDir folder;
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the next load reads it.
  const auto write = [&](const char* pText) { std::ofstream(folder.file("Own.lng"), std::ios::trunc) << pText; };
  LanguageCatalog first;
  LanguageCatalog second;
  write("[Main]\nTitle=one\n");
  ASSERT_TRUE(first.LoadLanguage("Own", folder.path()));
  write("[Main]\nTitle=two\n");
  // A second catalogue does this load, so texts remembered from the first load and shared between
  // catalogues would show up as "one".
  ASSERT_TRUE(second.LoadLanguage("Own", folder.path()));
  EXPECT_EQ(second.GetText("Main", "Title"), "two");
  EXPECT_EQ(first.GetText("Main", "Title"), "one") << "a catalogue keeps what it loaded";
  ASSERT_TRUE(first.LoadLanguage("Own", folder.path()));
  EXPECT_EQ(first.GetText("Main", "Title"), "two");
}

TEST(LanguageCatalog, ApplyTextKeepsWhatIsShownWithoutAText) {
  LanguageCatalog catalog;
  ASSERT_TRUE(catalog.LoadLanguage("Testing", testkit::Fixture("lang")));
  struct Case {
    const char* key;
    bool applied;
    const char* shown;
  };
  // A key whose text is empty counts as having none, so what is shown stays "before", just as for
  // a missing key.
  for (const Case& c :
       {Case{"Repeated", true, "two"}, Case{"Missing", false, "before"}, Case{"Empty", false, "before"}}) {
    std::string shown = "before";
    EXPECT_EQ(ApplyText(catalog, "Main", c.key, shown), c.applied) << c.key;
    EXPECT_EQ(shown, c.shown) << c.key;
  }
  std::string shown = "before";
  // "Repeated" has a text, so the false result comes from the setter's exception, which ApplyText
  // must keep from reaching the caller.
  EXPECT_FALSE(ApplyText(catalog, "Main", "Repeated",
                         [&](const std::string&) { throw std::runtime_error("the control is gone"); }));
  // A catalogue that never loaded a language applies nothing.
  EXPECT_FALSE(ApplyText(LanguageCatalog(), "Main", "Repeated", shown));
  EXPECT_EQ(shown, "before");
}

}  // namespace
