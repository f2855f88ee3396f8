#include "config_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "fs/files.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

struct FolderCase {
  const char* name;
  std::string flowquillHome;
  std::string xdgConfigHome;
  std::string home;
  std::string expected;
};

void PrintTo(const FolderCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ConfigFolderChoice : public testing::TestWithParam<FolderCase> {};

TEST_P(ConfigFolderChoice, FollowsTheEnvironment) {
  testkit::ScopedEnv flowquillHome("FLOWQUILL_HOME", GetParam().flowquillHome);
  testkit::ScopedEnv xdg("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
  testkit::ScopedEnv home("HOME", GetParam().home);
  EXPECT_EQ(prefs::ConfigFolder(), GetParam().expected);
  EXPECT_EQ(prefs::SettingsPath(), GetParam().expected + "/BPSettings.xml");
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ConfigFolderChoice,
    testing::Values(FolderCase{"FlowquillHome", "/cfg/fq", "/xdg", "/home/u", "/cfg/fq"},
                    FolderCase{"XdgConfigHome", "", "/xdg", "/home/u", "/xdg/flowquill"},
                    FolderCase{"HomeFolder", "", "", "/home/u", "/home/u/.config/flowquill"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// The documents folder under a home of the test's own: the user-dirs file's entries ("" writes
// no file, "@HOME@" stands for the home's path), the folders made under the home, and the
// folder expected ("~" the home).
struct DocumentsCase {
  const char* name;
  std::string userDirs;
  std::vector<std::string> made;
  std::string expected;
};

void PrintTo(const DocumentsCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DocumentsFolderChoice : public testing::TestWithParam<DocumentsCase> {
 protected:
  testkit::UserHome home;
};

TEST_P(DocumentsFolderChoice, IsTheXdgDocumentsFolderWhenItExistsElseTheHome) {
  const DocumentsCase& c = GetParam();
  std::string userDirs = c.userDirs;
  if (const size_t at = userDirs.find("@HOME@"); at != std::string::npos)
    userDirs.replace(at, 6, home.path());
  if (!userDirs.empty())
    testkit::WriteAll(home.file(".config/user-dirs.dirs"), "# written by xdg-user-dirs-update\n" + userDirs);
  for (const std::string& folder : c.made) std::filesystem::create_directories(home.file(folder));
  const std::string expected = c.expected == "~" ? home.path() : home.file(c.expected.substr(2));
  EXPECT_EQ(prefs::DocumentsFolder(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    UserDirs, DocumentsFolderChoice,
    testing::Values(
        DocumentsCase{"NoFileMeansDocumentsInTheHome", "", {"Documents"}, "~/Documents"},
        DocumentsCase{"NoFileAndNoDocumentsFolderIsTheHome", "", {}, "~"},
        DocumentsCase{
            "EntryBelowTheHome", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", {"Papers", "Documents"}, "~/Papers"},
        DocumentsCase{"EntryWithATrailingSlashAndNoQuotes",
                      "XDG_DOCUMENTS_DIR=$HOME/Papers/\n",
                      {"Papers"},
                      "~/Papers"},
        DocumentsCase{"AbsoluteEntry",
                      "XDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"@HOME@/Mine\"",
                      {"Mine"},
                      "~/Mine"},
        DocumentsCase{"EntryThatIsTheHomeItself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", {"Documents"}, "~"},
        DocumentsCase{
            "EntryOfAMissingFolderIsTheHome", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", {"Documents"}, "~"},
        DocumentsCase{"CommentedEntryIsNoEntry",
                      "#XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                      {"Papers", "Documents"},
                      "~/Documents"}),
    [](const testing::TestParamInfo<DocumentsCase>& info) { return std::string(info.param.name); });

TEST(DataFolder, IsTheEnvironmentsOrTheSourceTreesDataFolder) {
  {
    testkit::ScopedEnv data("FLOWQUILL_DATA", "/opt/flowquill/data");
    EXPECT_EQ(prefs::DataFolder(), "/opt/flowquill/data");
  }
  testkit::ScopedEnv data("FLOWQUILL_DATA", "");
  EXPECT_EQ(prefs::DataFolder() + "/", testkit::DataPath(""));
}

// A config folder to be prepared from the miniature shipped settings of the fixtures.
class PrepareConfig : public testing::Test {
 protected:
  std::string settingsFile() const { return config + "/BPSettings.xml"; }

  testkit::TempDir temp;
  const std::string data = testkit::Fixture("prefs/data");
  const std::string config = temp.path() + "/not yet/a&b<c>";
  testkit::ScopedEnv home{"FLOWQUILL_HOME", config};
  testkit::ScopedEnv shipped{"FLOWQUILL_DATA", data};
};

TEST_F(PrepareConfig, WritesTheShippedSettingsWithTheFoldersFilledIn) {
  prefs::PrepareConfigFolder();

  const std::string text = testkit::ReadAll(settingsFile());
  EXPECT_EQ(text.find("@DATA@"), std::string::npos) << text;
  EXPECT_EQ(text.find("@CONFIG@"), std::string::npos) << text;
  xml::Document dom;
  ASSERT_TRUE(dom.load(settingsFile())) << dom.parseError().reason;
  EXPECT_EQ(cCustomize().GetPathTemplates(), data + "/templates");
  EXPECT_EQ(cCustomize().GetPathLanguages(), data + "/languages");
  EXPECT_EQ(dom.selectSingleNode("/Settings/Paths/LastOpened").text(), config);
  EXPECT_EQ(dom.selectSingleNode("/Settings/Paths/LastOpened").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(dom.selectSingleNode("/Settings/Paths/Both").text(),
            config + " and " + data + ", then " + config + " again");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "Spanish");
}

TEST_F(PrepareConfig, LeavesAnExistingFileAlone) {
  prefs::PrepareConfigFolder();
  const std::string mine = "<Settings><Paths><Templates>/mine</Templates></Paths></Settings>";
  testkit::WriteAll(settingsFile(), mine);
  prefs::PrepareConfigFolder();
  EXPECT_EQ(testkit::ReadAll(settingsFile()), mine);
}

TEST_F(PrepareConfig, RaisesWhenNothingIsShipped) {
  testkit::TempDir empty;
  testkit::ScopedEnv nothing("FLOWQUILL_DATA", empty.path());
  com::ComError e = testkit::Catch([] { prefs::PrepareConfigFolder(); });
  EXPECT_NE(e.number(), 0);
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  EXPECT_TRUE(fs::FolderExists(config));
  EXPECT_FALSE(fs::FileExists(settingsFile()));
}

TEST(PrepareShippedConfig, LeavesNoPlaceholderInTheShippedSettings) {
  testkit::ScopedEnv data("FLOWQUILL_DATA", "");
  if (!fs::FileExists(prefs::DataFolder() + "/BPSettings.xml")) GTEST_SKIP() << "no shipped settings yet";
  testkit::TempDir config;
  testkit::ScopedEnv home("FLOWQUILL_HOME", config.path());

  prefs::PrepareConfigFolder();

  const std::string text = testkit::ReadAll(config.file("BPSettings.xml"));
  EXPECT_EQ(text.find("@DATA@"), std::string::npos);
  EXPECT_EQ(text.find("@CONFIG@"), std::string::npos);
  xml::Document dom;
  ASSERT_TRUE(dom.load(config.file("BPSettings.xml"))) << dom.parseError().reason;
  EXPECT_EQ(dom.documentElement().nodeName(), "Settings");
  EXPECT_TRUE(fs::FolderExists(cCustomize().GetPathTemplates())) << cCustomize().GetPathTemplates();
}

}  // namespace
