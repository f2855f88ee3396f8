#include "profile_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Ids = VireoStudio::ProfileIds;

// Copies may hold letters beyond ASCII, so letter case is folded for them too; the division and
// multiplication signs share the letters' byte range but are no letters.
TEST(ProfileIds, IdsTheSameButForLetterCaseAndBlanks) {
  struct Case {
    std::string first;
    std::string second;
    bool same;
  };
  const Case cases[] = {
      {" Sales ", "SALES", true}, {"Ñandú", "ñANDÚ", true}, {"Sales", "Sale", false},
      {"Sa les", "SALES", false}, {"÷", "×", false},        {"", " ", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids::SameIgnoringCase(c.first, c.second), c.same) << c.first << " / " << c.second;
}

}  // namespace
