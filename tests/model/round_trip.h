#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

// What the tests of resources, assignments, structures and thresholds add to the shared model
// test helpers: a save-and-reopen step and the doubles that must survive it.
namespace model_test {

// The document written to a file and read back, as the designer saves and reopens it; saving
// the reloaded document again must give the same text.
inline xml::Document SavedAndReloaded(const xml::Document& doc) {
  testkit::TempDir dir;
  doc.save(dir.file("saved.xml"));
  xml::Document back;
  EXPECT_TRUE(back.load(dir.file("saved.xml"))) << back.parseError().reason;
  back.save(dir.file("again.xml"));
  EXPECT_EQ(testkit::ReadAll(dir.file("again.xml")), testkit::ReadAll(dir.file("saved.xml")));
  return back;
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

// Equal as stored bits, so that -0 differs from 0.
inline bool SameDouble(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

}  // namespace model_test
