#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model_fixture.h"
#include "xml/xml.h"

namespace access_test {

// The process fragment with profiles, nested menus and publication records, loaded afresh for
// each test, with the shipped templates in reach.
class AccessTest : public ::testing::Test {
 protected:
  void SetUp() override { doc = model_test::LoadFixture("profiles.xml"); }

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

  model_test::TemplateHome home;
  xml::Document doc;
};

}  // namespace access_test
