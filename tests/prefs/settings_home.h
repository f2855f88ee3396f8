#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

namespace prefs_test {

// The permission bits of a file.
inline unsigned ModeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return unsigned(status.st_mode & 07777);
}

// A temporary config folder that FLOWQUILL_HOME points at while the object lives.
class SettingsHome {
 public:
  SettingsHome() : env_("FLOWQUILL_HOME", dir_.path()) {}

  const std::string& path() const { return dir_.path(); }
  std::string settingsFile() const { return dir_.file("BPSettings.xml"); }

  // Puts a settings fixture in place: by default the small one of this folder's tests.
  void installFixture(const std::string& relative = "prefs/BPSettings.xml") const {
    testkit::CopyTree(testkit::Fixture(relative), settingsFile());
  }
  void writeSettings(const std::string& text) const { testkit::WriteAll(settingsFile(), text); }
  std::string settingsText() const { return testkit::ReadAll(settingsFile()); }

  // Changes the settings file on disk directly, the way a test arranges a case.
  void editSettings(const std::function<void(xml::Document&)>& edit) const {
    xml::Document dom = load();
    edit(dom);
    dom.save(settingsFile());
  }
  // Removes the element at `path` below `Settings`.
  void removeElement(const std::string& path) const {
    editSettings([&](const xml::Document& dom) {
      xml::Node element = dom.selectSingleNode("/Settings/" + path);
      ASSERT_TRUE(element) << path;
      element.parentNode().removeChild(element);
    });
  }
  // Replaces the whole content of the element at `path` with one text node.
  void setElementText(const std::string& path, const std::string& text) const {
    editSettings([&](const xml::Document& dom) {
      xml::Node element = dom.selectSingleNode("/Settings/" + path);
      ASSERT_TRUE(element) << path;
      element.setText(text);
    });
  }

  std::string logFile() const { return dir_.file("VireoPrefs.Log"); }
  // The settings library's error log; "" while there is none.
  std::string logText() const { return testkit::ReadAll(logFile()); }

  // The settings file as it stands on disk now.
  xml::Document load() const {
    xml::Document dom;
    EXPECT_TRUE(dom.load(settingsFile())) << dom.parseError().reason;
    return dom;
  }

  // The names in the folder, sorted: shows files left behind or created.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_;
};

// A test whose config folder holds the settings fixture from the start.
class InstalledSettings : public testing::Test {
 protected:
  void SetUp() override { home.installFixture(); }
  SettingsHome home;
};

// The settings fixture that holds every element of the settings object, each with its own value.
inline const char* const kCompleteSettings = "prefs/complete/BPSettings.xml";

template <class Base = testing::Test>
class CompleteSettingsOf : public Base {
 protected:
  void SetUp() override { home.installFixture(kCompleteSettings); }
  SettingsHome home;
};
using CompleteSettings = CompleteSettingsOf<>;

// The names of an element's children, in order ("Url", "#cdata-section", "#text").
inline std::vector<std::string> ChildNames(const xml::Node& element) {
  std::vector<std::string> names;
  for (const xml::Node& child : element.childNodes()) names.push_back(child.nodeName());
  return names;
}

// The location text a settings member appends to an error's source.
inline std::string Location(const std::string& member) { return " cCustomize." + member + "() "; }

// The text a document has once saved and loaded again, as the settings file would hold it.
inline std::string Reloaded(const xml::Document& dom) {
  xml::Document again;
  EXPECT_TRUE(again.loadXML(dom.xml()));
  return again.xml();
}

// The fixture of every element as a document: what the file holds before a test changes it.
inline xml::Document CompleteFixture() {
  xml::Document dom;
  EXPECT_TRUE(dom.load(testkit::Fixture(kCompleteSettings)));
  return dom;
}

}  // namespace prefs_test
