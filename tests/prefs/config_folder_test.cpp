/*
 * Checks where the preferences live and how the config folder is first filled. The folder choices
 * are table-driven: a row sets environment variables or builds a small home, and the functions of
 * prefs are asked for the path. The preparing tests point FLOWQUILL_HOME at a temporary folder and
 * FLOWQUILL_DATA at the data to copy, call prefs::PrepareConfigFolder, then inspect the outcome
 * through the file system, the XML layer and cCustomize. The environment is the state they share,
 * so the scoped variables must be set before the call and stay alive during the checks.
 */
#include "config_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "fs/files.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// One environment and the config folder it should give. The three variables are listed in order of
// rank, and an empty one is passed over for the next.
struct FolderCase {
  const char* name;
  std::string flowquillHome;
  std::string xdgConfigHome;
  std::string home;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name instead
// of dumping the struct's bytes.
void PrintTo(const FolderCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ConfigFolderChoice : public testing::TestWithParam<FolderCase> {};

TEST_P(ConfigFolderChoice, FollowsTheEnvironment) {
  testkit::ScopedEnv flowquillHome("FLOWQUILL_HOME", GetParam().flowquillHome);
  testkit::ScopedEnv xdg("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
  testkit::ScopedEnv home("HOME", GetParam().home);
  EXPECT_EQ(prefs::ConfigFolder(), GetParam().expected);
  EXPECT_EQ(prefs::SettingsPath(), GetParam().expected + "/BPSettings.xml");
}

// The first row sets all three variables, so it proves rank and not just use. FLOWQUILL_HOME is
// taken as it stands, while the others are bases that get a subfolder: /xdg becomes
// /xdg/flowquill. A row's name ends up in the test's name, so it must be unique and free of
// spaces.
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
  // The home's path is known at run time only, so the table carries a marker of six characters, at
  // most once per row. $HOME stays in the text, as expanding it falls to the function under test.
  if (const size_t at = userDirs.find("@HOME@"); at != std::string::npos)
    userDirs.replace(at, 6, home.path());
  if (!userDirs.empty())
    testkit::WriteAll(home.file(".config/user-dirs.dirs"), "# written by xdg-user-dirs-update\n" + userDirs);
  for (const std::string& folder : c.made) std::filesystem::create_directories(home.file(folder));
  // Taking off the first two characters turns ~/Papers into Papers below the home. The bare ~
  // needs its own branch, since substr(2) on a text of one character throws std::out_of_range.
  const std::string expected = c.expected == "~" ? home.path() : home.file(c.expected.substr(2));
  EXPECT_EQ(prefs::DocumentsFolder(), expected);
}

// Two fallbacks differ here. Without an entry, Documents below the home is used if it exists; with
// an entry whose folder is missing, the answer is the home itself even though Documents exists.
// Paths are compared as text, so $HOME/Papers/ must also come back without its last slash.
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

  // Members are initialised in the order they are declared: config needs temp's path, and the two
  // variables need config and data. Destruction runs in reverse, so the environment is restored
  // before temp goes.
  testkit::TempDir temp;
  const std::string data = testkit::Fixture("prefs/data");
  // Neither level of this path exists, so preparing has to make parents too. The characters & and
  // < are markup in XML, so pasting the path unescaped into ordinary element text would leave a
  // file that does not parse.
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
  // The folder outlives the failure, but the settings file must not appear: the next start would
  // take it for an existing file and leave it alone, so the shipped settings would never arrive.
  EXPECT_TRUE(fs::FolderExists(config));
  EXPECT_FALSE(fs::FileExists(settingsFile()));
}

// The folders the user adds to are made in the config folder from the shipped ones: a copy the
// user may change, an empty folder where nothing is shipped, and a folder that exists already,
// or one the settings keep outside the config folder, left as it is. The shipped data is only
// read.
TEST(PrepareUserFolders, CopiesTheShippedFoldersIntoTheConfigFolderOnce) {
  namespace stdfs = std::filesystem;
  testkit::TempDir temp;
  const std::string data = temp.file("data");
  stdfs::create_directories(data + "/templates/Behavior");
  stdfs::create_directories(data + "/patterns");
  stdfs::create_directories(data + "/skins");
  // The placeholder decides who owns a folder: @CONFIG@ asks for one in the config folder, @DATA@
  // leaves Skins where it is shipped. No images folder is created in the data, so that one must
  // start empty.
  testkit::WriteAll(data + "/BPSettings.xml",
                    "<Settings><Paths><Templates>@CONFIG@/templates</Templates>"
                    "<Patterns>@CONFIG@/patterns</Patterns><Skins>@DATA@/skins</Skins>"
                    "<Images>@CONFIG@/images</Images></Paths></Settings>");
  testkit::WriteAll(data + "/templates/Activity.xml", "<Activity/>");
  testkit::WriteAll(data + "/templates/Behavior/Net.xml", "<Net/>");
  testkit::WriteAll(data + "/patterns/Shipped.wft", "<Pattern/>");
  testkit::WriteAll(data + "/skins/Korvan.sk", "<Skin/>");
  // The shipped file is read-only here. A copy that took over its mode unchanged would be one the
  // user could not edit.
  stdfs::permissions(data + "/templates/Activity.xml", stdfs::perms::owner_read | stdfs::perms::group_read);
  const std::string config = temp.file("config");
  // An existing folder counts as a whole: Mine.wft stays, and Shipped.wft is not merged in beside
  // it.
  stdfs::create_directories(config + "/patterns");
  testkit::WriteAll(config + "/patterns/Mine.wft", "<Mine/>");
  testkit::ScopedEnv home("FLOWQUILL_HOME", config);
  testkit::ScopedEnv shipped("FLOWQUILL_DATA", data);

  prefs::PrepareConfigFolder();

  EXPECT_EQ(cCustomize().GetPathTemplates(), config + "/templates");
  EXPECT_EQ(testkit::ReadAll(config + "/templates/Activity.xml"), "<Activity/>");
  EXPECT_EQ(testkit::ReadAll(config + "/templates/Behavior/Net.xml"), "<Net/>");
  const stdfs::perms copied = stdfs::status(config + "/templates/Activity.xml").permissions();
  EXPECT_NE(copied & stdfs::perms::owner_write, stdfs::perms::none);
  EXPECT_TRUE(fs::FileExists(config + "/patterns/Mine.wft"));
  EXPECT_FALSE(fs::FileExists(config + "/patterns/Shipped.wft"));
  EXPECT_TRUE(fs::FolderExists(config + "/images"));
  EXPECT_TRUE(stdfs::is_empty(config + "/images"));
  EXPECT_FALSE(stdfs::exists(config + "/skins"));
  EXPECT_EQ(cCustomize().GetPathSkins(), data + "/skins");
  // Nothing is left beside the folders made, and a later start fills nothing again.
  std::vector<std::string> made;
  // A directory_iterator promises no order, so the names are sorted before the comparison. A
  // leftover temporary folder would show up as an extra name.
  for (const stdfs::directory_entry& entry : stdfs::directory_iterator(config))
    made.push_back(entry.path().filename().string());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"BPSettings.xml", "images", "patterns", "templates"}));
  // The settings file exists by now, so the second call makes no folders and one the user deleted
  // stays deleted.
  stdfs::remove_all(config + "/images");
  prefs::PrepareConfigFolder();
  EXPECT_FALSE(stdfs::exists(config + "/images"));
  EXPECT_EQ(stdfs::status(data + "/templates/Activity.xml").permissions() & stdfs::perms::owner_write,
            stdfs::perms::none);
}

// The shipped settings put every folder the user adds to in the config folder, each starting as
// the shipped one.
TEST(PrepareShippedConfig, PutsTheUserFoldersInTheConfigFolder) {
  namespace stdfs = std::filesystem;
  // With an empty value DataFolder falls back to the source tree's data, so this runs on the real
  // shipped settings and not on a fixture.
  testkit::ScopedEnv data("FLOWQUILL_DATA", "");
  testkit::TempDir config;
  testkit::ScopedEnv home("FLOWQUILL_HOME", config.path());

  prefs::PrepareConfigFolder();

  const cCustomize settings;
  EXPECT_EQ(settings.GetPathTemplates(), config.file("templates"));
  EXPECT_EQ(settings.GetPatternsPath(), config.file("patterns"));
  EXPECT_EQ(settings.GetPathSkins(), config.file("skins"));
  EXPECT_EQ(settings.GetPathImages(), config.file("images"));
  for (const char* folder : {"templates", "patterns", "skins"}) {
    const std::string shipped = prefs::DataFolder() + "/" + folder;
    for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(shipped)) {
      const std::string copy = config.file(folder) + "/" + stdfs::relative(entry.path(), shipped).string();
      if (entry.is_regular_file())
        EXPECT_EQ(testkit::ReadAll(copy), testkit::ReadAll(entry.path().string())) << copy;
      else
        EXPECT_TRUE(fs::FolderExists(copy)) << copy;
    }
  }
  EXPECT_TRUE(fs::FolderExists(config.file("images")));
}

TEST(PrepareShippedConfig, LeavesNoPlaceholderInTheShippedSettings) {
  testkit::ScopedEnv data("FLOWQUILL_DATA", "");
  // This has to come before PrepareConfigFolder, which raises when there are no settings to copy
  // and would turn the skip into a failure.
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
