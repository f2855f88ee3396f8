#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cPatternEngine.h"
#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace model_test {

// A config folder whose settings point at the shipped templates, for the tests that Create.
class ShippedTemplates {
 public:
  ShippedTemplates() { prefs::PrepareConfigFolder(); }

  // Points the settings at a templates folder that holds no template at all.
  void useEmptyTemplatesFolder() const {
    testkit::WriteAll(home_.file("BPSettings.xml"),
                      "<Settings><Paths><Templates>" + home_.path() + "</Templates></Paths></Settings>");
  }
  // Leaves the settings with no templates folder.
  void useNoTemplatesFolder() const {
    testkit::WriteAll(home_.file("BPSettings.xml"), "<Settings><Paths><Templates/></Paths></Settings>");
  }

 private:
  testkit::TempDir home_;
  testkit::ScopedEnv env_{"FLOWQUILL_HOME", home_.path()};
};

// Loads a fixture document under tests/fixtures/model.
inline xml::Document LoadFixture(const std::string& name) {
  xml::Document doc;
  EXPECT_TRUE(doc.load(testkit::Fixture("model/" + name))) << doc.parseError().reason;
  return doc;
}

// The names of the child nodes, text, CDATA and comments included.
inline std::vector<std::string> ChildNames(const xml::Node& parent) {
  std::vector<std::string> names;
  for (const xml::Node& child : parent.childNodes()) names.push_back(child.nodeName());
  return names;
}

// One row of a failure table: the call, the error number it must raise and the end of the
// error's source (the locations it passed, innermost first).
struct Failure {
  const char* what;
  std::function<void()> call;
  int32_t number;
  const char* source;
};

inline void ExpectFailures(const std::vector<Failure>& cases) {
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_COM_ERROR(c.call(), c.number, c.source);
  }
}

}  // namespace model_test
