#include "settings_access.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "settings_home.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

std::vector<std::string> ChildNames(const xml::Node& element) {
  std::vector<std::string> names;
  for (const xml::Node& child : element.childNodes()) names.push_back(child.nodeName());
  return names;
}

using SettingsAccess = prefs_test::InstalledSettings;

TEST_F(SettingsAccess, ANodeReadIsADetachedDeepCopy) {
  const std::string before = home.settingsText();
  xml::Node copy = prefs::ReadSettingNode("PageSettings");
  EXPECT_TRUE(copy.parentNode().isNull());
  EXPECT_EQ(copy.xml(), home.load().selectSingleNode("/Settings/PageSettings").xml());

  copy.selectSingleNode("Margins/Top").setText("99");
  EXPECT_EQ(prefs::ReadSettingNode("PageSettings").selectSingleNode("Margins/Top").text(), "10");
  EXPECT_EQ(home.settingsText(), before);
}

TEST_F(SettingsAccess, ANodeWriteReplacesTheElementInPlace) {
  xml::Document other;
  ASSERT_TRUE(
      other.loadXML("<Holder><PageSettings><Orientation>Landscape</Orientation></PageSettings></Holder>"));
  xml::Node given = other.selectSingleNode("/Holder/PageSettings");

  prefs::ReplaceSettingNode("PageSettings", given);

  xml::Document saved = home.load();
  EXPECT_EQ(ChildNames(saved.documentElement()),
            (std::vector<std::string>{"Paths", "PageSettings", "Default", "LastCheck"}));
  EXPECT_EQ(saved.selectSingleNode("/Settings/PageSettings").xml(), given.xml());
  // The caller's node stays where it was: the file took a copy.
  EXPECT_EQ(given.parentNode(), other.documentElement());
  given.selectSingleNode("Orientation").setText("Portrait");
  EXPECT_EQ(prefs::ReadSettingNode("PageSettings/Orientation").text(), "Landscape");
}

TEST_F(SettingsAccess, AFailingChangeWritesNothing) {
  const std::string before = home.settingsText();
  xml::Document other;
  ASSERT_TRUE(other.loadXML("<Resources/>"));

  EXPECT_COM_ERROR(prefs::ReplaceSettingNode("Resources", other.documentElement()), com::kObjectNotSet, "");
  EXPECT_COM_ERROR(prefs::ReplaceSettingNode("PageSettings", xml::Node()), com::kObjectNotSet, "");
  EXPECT_COM_ERROR(prefs::WriteSetting("Paths/Missing", "x"), com::kObjectNotSet, "");
  EXPECT_THROW(prefs::ChangeSettings([](const xml::Document& dom) {
                 xml::WriteValue(prefs::SettingElement(dom, "Paths/Templates"), "/changed");
                 throw std::runtime_error("stop");
               }),
               std::runtime_error);

  EXPECT_EQ(home.settingsText(), before);
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
}

TEST_F(SettingsAccess, OneChangeCanWriteSeveralElements) {
  prefs::ChangeSettings([](const xml::Document& dom) {
    xml::WriteValue(prefs::SettingElement(dom, "Paths/Templates"), "/t");
    xml::WriteValue(prefs::SettingElement(dom, "Default/Language"), "Spanish");
  });
  EXPECT_EQ(prefs::ReadSetting("Paths/Templates"), "/t");
  EXPECT_EQ(prefs::ReadSetting("Default/Language"), "Spanish");
}

// True when the folder is locked by someone else now.
bool FolderIsLocked(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_GE(fd, 0) << folder;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

// The settings file in the config folder is a link to a file kept elsewhere, beside which an
// interrupted save left a copy.
class LinkedSettings : public testing::Test {
 protected:
  void SetUp() override {
    testkit::CopyTree(testkit::Fixture("prefs/BPSettings.xml"), elsewhere.file("BPSettings.xml"));
    testkit::WriteAll(elsewhere.file(".BPSettings.xml.saving-Ab3dE9"), "<Settings><Pa");
    ASSERT_EQ(::symlink(elsewhere.file("BPSettings.xml").c_str(), home.settingsFile().c_str()), 0);
  }
  testkit::TempDir elsewhere;
  prefs_test::SettingsHome home;
};

TEST_F(LinkedSettings, ASetterKeepsTheLinkAndWritesTheFileBehindIt) {
  cCustomize().SetCurrentLanguage("Spanish");

  EXPECT_TRUE(std::filesystem::is_symlink(home.settingsFile()));
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
  xml::Document target;
  ASSERT_TRUE(target.load(elsewhere.file("BPSettings.xml")));
  EXPECT_EQ(target.selectSingleNode("/Settings/Default/Language").text(), "Spanish");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "Spanish");
  std::vector<std::string> beside;
  for (const auto& entry : std::filesystem::directory_iterator(elsewhere.path()))
    beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"BPSettings.xml"});
}

TEST_F(LinkedSettings, AChangeHoldsTheLockOfTheFolderOfTheFileItRewrites) {
  bool lockedThere = false;
  prefs::ChangeSettings([&](const xml::Document& dom) {
    lockedThere = FolderIsLocked(elsewhere.path());
    xml::WriteValue(prefs::SettingElement(dom, "Default/Language"), "Spanish");
  });
  EXPECT_TRUE(lockedThere);
  EXPECT_FALSE(FolderIsLocked(elsewhere.path()));
}

}  // namespace
