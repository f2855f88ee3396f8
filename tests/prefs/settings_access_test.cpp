#include "settings_access.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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

}  // namespace
