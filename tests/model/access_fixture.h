#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace access_test {

// A config folder with the shipped settings (so templates load from the shipped data) and the
// process fragment with profiles, nested menus and publication records, loaded afresh.
class AccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs::PrepareConfigFolder();
    ASSERT_TRUE(doc.load(testkit::Fixture("model/profiles.xml"))) << doc.parseError().reason;
  }

  xml::Node at(const std::string& path) const {
    xml::Node n = doc.selectSingleNode(path);
    EXPECT_TRUE(n) << path;
    return n;
  }
  xml::Node profiles() const { return at("/BusinessProcess/Profiles"); }
  xml::Node clerk() const { return at("/BusinessProcess/Profiles/Profile[1]"); }
  xml::Node servers() const { return at("/BusinessProcess/Properties/Synchronize/Servers"); }

  // A small detached document for one case.
  static xml::Node Parse(xml::Document& owner, const std::string& text) {
    EXPECT_TRUE(owner.loadXML(text)) << text;
    return owner.documentElement();
  }

  // The names of the child nodes of `parent`, in order.
  static std::vector<std::string> Names(const xml::Node& parent) {
    std::vector<std::string> out;
    for (const xml::Node& c : parent.childNodes()) out.push_back(c.nodeName());
    return out;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  xml::Document doc;
};

}  // namespace access_test
