#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace widgets_test {

// A test whose config folder holds the shipped settings, so that the templates and languages
// come from the data folder.
class ShippedSettings : public testing::Test {
 protected:
  void SetUp() override { prefs::PrepareConfigFolder(); }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
};

// A test run under the process locale named by its parameter; skipped where that locale is not
// installed.
class UnderLocale : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

// The schedule named `name` of the fixture document.
inline xml::Node FixtureSchedule(xml::Document& doc, const std::string& name) {
  if (doc.documentElement().isNull()) {
    EXPECT_TRUE(doc.load(testkit::Fixture("widgets/schedules.xml"))) << doc.parseError().reason;
  }
  return doc.selectSingleNode("/Schedules/Schedule[@Name='" + name + "']");
}

// The names of a node's children, text and comments included.
inline std::string ChildNames(const xml::Node& node) {
  std::string names;
  for (const xml::Node& c : node.childNodes()) names += (names.empty() ? "" : " ") + c.nodeName();
  return names;
}

}  // namespace widgets_test
