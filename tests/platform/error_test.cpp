/*
 * Checks how an error changes as it passes through nested WithLocation calls: each adds its
 * location to the source, while number, description and help data stay.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "com/location.h"
#include "testkit.h"

namespace {

int Inner() {
  // The explicit int return type is needed because the body only raises; deduction would give
  // void.
  return com::WithLocation(" cInner.Get() ", []() -> int { com::Raise(com::kObjectNotSet, "VireoModel"); });
}

int Outer() {
  return com::WithLocation(" cOuter.Run() ", [] { return Inner(); });
}

TEST(ErrorChain, EachLocationIsAppendedInnermostFirst) {
  com::ComError e = testkit::Catch([] { Outer(); });
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_EQ(e.description(), "Object variable or With block variable not set");
  // Each location brings its own blanks at both ends, hence the two spaces where they meet.
  EXPECT_EQ(e.source(), "VireoModel cInner.Get()  cOuter.Run() ");
}

TEST(ErrorChain, HelpDataTravelsUnchanged) {
  com::ComError e = testkit::Catch([] {
    com::WithLocation(" cA.B() ", [] { throw com::ComError(9001, "d", "s", "help.chm", 17); });
  });
  EXPECT_EQ(e.number(), 9001);
  EXPECT_EQ(e.description(), "d");
  EXPECT_EQ(e.helpFile(), "help.chm");
  EXPECT_EQ(e.helpContext(), 17);
  EXPECT_EQ(e.source(), "s cA.B() ");
}

TEST(ErrorChain, OtherExceptionsBecomeTravellingErrors) {
  com::ComError e = testkit::Catch([] {
    com::WithLocation(" cA.B() ", [] { throw std::runtime_error("boom"); });
  });
  // A foreign exception has no number or source, so it gets this number and only the location.
  EXPECT_EQ(e.number(), com::kInvalidProcedureCall);
  EXPECT_EQ(e.description(), "boom");
  EXPECT_EQ(e.source(), " cA.B() ");
}

TEST(ErrorChain, ResultsPassThrough) {
  EXPECT_EQ(com::WithLocation(" cA.B() ", [] { return 5; }), 5);
}

}  // namespace
