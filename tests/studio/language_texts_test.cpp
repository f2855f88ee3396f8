/*
 * Follows the language texts from the chosen language to the callers in General. A test picks a
 * language and folder with UseLanguage, then asks for single texts, fills the name tables, or
 * fetches the title and message that SplitTitleAndMessage takes apart. The cases turn on what
 * happens when something is missing: a single text becomes a placeholder, a table entry becomes
 * empty, and a missing language file leaves tables and built-in texts as they were. Some tables
 * are globals of General, so their contents outlast the call that filled them.
 */
#include <gtest/gtest.h>

#include <string>

#include "General.h"
#include "studio_home.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::StudioHome;
using studio_test::TestLanguages;

class LanguageTexts : public StudioHome {};

TEST_F(LanguageTexts, TextsAndPlaceholders) {
  struct Case {
    const char* language;
    const char* folder;  // nullptr: the test languages
    const char* section;
    const char* key;
    const char* text;
  };
  // Must outlive the table below, whose entries keep only the pointer from c_str().
  const std::string shipped = testkit::DataPath("languages");
  // Blanks around section and key are ignored. A missing text gives "No Definido" when the
  // language is Spanish and "No Tag Define" otherwise, even for a language without a file, such as
  // Klingon.
  const Case cases[] = {
      {"Testing", nullptr, "frmMain", "Caption", "Caption from file"},
      {"Testing", nullptr, "  frmMain ", " Caption  ", "Caption from file"},
      {"Testing", nullptr, "frmMain", "NoSuchKey", "No Tag Define"},
      {"Spanish", nullptr, "frmMain", "Err60009", "No Definido"},
      {"Spanish", nullptr, "Application", "Title", "Título de prueba"},
      // Only the exact name is the Spanish language; without its file the placeholder stays.
      {"spanish", nullptr, "Application", "Title", "No Tag Define"},
      {"Klingon", nullptr, "Application", "Title", "No Tag Define"},
      {"Spanish", shipped.c_str(), "frmMain", "ID_New", "&Nuevo..."},
      {"English", shipped.c_str(), "frmMain", "ID_New", "&New..."},
      {"English", shipped.c_str(), "Application", "Title", "Flowquill"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language, c.folder ? c.folder : TestLanguages());
    EXPECT_EQ(General::GetTextLanguage(c.section, c.key), c.text)
        << c.language << " " << c.section << "/" << c.key;
  }
}

// Settings that parse but hold nothing raise an error instead of giving the placeholder, so a
// broken setup is not mistaken for a missing text.
TEST_F(LanguageTexts, UnreadableSettingsRaiseWithTheLocation) {
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings/>");
  EXPECT_COM_ERROR(General::GetTextLanguage("frmMain", "Caption"), 91, " General.GetTextLanguage() ");
}

TEST_F(LanguageTexts, NameTablesComeFromTheLanguageAsWritten) {
  UseLanguage("Testing");
  // The two arguments are the first and last index: days run from 1 to 7, units from 0 to 3.
  VireoStudio::NameTable days(1, 7);
  VireoStudio::NameTable units(0, 3);
  General::ChangeLanguageMainUnitTimes(days, units);
  EXPECT_EQ(days.at(1), "Day one");
  EXPECT_EQ(days.at(7), "Day seven");
  EXPECT_EQ(units.at(0), "Unit minute");
  EXPECT_EQ(units.at(3), "Unit month");
  // The same call fills these three global tables too, although they are not passed in.
  EXPECT_EQ(General::DistributionNames.at(0), "D0");
  EXPECT_EQ(General::DistributionNames.at(3), "D3");
  EXPECT_EQ(General::ScheduleNames.at(4), "S4");
  EXPECT_EQ(General::UnitTimeNames.at(6), "U6");

  // Another language without these texts fills the tables with empty texts, no placeholders.
  UseLanguage("Spanish");
  // The tables still hold the Testing names at this point, so empty texts prove that old names are
  // overwritten and do not linger.
  General::ChangeLanguageMainUnitTimes(days, units);
  EXPECT_EQ(days.at(1), "");
  EXPECT_EQ(General::UnitTimeNames.at(6), "");

  // Without a language file nothing changes.
  days.set(2, "kept");
  // Entry 2 was empty after the Spanish run, so the marker "kept" is what tells an untouched table
  // from one emptied again.
  UseLanguage("Klingon");
  General::ChangeLanguageMainUnitTimes(days, units);
  EXPECT_EQ(days.at(2), "kept");
}

TEST_F(LanguageTexts, DayAndUnitDescriptionsRaiseNineOutOfRange) {
  UseLanguage("Testing");
  // The global tables are passed this time because the description functions below take no table
  // and read what this call has filled.
  General::ChangeLanguageMainUnitTimes(General::DayNames, General::TimeUnitNames);
  EXPECT_EQ(General::GetDayDescription(1), "Day one");
  EXPECT_EQ(General::GetDayDescription(7), "Day seven");
  EXPECT_EQ(General::GetUnitTimeDescription(0), "Unit minute");
  EXPECT_EQ(General::GetUnitTimeDescription(3), "Unit month");
  // Tries the values just outside 1 to 7 for days and 0 to 3 for units, and a negative day.
  for (int32_t day : {0, 8, -1})
    EXPECT_COM_ERROR(General::GetDayDescription(day), 9, " General.GetDayDescription() ");
  for (int32_t unit : {-1, 4})
    EXPECT_COM_ERROR(General::GetUnitTimeDescription(unit), 9, " General.GetUnitTimeDescription() ");
}

// The id goes into CDATA, so characters like < and & stay unescaped.
TEST_F(LanguageTexts, NewLanguageEntry) {
  EXPECT_EQ(General::GetNewLanguage("es-<&>", true).xml(),
            "<Language><LanguageId><![CDATA[es-<&>]]></LanguageId><Default>1</Default></Language>");
  const xml::Node other = General::GetNewLanguage("English", false);
  EXPECT_EQ(other.xml(),
            "<Language><LanguageId><![CDATA[English]]></LanguageId><Default>0</Default></Language>");
  // A new entry belongs to no Languages element yet; the caller has to insert it.
  EXPECT_TRUE(other.parentNode().isNull() || other.parentNode().nodeType() == xml::NodeType::Document);
}

TEST_F(LanguageTexts, LanguageTitleAndMessage) {
  struct Case {
    const char* language;
    const char* text;  // what ChangeLanguageMain gives
    const char* title;
    const char* message;
  };
  // Text of exactly two parts replaces both values, even with an empty title as in Untitled.
  const Case cases[] = {
      {"Testing", "Test title|||Already running (test)", "Test title", "Already running (test)"},
      {"Untitled", "|||Only the message", "", "Only the message"},
      // The separator inside the title gives three parts: both keep their built-in values.
      {"Piped", "Left|||Right|||Message", "Flowquill", General::kPrevInstanceMessage},
      {"Klingon", "", "Flowquill", General::kPrevInstanceMessage},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    std::string text;
    General::ChangeLanguageMain(text);
    EXPECT_EQ(text, c.text) << c.language;
    // Both start from the built-in values on each pass, as SplitTitleAndMessage leaves them alone
    // when the text does not fit.
    std::string title = "Flowquill";
    std::string message = General::kPrevInstanceMessage;
    General::SplitTitleAndMessage(text, title, message);
    EXPECT_EQ(title, c.title) << c.language;
    EXPECT_EQ(message, c.message) << c.language;
  }
}

TEST_F(LanguageTexts, BlankTextSplitsIntoNothing) {
  std::string title = "t";
  std::string message = "m";
  General::SplitTitleAndMessage("   ", title, message);
  EXPECT_EQ(title, "t");
  EXPECT_EQ(message, "m");
  EXPECT_EQ(General::ActualizarTitulos(), "Flowquill");
}

}  // namespace
