#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

namespace prefs_test {

// A temporary config folder that FLOWQUILL_HOME points at while the object lives.
class SettingsHome {
 public:
  SettingsHome() : env_("FLOWQUILL_HOME", dir_.path()) {}

  const std::string& path() const { return dir_.path(); }
  std::string settingsFile() const { return dir_.file("BPSettings.xml"); }

  // Puts the settings fixture of this folder's tests in place.
  void installFixture() const { testkit::CopyTree(testkit::Fixture("prefs/BPSettings.xml"), settingsFile()); }
  void writeSettings(const std::string& text) const { testkit::WriteAll(settingsFile(), text); }
  std::string settingsText() const { return testkit::ReadAll(settingsFile()); }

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

}  // namespace prefs_test
