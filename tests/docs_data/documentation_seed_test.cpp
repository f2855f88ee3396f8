// The first start fills the user's documentation folder from the shipped one, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cCustomize.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "documentation_folder.h"
#include "fs/files.h"
#include "shipped_documentation.h"
#include "testkit.h"
#include "word/document.h"

namespace {

namespace stdfs = std::filesystem;

// A config folder of its own, prepared from the shipped settings and documentation of the
// source tree (whose templates are still XML parts: the seeding packs them).
class SeedDocumentation : public testing::Test {
 protected:
  // GoogleTest builds the fixture's members before calling this, so both environment variables are
  // already set when the config folder is prepared.
  void SetUp() override { prefs::PrepareConfigFolder(); }
  std::string documentation() const { return config.path() + "/documentation"; }
  // Counts direct children only, without descending. The iterator throws on a missing folder, so
  // callers first establish that it exists.
  int entries(const std::string& folder) const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : stdfs::directory_iterator(folder)) ++count;
    return count;
  }

  // Declared first because the next member reads its path. Destruction runs in reverse, so both
  // variables are released before the folder object goes.
  testkit::TempDir config;
  testkit::ScopedEnv home{"FLOWQUILL_HOME", config.path()};
  testkit::ScopedEnv data{"FLOWQUILL_DATA", testkit::DataPath("")};
};

TEST_F(SeedDocumentation, FillsAMissingFolderOnceWithPackedTemplatesAndEmptyImages) {
  // Ties the configured path to the folder examined below. If they differed, the later checks
  // would look in the wrong place, hence the fatal assertion.
  ASSERT_EQ(cCustomize().GetWordDocumentationPath(), documentation());
  prefs::PrepareDocumentationFolder();

  EXPECT_EQ(testkit::ReadAll(documentation() + "/WordFunctionDefinitions.xml"),
            testkit::ReadAll(testkit::DataPath("documentation/WordFunctionDefinitions.xml")));
  const std::string main = documentation() + "/Templates/English/Standard/BusinessProcess.docx";
  // Opening the file and finding fields shows that a readable document was packed from the parts,
  // not just a file of that name.
  EXPECT_FALSE(word::Document::Open(main).Fields().empty());
  EXPECT_FALSE(fs::FolderExists(main + ".parts"));
  ASSERT_TRUE(fs::FolderExists(documentation() + "/Images"));
  EXPECT_EQ(entries(documentation() + "/Images"), 0);
  // Looks beside the documentation folder, not in it: no entry whose name contains ".seeding-" may
  // be left in the config folder.
  for (const auto& entry : stdfs::directory_iterator(config.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".seeding-"), std::string::npos) << entry.path();
  }

  // The text now differs from the shipped file, so a second call that copied again would be
  // noticed.
  testkit::WriteAll(documentation() + "/WordFunctionDefinitions.xml", "<WordFunctionDefinitions/>");
  prefs::PrepareDocumentationFolder();
  EXPECT_EQ(testkit::ReadAll(documentation() + "/WordFunctionDefinitions.xml"), "<WordFunctionDefinitions/>");
}

TEST_F(SeedDocumentation, LeavesAnExistingFolderAsItIs) {
  stdfs::create_directories(documentation());
  testkit::WriteAll(documentation() + "/mine.txt", "mine");
  prefs::PrepareDocumentationFolder();
  // A count of one rules out shipped files added next to the user's own.
  EXPECT_EQ(entries(documentation()), 1);
  EXPECT_EQ(testkit::ReadAll(documentation() + "/mine.txt"), "mine");
}

TEST_F(SeedDocumentation, DoesNothingWhileNothingIsShipped) {
  testkit::TempDir empty;
  // Overrides the fixture's value for this test only. The folder is empty, so it has no
  // documentation subfolder to copy from.
  testkit::ScopedEnv nothing("FLOWQUILL_DATA", empty.path());
  prefs::PrepareDocumentationFolder();
  EXPECT_FALSE(stdfs::exists(documentation()));
}

TEST_F(SeedDocumentation, RefusesAnEmptyOrRelativePathBeforeWriting) {
  for (const std::string path : {"", "documentation", "./here/documentation"}) {
    cCustomize().SetWordDocumentationPath(path);
    EXPECT_COM_ERROR(prefs::PrepareDocumentationFolder(), com::kPathFileAccessError,
                     " PrepareDocumentationFolder() ");
    // Relative paths resolve against the working directory. For "./here/documentation" the check
    // below also covers the parent, which must not be created either.
    EXPECT_FALSE(stdfs::exists("documentation")) << path;
    EXPECT_FALSE(stdfs::exists("here")) << path;
  }
}

TEST(ShippedDocumentationFolder, IsTheDataFoldersOrElseTheBuilds) {
  {
    // The inner block ends this override before the next one begins. An empty value, as set after
    // it, leads to the build's folder.
    testkit::ScopedEnv data("FLOWQUILL_DATA", "/opt/flowquill/data");
    EXPECT_EQ(prefs::ShippedDocumentationFolder(), "/opt/flowquill/data/documentation");
  }
  testkit::ScopedEnv data("FLOWQUILL_DATA", "");
  EXPECT_EQ(prefs::ShippedDocumentationFolder(), docs_data::BuiltFolder());
}

}  // namespace
