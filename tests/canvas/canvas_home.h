#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace canvas_test {

// A config folder of the shipped settings (templates folder: the shipped data) that
// FLOWQUILL_HOME points at while the object lives.
class CanvasHome {
 public:
  CanvasHome() : env_("FLOWQUILL_HOME", dir_.path()) { prefs::PrepareConfigFolder(); }
  const testkit::TempDir& dir() const { return dir_; }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_;
};

// The shipped template folders the process documents point at.
inline std::string NetPatternPath() { return testkit::DataPath("templates/Net"); }
inline std::string EntitiesPatternPath() { return testkit::DataPath("templates/Entities/Petri"); }

// The root element of a fixture document under tests/fixtures/canvas.
inline xml::Node LoadFixture(const std::string& name) {
  xml::Document document;
  EXPECT_TRUE(document.load(testkit::Fixture("canvas/" + name))) << document.parseError().reason;
  return document.documentElement();
}

// The root element of a document parsed from `text`.
inline xml::Node Parse(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << document.parseError().reason;
  return document.documentElement();
}

// The text of the element at `path` below `node`, "<missing>" when there is none.
inline std::string TextAt(const xml::Node& node, const std::string& path) {
  xml::Node found = node.selectSingleNode(path);
  return found ? found.text() : "<missing>";
}

}  // namespace canvas_test
