// A user's first start on a fresh config folder, on the real main window: the patterns the user
// saves go into a folder of the config folder, which starts as a copy of the shipped patterns,
// and the shipped data is only read.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <map>
#include <string>

#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "program_window.h"
#include "testkit.h"

namespace {

namespace stdfs = std::filesystem;

// Every file below the folder with its text, by its path inside the folder.
std::map<std::string, std::string> Tree(const std::string& pFolder) {
  std::map<std::string, std::string> files;
  for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(pFolder))
    if (entry.is_regular_file())
      files[stdfs::relative(entry.path(), pFolder).string()] = testkit::ReadAll(entry.path().string());
  return files;
}

class UserPatterns : public studio_test::ProgramWindow {};

TEST_F(UserPatterns, SaveAsPatternProposesThePatternsFolderOfTheConfigFolder) {
  const std::map<std::string, std::string> shipped = Tree(testkit::DataPath("patterns"));
  const std::string example = home.file("Claims.wfz");
  stdfs::copy_file(testkit::DataPath("examples/Claims.wfz"), example);
  ASSERT_TRUE(Start());
  app().AppDocOpen(example);
  ASSERT_NE(app().ActiveDocument(), nullptr);
  const std::string patterns = home.file("patterns");
  EXPECT_EQ(Tree(patterns), shipped);

  action("ID_SelectAll")->trigger();
  const std::string saved = patterns + "/Intake.wft";
  ui.texts = {"Intake"};
  ui.files = {saved};
  action("ID_SaveAsPattern")->trigger();
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].folder, patterns);
  EXPECT_TRUE(stdfs::exists(saved));
  EXPECT_EQ(cCustomize().GetPatternsPath(), patterns);
  EXPECT_EQ(Tree(testkit::DataPath("patterns")), shipped);
  EXPECT_TRUE(logger.calls.empty());
}

}  // namespace
