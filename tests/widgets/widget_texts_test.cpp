#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "definitions/General.h"
#include "testkit.h"

namespace {

namespace General = VireoWidgets::General;

// The three lists as one sequence: week days, distributions, schedules.
std::vector<std::string> AllTexts() {
  std::vector<std::string> all(General::WeekDayTexts.begin(), General::WeekDayTexts.end());
  all.insert(all.end(), General::DistributionTexts.begin(), General::DistributionTexts.end());
  all.insert(all.end(), General::ScheduleTexts.begin(), General::ScheduleTexts.end());
  return all;
}

void FillAll(const std::string& text) {
  General::WeekDayTexts.fill(text);
  General::DistributionTexts.fill(text);
  General::ScheduleTexts.fill(text);
}

// A config folder whose settings name the language and the languages folder.
class WidgetTexts : public ::testing::Test {
 protected:
  void SetUp() override { FillAll("before"); }
  void TearDown() override { FillAll(""); }

  void useLanguage(const std::string& language, const std::string& folder) {
    testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Languages>" + folder +
                                                       "</Languages></Paths><Default><Language>" + language +
                                                       "</Language></Default></Settings>");
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  const std::string fixtures = testkit::Fixture("widgets/languages");
};

TEST_F(WidgetTexts, FillsEveryListFromTheCommonSection) {
  useLanguage("Complete", fixtures);
  General::ChangeLanguageUnitsAndDescriptions();
  EXPECT_EQ(AllTexts(), (std::vector<std::string>{"day 1", "day 2", "day 3", "day 4", "day 5", "day 6",
                                                  "day 7", "method 0", "method 1", "method 2", "method 3",
                                                  "type 0", "type 1", "type 2", "type 3", "type 4"}));
}

TEST_F(WidgetTexts, MissingKeysGiveTheCataloguePlaceholder) {
  useLanguage("Partial", fixtures);
  General::ChangeLanguageUnitsAndDescriptions();
  EXPECT_EQ(General::ScheduleTexts, (std::array<std::string, 5>{"daily", "weekly", "monthly", "", "dates"}));
  EXPECT_EQ(General::WeekDayTexts[5], "sixth");
  EXPECT_EQ(General::WeekDayTexts[6], "");
  EXPECT_EQ(General::DistributionTexts[3], "exponential");
}

TEST_F(WidgetTexts, AMissingLanguageFileKeepsThePreviousTexts) {
  useLanguage("Complete", fixtures);
  General::ChangeLanguageUnitsAndDescriptions();
  const std::vector<std::string> loaded = AllTexts();
  for (const char* language : {"Klingon", "complete", ""}) {
    SCOPED_TRACE(language);
    useLanguage(language, fixtures);
    General::ChangeLanguageUnitsAndDescriptions();
    EXPECT_EQ(AllTexts(), loaded);
  }
  useLanguage("Complete", home.path());  // a folder without language files
  General::ChangeLanguageUnitsAndDescriptions();
  EXPECT_EQ(AllTexts(), loaded);
}

TEST_F(WidgetTexts, UnreadableSettingsRaiseAndKeepTheTexts) {
  struct Case {
    const char* name;
    const char* settings;
    const char* tail;
  };
  const Case cases[] = {
      {"no language", "<Settings><Paths><Languages>x</Languages></Paths></Settings>",
       " cCustomize.GetCurrentLanguage()  General.ChangeLanguageUnitsAndDescriptions() "},
      {"no languages folder", "<Settings><Default><Language>x</Language></Default></Settings>",
       " cCustomize.GetPathLanguages()  General.ChangeLanguageUnitsAndDescriptions() "},
      {"no settings document", "not xml",
       " cCustomize.GetCurrentLanguage()  General.ChangeLanguageUnitsAndDescriptions() "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::WriteAll(home.file("BPSettings.xml"), c.settings);
    EXPECT_COM_ERROR(General::ChangeLanguageUnitsAndDescriptions(), com::kObjectNotSet, c.tail);
    EXPECT_EQ(AllTexts(), std::vector<std::string>(16, "before"));
  }
}

TEST_F(WidgetTexts, TheShippedLanguagesHoldEveryCommonText) {
  for (const char* language : {"Spanish", "English"}) {
    SCOPED_TRACE(language);
    useLanguage(language, testkit::DataPath("languages"));
    FillAll("");
    General::ChangeLanguageUnitsAndDescriptions();
    for (const std::string& text : AllTexts()) EXPECT_FALSE(text.empty());
  }
}

}  // namespace
