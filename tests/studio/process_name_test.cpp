/*
 * Runs a table of texts through FirstControlCharacter, which gives either nothing or the first
 * control character with its place. A row whose code point is kNone must find nothing; the others
 * must match in both values.
 */
#include "process_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a case finds when it finds no control character.
constexpr char32_t kNone = 0xFFFFFFFF;

struct NameCase {
  const char* name;
  std::string text;
  char32_t codePoint;  // kNone: none found
  // Counted from 1 and in characters, not bytes: in DeleteAfterLetters two letters of two bytes
  // and a "t" precede 0x7F, which is the sixth byte but the fourth character.
  size_t position;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ProcessName : public testing::TestWithParam<NameCase> {};

TEST_P(ProcessName, TheFirstControlCharacterIsFoundWithItsPlaceInCharacters) {
  const NameCase& c = GetParam();
  const std::optional<VireoStudio::ControlCharacter> found = VireoStudio::FirstControlCharacter(c.text);
  if (c.codePoint == kNone) {
    // The message is built only when the expectation fails, so found holds a value whenever it is
    // read here.
    EXPECT_FALSE(found) << VireoStudio::CodePointText(found->codePoint);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(VireoStudio::CodePointText(found->codePoint), VireoStudio::CodePointText(c.codePoint));
  EXPECT_EQ(found->position, c.position);
}

// The Nul row gives its length, 4, because a string made from the literal alone would end at the
// zero byte.
INSTANTIATE_TEST_SUITE_P(
    Names, ProcessName,
    testing::Values(NameCase{"Plain", "Claims intake", kNone, 0}, NameCase{"Empty", "", kNone, 0},
                    NameCase{"Letters", "Siniestros \xC3\xB1 \xE2\x82\xAC \xF0\x9F\x93\x84", kNone, 0},
                    NameCase{"Tab", "Claims\tintake", 0x09, 7}, NameCase{"LineFeed", "a\nb", 0x0A, 2},
                    NameCase{"Nul", std::string("ab\0c", 4), 0x00, 3},
                    NameCase{"DeleteAfterLetters", "\xC3\xA9t\xC3\xA9\x7F", 0x7F, 4},
                    NameCase{"NextLine", "x\xC2\x85", 0x85, 2},
                    // Bytes that are no UTF-8 are no control characters, one character each.
                    NameCase{"BrokenBytes", "\xFF\xC2", kNone, 0},
                    NameCase{"AfterBrokenBytes", "\xFF\x01", 0x01, 2}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
