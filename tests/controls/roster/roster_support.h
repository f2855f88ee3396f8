#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "org_chart_tree.h"
#include "testkit.h"
#include "xml/xml.h"

namespace roster_test {

// The document element of `text`, kept alive by the returned handle.
inline xml::Node Element(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << text;
  return document.documentElement();
}

// The shared profile list: top level A and B; A1, A2 under A; A11, A12 under A1; A21 under A2;
// B1 under B; and profiles that are not shown.
inline xml::Node ProfileList() {
  xml::Document document;
  EXPECT_TRUE(document.load(testkit::Fixture("roster/profiles.xml")));
  return document.documentElement();
}

// The nodes in collection order as "text:level".
inline std::vector<std::string> Shown(const roster::OrgChartTree& tree) {
  std::vector<std::string> shown;
  for (const roster::ChartNode& node : tree.nodes())
    shown.push_back(node.text + ":" + std::to_string(node.tag));
  return shown;
}

// A chosen list naming `ids`, as CheckItems reads it.
inline xml::Node Chosen(const std::vector<std::string>& ids) {
  std::string text = "<Profiles>";
  for (const std::string& id : ids) text += "<Profile><PrfId>" + id + "</PrfId><Parent/></Profile>";
  return Element(text + "</Profiles>");
}

}  // namespace roster_test
