/*
 * Checks VersionText and CodePageOf against fixed inputs, and the OS class against the machine the
 * tests run on. What the class should answer comes from system calls such as uname and getpwuid,
 * or from environment variables set just before the call. Requests to shut down or rename the
 * machine must answer false, and the computer name must stay the same.
 */
#include "OS.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "testkit.h"

namespace {

// The build number keeps its low 16 bits, so 70000 gives 70000 - 65536 = 4464. Missing numbers
// count as 0, and the one sign after the build, "-" or "+", gives way to a blank.
TEST(VersionText, TheKernelReleaseGivesMajorMinorBuildAndTheRest) {
  const struct {
    const char* release;
    const char* text;
  } cases[] = {
      {"6.1.0-18-amd64", "Linux 6.1.0 18-amd64"},
      {"5.15.0", "Linux 5.15.0"},
      {"4.19", "Linux 4.19.0"},
      {"3.10.0-1160.el7.x86_64", "Linux 3.10.0 1160.el7.x86_64"},
      {"6.8.0+rt", "Linux 6.8.0 rt"},
      {"2.6.70000", "Linux 2.6.4464"},
      {"", "Linux 0.0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(VersionText("Linux", c.release), c.text) << c.release;
}

// ISO-8859-n gives 28590 + n, so 15 gives 28605, but 16 answers 0 as an unknown name does.
TEST(CodePageOf, CharacterSetsAndTheirCodePages) {
  EXPECT_EQ(CodePageOf("UTF-8"), 65001);
  EXPECT_EQ(CodePageOf("utf8"), 65001);
  EXPECT_EQ(CodePageOf("ANSI_X3.4-1968"), 20127);
  EXPECT_EQ(CodePageOf("ISO-8859-1"), 28591);
  EXPECT_EQ(CodePageOf("ISO-8859-15"), 28605);
  EXPECT_EQ(CodePageOf("ISO-8859-16"), 0);
  EXPECT_EQ(CodePageOf("KOI8-R"), 20866);
  EXPECT_EQ(CodePageOf("EBCDIC"), 0);
}

class OSTest : public testing::Test {
 protected:
  OS os;
};

TEST_F(OSTest, TheSystemAnswersAboutItselfAndItsUser) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_TRUE(os.OS32());
  EXPECT_EQ(os.GetWindowsVersionString(), VersionText(names.sysname, names.release));
  EXPECT_EQ(os.GetWindowsVersionString().rfind("Linux ", 0), 0u);
  EXPECT_EQ(os.GetComputerName(), names.nodename);
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(os.GetUserName(), user->pw_name);
}

TEST_F(OSTest, TheKeyboardCodePageFollowsTheUsersLocale) {
  {
    testkit::ScopedEnv all("LC_ALL", "C.UTF-8");
    EXPECT_EQ(os.GetKBCodePage(), 65001);
  }
  testkit::ScopedEnv all("LC_ALL", "C");
  EXPECT_EQ(os.GetKBCodePage(), 20127);
}

TEST_F(OSTest, FoldersAreTheConfigFolderTheLibrariesAndTheTemporaryFolder) {
  testkit::TempDir dir;
  {
    testkit::ScopedEnv home("FLOWQUILL_HOME", dir.path());
    EXPECT_EQ(os.GetWindowsDir(), dir.path());
  }
  const std::string system = os.GetSystemDir();
  EXPECT_TRUE(std::filesystem::exists(system + "/libc.so.6")) << system;
  {
    testkit::ScopedEnv tmp("TMPDIR", dir.path());
    EXPECT_EQ(os.GetTempDir(), dir.path() + "/");
  }
  testkit::ScopedEnv tmp("TMPDIR", dir.file("missing"));
  const com::ComError e = testkit::Catch([&] { os.GetTempDir(); });
  EXPECT_EQ(e.number(), -2147220504);
  EXPECT_EQ(e.source(), "GetTempDir");
  EXPECT_EQ(e.description(), "Function Fault");
}

TEST_F(OSTest, TheEnvironmentComesWholeWithAZeroAfterEachEntry) {
  testkit::ScopedEnv marker("FLOWQUILL_MARKER", "a=b c");
  const std::string block = os.GetEnvironmentStrings();
  // The length 24 keeps both zeros; without it the text would end at its first zero, be empty and
  // be found in any block. The leading zero is the end of the entry before.
  EXPECT_NE(block.find(std::string("\0FLOWQUILL_MARKER=a=b c\0", 24)), std::string::npos);
  EXPECT_EQ(block.back(), '\0');
}

TEST_F(OSTest, TheMachineIsNeitherShutDownNorRenamed) {
  const std::string name = os.GetComputerName();
  EXPECT_FALSE(os.ExitWindows());
  EXPECT_FALSE(os.ExitWindows(true, true));
  EXPECT_FALSE(os.SetComputerName("renamed-by-a-test"));
  EXPECT_EQ(os.GetComputerName(), name);
}

}  // namespace
