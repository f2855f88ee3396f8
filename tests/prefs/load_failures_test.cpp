/*
 * Checks what happens when the settings file, or the dispatcher catalogue it points to, cannot be
 * parsed: the members under test act as if the content were absent, and the parser's reason goes
 * to a log. Each test owns a fresh SettingsHome, puts files in it or leaves it empty, reads
 * through cCustomize and then inspects what was logged. The log is not cleared within a test, so
 * its counts add up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "cCustomize.h"
#include "settings_home.h"
#include "testkit.h"

using prefs_test::Location;
using prefs_test::SettingsHome;

namespace {

// Moves on by one character after a match, so overlapping matches count too: aa occurs twice in
// aaa.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(CorruptSettings, BehaveAsEmptyAndLogTheParsersReason) {
  SettingsHome home;
  home.writeSettings("<Settings>\n  <Paths>\n    <Templates>/x</Paths>\n</Settings>\n");

  EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet, Location("GetPathTemplates"));

  const std::string log = home.logText();
  // The whole log has to match, so exactly one block may be there. The file's path is escaped
  // first, since a dot in it would otherwise stand for any character.
  const std::regex block(
      " -- ERROR --\r\n"
      "\tDATE   : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n"
      "\tNUMBER : [1-9]\\d*\r\n"
      "\tSOURCE :  General\\.GetDomSettings\\(\\) \r\n"
      "\tDESCRIPTION: & DOM : [^\r\n]+ \\(" +
      std::regex_replace(home.settingsFile(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
      ", line 3, position \\d+\\)\r\n"
      "-{60}\r\n");
  EXPECT_TRUE(std::regex_match(log, block)) << log;

  cCustomize().GetNewNode(VireoNodeCDATA);
  EXPECT_THROW(cCustomize().GetCurrentLanguage(), com::ComError);
  EXPECT_EQ(home.logText(), log);  // the same failure of the same file is not logged again
}

// A broken file that every call reads: each failure is logged once while the file stands as it
// is, and again once the file changes.
struct RepeatedRead {
  const char* name;
  // Points the settings at the broken file, when it is not the settings file itself; its path.
  std::function<std::string(SettingsHome&)> arrange;
  std::function<void()> read;
};

void PrintTo(const RepeatedRead& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class BrokenFileReadOften : public testing::TestWithParam<RepeatedRead> {
 protected:
  size_t blocksAfterAThousandReads() {
    for (int i = 0; i < 1000; ++i) GetParam().read();
    return Count(home.logText(), " -- ERROR --");
  }
  SettingsHome home;
};

TEST_P(BrokenFileReadOften, IsLoggedOncePerStateOfTheFile) {
  const std::string path = GetParam().arrange(home);
  testkit::WriteAll(path, "<Settings><Paths>");
  EXPECT_EQ(blocksAfterAThousandReads(), 1u);

  testkit::WriteAll(path, "<Settings></Paths>");  // another failure
  EXPECT_EQ(blocksAfterAThousandReads(), 2u);

  // Removing first makes the next write create a new file, so the log must report again although
  // the text is the same.
  std::filesystem::remove(path);
  testkit::WriteAll(path, "<Settings></Paths>");  // the same failure of a new file
  EXPECT_EQ(blocksAfterAThousandReads(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileReadOften,
    testing::Values(RepeatedRead{"Settings", [](SettingsHome& home) { return home.settingsFile(); },
                                 [] { EXPECT_THROW(cCustomize().GetPathTemplates(), com::ComError); }},
                    RepeatedRead{"Catalogue",
                                 [](SettingsHome& home) {
                                   // The settings themselves must be complete here, so that the
                                   // catalogue they name is the only broken file.
                                   home.installFixture(prefs_test::kCompleteSettings);
                                   home.setElementText("Dispatchers/Path", home.path() + "/catalogue.xml");
                                   return home.path() + "/catalogue.xml";
                                 },
                                 [] { EXPECT_FALSE(cCustomize().GetLauncherDispatchers()); }}),
    [](const testing::TestParamInfo<RepeatedRead>& info) { return std::string(info.param.name); });

TEST(CorruptSettings, AnUnwritableLogChangesNothingElse) {
  SettingsHome home;
  home.writeSettings("<Settings>");
  // A directory in the log's place cannot be opened for writing, so logging fails while the read
  // must still give its usual error.
  std::filesystem::create_directory(home.logFile());
  EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet, Location("GetPathTemplates"));
  EXPECT_TRUE(std::filesystem::is_directory(home.logFile()));
}

TEST(UsableOrMissingSettings, LogNothing) {
  SettingsHome home;
  EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet, Location("GetPathTemplates"));
  home.installFixture(prefs_test::kCompleteSettings);
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/opt/fq/templates");
  // The home holds nothing but the settings, so neither the missing file nor the good one created
  // a log.
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
}

}  // namespace
