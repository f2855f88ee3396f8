#include "fs/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fs/file_identity.h"
#include "testkit.h"

namespace {

// A folder holding "a.wfz", "b.wfz" (same text, another file), a symbolic link "link.wfz" and a
// hard link "hard.wfz" to a.wfz, a folder "sub" and a link "subLink" to it.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    testkit::WriteAll(dir.file("a.wfz"), "<BPDefinition/>");
    testkit::WriteAll(dir.file("b.wfz"), "<BPDefinition/>");
    ASSERT_EQ(::symlink(dir.file("a.wfz").c_str(), dir.file("link.wfz").c_str()), 0);
    ASSERT_EQ(::link(dir.file("a.wfz").c_str(), dir.file("hard.wfz").c_str()), 0);
    std::filesystem::create_directory(dir.file("sub"));
    ASSERT_EQ(::symlink("sub", dir.file("subLink").c_str()), 0);
  }

  testkit::TempDir dir;
};

TEST_F(Files, OneFileWhateverPathLeadsToIt) {
  struct Case {
    const char* first;
    const char* second;
    bool same;
  };
  const Case cases[] = {
      {"a.wfz", "a.wfz", true},
      {"a.wfz", "./sub/../a.wfz", true},
      {"a.wfz", "sub//../a.wfz", true},
      {"a.wfz", "link.wfz", true},
      {"a.wfz", "hard.wfz", true},
      {"link.wfz", "hard.wfz", true},
      {"a.wfz", "b.wfz", false},
      {"a.wfz", "missing.wfz", false},
      // Where no file exists yet, the path decides, with the folders' links resolved.
      {"missing.wfz", "sub/../missing.wfz", true},
      {"sub/new.wfz", "subLink/new.wfz", true},
      {"missing.wfz", "other.wfz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " ~ " + c.second);
    EXPECT_EQ(fs::SameFile(dir.file(c.first), dir.file(c.second)), c.same);
  }
  EXPECT_TRUE(fs::FileIdentity::Of(dir.file("link.wfz")).exists());
  EXPECT_FALSE(fs::FileIdentity::Of(dir.file("missing.wfz")).exists());
}

TEST_F(Files, WritingThroughASymbolicLinkReplacesTheFileBehindIt) {
  fs::WriteFileAtomic(dir.file("link.wfz"), "<BPDefinition>saved</BPDefinition>");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.wfz")));
  EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), "<BPDefinition>saved</BPDefinition>");
  EXPECT_TRUE(fs::SameFile(dir.file("link.wfz"), dir.file("a.wfz")));
  // Nothing is left over beside the file.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 6);
}

}  // namespace
