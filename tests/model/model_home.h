#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace model_test {

// A temporary config folder holding the shipped settings, whose templates folder is the
// shipped one, for as long as the object lives.
class TemplatesHome {
 public:
  TemplatesHome() { prefs::PrepareConfigFolder(); }
  const testkit::TempDir& dir() const { return dir_; }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_{"FLOWQUILL_HOME", dir_.path()};
};

// A fixture document under tests/fixtures/model.
inline xml::Document LoadFixture(const std::string& name) {
  xml::Document doc;
  EXPECT_TRUE(doc.load(testkit::Fixture("model/" + name))) << doc.parseError().reason;
  return doc;
}

// The document written to a file and read back, as the designer saves and reopens it; a second
// save of the reloaded document must give the same text.
inline xml::Document SavedAndReloaded(const xml::Document& doc) {
  testkit::TempDir dir;
  doc.save(dir.file("saved.xml"));
  xml::Document back;
  EXPECT_TRUE(back.load(dir.file("saved.xml"))) << back.parseError().reason;
  back.save(dir.file("again.xml"));
  EXPECT_EQ(testkit::ReadAll(dir.file("again.xml")), testkit::ReadAll(dir.file("saved.xml")));
  return back;
}

// One failure path: the call, the error number it raises and the whole source it ends with.
struct ErrorCase {
  const char* name;
  std::function<void()> call;
  int32_t number;
  std::string source;
};

// Each case must raise its number with exactly its source chain.
inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComError e = testkit::Catch(c.call);
    EXPECT_EQ(e.number(), c.number) << e.description();
    EXPECT_EQ(e.source(), c.source);
  }
}

// Doubles that a careless text form would not give back exactly.
inline const std::vector<double>& AwkwardDoubles() {
  static const std::vector<double> values = {0.1,
                                             2.5,
                                             -0.0,
                                             1.0 / 3.0,
                                             123456789.123456789,
                                             -2.5e17,
                                             1e-300,
                                             4.9406564584124654e-324,
                                             1.7976931348623157e308,
                                             100,
                                             0};
  return values;
}

}  // namespace model_test
