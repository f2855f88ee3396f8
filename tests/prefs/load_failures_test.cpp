#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "cCustomize.h"
#include "settings_home.h"
#include "testkit.h"

using prefs_test::Location;
using prefs_test::SettingsHome;

namespace {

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
  EXPECT_EQ(Count(home.logText(), " -- ERROR --"), 2u);
}

TEST(CorruptSettings, AnUnwritableLogChangesNothingElse) {
  SettingsHome home;
  home.writeSettings("<Settings>");
  std::filesystem::create_directory(home.logFile());
  EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet, Location("GetPathTemplates"));
  EXPECT_TRUE(std::filesystem::is_directory(home.logFile()));
}

TEST(UsableOrMissingSettings, LogNothing) {
  SettingsHome home;
  EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet, Location("GetPathTemplates"));
  home.installFixture(prefs_test::kCompleteSettings);
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/opt/fq/templates");
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
}

}  // namespace
