#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Encode.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "settings_home.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

constexpr const char* kPasswordPath = "/Settings/Connection/ProxyPassword";

std::string StoredPassword(const prefs_test::SettingsHome& home) {
  return home.load().selectSingleNode(kPasswordPath).text();
}

std::string HandedOutPassword() {
  return cCustomize().GetConnection().selectSingleNode("ProxyPassword").text();
}

using StoredPasswords = prefs_test::CompleteSettings;

TEST_F(StoredPasswords, APlainPasswordOfAnOlderFileIsReadOnceAndSealedByTheNextSave) {
  home.setElementText("Connection/ProxyPassword", "hunter2");
  const std::string before = home.settingsText();

  // Read as plain: the copy carries it sealed, the way every reader unseals it; the file is
  // not written by a read.
  const std::string handedOut = HandedOutPassword();
  EXPECT_TRUE(prefs::IsSealedText(handedOut)) << handedOut;
  EXPECT_EQ(Encode().Decrypt(handedOut), "hunter2");
  EXPECT_EQ(home.settingsText(), before);

  // Any save of the settings seals it in the file.
  cCustomize().SetLastOpened("/home/ana");
  const std::string stored = StoredPassword(home);
  EXPECT_TRUE(prefs::IsSealedText(stored)) << stored;
  EXPECT_EQ(Encode().Decrypt(stored), "hunter2");
  EXPECT_EQ(home.settingsText().find("hunter2"), std::string::npos);

  // From then on it passes as stored, and later saves leave it alone.
  EXPECT_EQ(HandedOutPassword(), stored);
  cCustomize().SetLastSaved("/home/ana");
  EXPECT_EQ(StoredPassword(home), stored);
}

TEST_F(StoredPasswords, SetConnectionStoresASealedPasswordAsGivenAndSealsAPlainOne) {
  const std::string sealed = Encode().Encrypt("<new>&]]>tail");
  xml::Node connection = cCustomize().GetConnection();
  xml::WriteValue(connection.selectSingleNode("ProxyPassword"), sealed);
  cCustomize().SetConnection(connection);
  EXPECT_EQ(StoredPassword(home), sealed) << "an encoder's text is not sealed twice";

  xml::WriteValue(connection.selectSingleNode("ProxyPassword"), "typed in clear");
  cCustomize().SetConnection(connection);
  const std::string stored = StoredPassword(home);
  EXPECT_TRUE(prefs::IsSealedText(stored));
  EXPECT_EQ(Encode().Decrypt(stored), "typed in clear");
}

TEST_F(StoredPasswords, TheEmptyPasswordNeedsNoKey) {
  home.setElementText("Connection/ProxyPassword", "");
  EXPECT_EQ(HandedOutPassword(), "");
  cCustomize().SetLastOpened("/home/ana");
  EXPECT_EQ(StoredPassword(home), "");
  EXPECT_FALSE(std::filesystem::exists(prefs::EncoderKeyPath()));
}

TEST_F(StoredPasswords, ARefusedKeyWritesNothingAndNamesNoPassword) {
  home.setElementText("Connection/ProxyPassword", "hunter2");
  Encode().Encrypt("makes the key");
  std::filesystem::permissions(prefs::EncoderKeyPath(), std::filesystem::perms::group_read,
                               std::filesystem::perm_options::add);
  const std::string before = home.settingsText();

  const com::ComError error = testkit::Catch([] { cCustomize().SetLastOpened("/home/ana"); });
  EXPECT_EQ(error.number(), com::kPermissionDenied);
  EXPECT_EQ(error.description().find("hunter2"), std::string::npos);
  EXPECT_EQ(home.settingsText(), before);
  EXPECT_EQ(home.logText().find("hunter2"), std::string::npos);
}

}  // namespace
