// The deployment key made for the script generators when the settings name none: once, in the
// config folder, readable by its owner only, its path written into the settings; programs that
// start at once end with one key that all of them use; a key file open to other users is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Encode.h"
#include "com/convert.h"
#include "config_folder.h"
#include "settings_access.h"
#include "settings_home.h"
#include "testkit.h"

namespace {

using prefs_test::ModeOf;

// The shipped settings, whose deployment key is empty, in a fresh config folder.
class DeploymentKey : public testing::Test {
 protected:
  void SetUp() override { prefs::PrepareConfigFolder(); }
  static std::string Setting() { return com::Trim(prefs::ReadSetting("Paths/DeploymentKey")); }
  prefs_test::SettingsHome home;
};

TEST_F(DeploymentKey, IsMadeOnceOwnerOnlyAndItsPathGoesIntoTheSettings) {
  ASSERT_EQ(Setting(), "");
  const prefs::DeploymentKey made = prefs::UseDeploymentKey();
  EXPECT_TRUE(made.made);
  EXPECT_EQ(made.path, prefs::DeploymentKeyPath());
  EXPECT_EQ(std::filesystem::path(made.path).parent_path(), std::filesystem::path(home.path()));
  EXPECT_EQ(Setting(), made.path);
  EXPECT_EQ(ModeOf(made.path), 0600u);
  EXPECT_EQ(std::filesystem::file_size(made.path), 32u);
  for (const std::string& entry : home.entries())
    EXPECT_EQ(entry.find(".key."), std::string::npos) << "a temporary key is left: " << entry;

  const std::string key = testkit::ReadAll(made.path);
  const prefs::DeploymentKey again = prefs::UseDeploymentKey();
  EXPECT_FALSE(again.made) << "said once";
  EXPECT_EQ(again.path, made.path);
  EXPECT_EQ(testkit::ReadAll(made.path), key);
  // What it seals opens with the file, as the run-time engine opens it.
  EXPECT_EQ(Encode(made.path).Decrypt(Encode(made.path).Encrypt("<Command/>")), "<Command/>");
}

// A key the settings name is used as it is, wherever it lies: nothing is made.
TEST_F(DeploymentKey, AKeyTheSettingsNameIsKept) {
  const std::string own = home.path() + "/shared/engine.key";
  prefs::WriteSetting("Paths/DeploymentKey", "  " + own + " ");
  const prefs::DeploymentKey named = prefs::UseDeploymentKey();
  EXPECT_FALSE(named.made);
  EXPECT_EQ(named.path, own);
  EXPECT_FALSE(std::filesystem::exists(prefs::DeploymentKeyPath()));
}

// A key file left in the config folder is taken as it is when it is sound, and refused as the
// encoder refuses its own key when other users may read or write it: no path is then written.
TEST_F(DeploymentKey, AKeyFileThatIsThereIsKeptOrRefusedLikeTheEncodersKey) {
  const std::string path = prefs::DeploymentKeyPath();
  testkit::WriteAll(path, std::string(32, 'k'));
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  const com::ComError refused = testkit::Catch([] { prefs::UseDeploymentKey(); });
  EXPECT_EQ(refused.number(), com::kPermissionDenied);
  EXPECT_NE(refused.description().find("0600"), std::string::npos) << refused.description();
  EXPECT_TRUE(testkit::EndsWith(refused.source(), " Encode.UseDeploymentKey() ")) << refused.source();
  EXPECT_EQ(Setting(), "");

  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  const prefs::DeploymentKey kept = prefs::UseDeploymentKey();
  EXPECT_EQ(kept.path, path);
  EXPECT_EQ(testkit::ReadAll(path), std::string(32, 'k')) << "never overwritten";
  EXPECT_EQ(Setting(), path);
}

// Eight programs ask for the key at the same moment: one makes it, all end with its path and the
// same key, and the settings name it.
TEST_F(DeploymentKey, ProgramsStartedAtOnceShareOneKey) {
  constexpr int kPrograms = 8;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(go[1]);
      char start = 0;
      if (::read(go[0], &start, 1) < 0) ::_exit(3);
      int code = 2;
      try {
        const prefs::DeploymentKey key = prefs::UseDeploymentKey();
        testkit::WriteAll(
            home.path() + "/answer" + std::to_string(i),
            key.path + "\n" + (key.made ? "made" : "found") + "\n" + testkit::ReadAll(key.path));
        code = 0;
      } catch (...) {
      }
      ::_exit(code);
    }
    children.push_back(child);
  }
  ::close(go[0]);
  ::close(go[1]);  // every child reads end of file at once
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string path = prefs::DeploymentKeyPath();
  const std::string key = testkit::ReadAll(path);
  ASSERT_EQ(key.size(), 32u);
  int made = 0;
  for (int i = 0; i < kPrograms; ++i) {
    const std::string answer = testkit::ReadAll(home.path() + "/answer" + std::to_string(i));
    EXPECT_EQ(answer.substr(0, answer.find('\n')), path) << i;
    EXPECT_EQ(answer.substr(answer.size() - 32), key) << i;
    made += answer.find("\nmade\n") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Setting(), path);
  EXPECT_EQ(ModeOf(path), 0600u);
}

}  // namespace
