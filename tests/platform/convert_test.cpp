#include <gtest/gtest.h>

#include "com/convert.h"
#include "testkit.h"

namespace {

struct LongCase {
  const char* text;
  int32_t value;  // used when error is 0
  int32_t error;
};

class ToLongTable : public ::testing::TestWithParam<LongCase> {};

TEST_P(ToLongTable, FollowsThePlatformRules) {
  const LongCase& c = GetParam();
  if (c.error == 0) {
    EXPECT_EQ(com::ToLong(c.text), c.value) << c.text;
  } else {
    EXPECT_COM_ERROR(com::ToLong(c.text), c.error, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToLongTable,
    ::testing::Values(LongCase{"0", 0, 0}, LongCase{"  42 ", 42, 0}, LongCase{"-7", -7, 0},
                      LongCase{"+5", 5, 0}, LongCase{"007", 7, 0}, LongCase{"2.5", 2, 0},
                      LongCase{"3.5", 4, 0}, LongCase{"-2.5", -2, 0}, LongCase{"2.51", 3, 0},
                      LongCase{"1e3", 1000, 0}, LongCase{"2147483647", 2147483647, 0},
                      LongCase{"-2147483648", INT32_MIN, 0}, LongCase{"2147483648", 0, com::kOverflow},
                      LongCase{"1e20", 0, com::kOverflow}, LongCase{"", 0, com::kTypeMismatch},
                      LongCase{"   ", 0, com::kTypeMismatch}, LongCase{"abc", 0, com::kTypeMismatch},
                      LongCase{"12abc", 0, com::kTypeMismatch}, LongCase{"\t5", 0, com::kTypeMismatch},
                      LongCase{"5\n", 0, com::kTypeMismatch}, LongCase{"inf", 0, com::kTypeMismatch},
                      LongCase{"0x10", 0, com::kTypeMismatch}));

TEST(ToInteger, SixteenBitRange) {
  EXPECT_EQ(com::ToInteger("32767"), 32767);
  EXPECT_EQ(com::ToInteger("-32768"), -32768);
  EXPECT_COM_ERROR(com::ToInteger("40000"), com::kOverflow, "");
  EXPECT_COM_ERROR(com::ToInteger(""), com::kTypeMismatch, "");
  EXPECT_EQ(com::ToInteger("10.5"), 10);
}

TEST(Doubles, RoundTripExactlyAndAcceptADecimalComma) {
  for (double v : {0.0, 0.1, 2.5, -1234.5678, 1e-300, 1.7976931348623157e308, 1.0 / 3.0}) {
    EXPECT_EQ(com::ToDouble(com::DoubleToText(v)), v) << com::DoubleToText(v);
  }
  EXPECT_EQ(com::DoubleToText(2.5), "2.5");
  EXPECT_EQ(com::DoubleToText(3), "3");
  EXPECT_EQ(com::ToDouble("12,5"), 12.5);
  EXPECT_EQ(com::ToDouble(" -0,25 "), -0.25);
  EXPECT_COM_ERROR(com::ToDouble("1,234.5"), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::ToDouble("1,2,3"), com::kTypeMismatch, "");
  EXPECT_EQ(com::ToLong("2,5"), 2);
}

TEST(ToBoolean, WordsAndNumbers) {
  EXPECT_TRUE(com::ToBoolean("True"));
  EXPECT_TRUE(com::ToBoolean(" TRUE "));
  EXPECT_FALSE(com::ToBoolean("false"));
  EXPECT_TRUE(com::ToBoolean("-1"));
  EXPECT_TRUE(com::ToBoolean("1"));
  EXPECT_FALSE(com::ToBoolean("0"));
  EXPECT_COM_ERROR(com::ToBoolean("yes"), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::ToBoolean(""), com::kTypeMismatch, "");
}

TEST(TrimAndText, OnlySpacesAreBlanks) {
  EXPECT_EQ(com::Trim("  a b  "), "a b");
  EXPECT_EQ(com::Trim("\ta\n"), "\ta\n");
  EXPECT_EQ(com::LTrim("  a "), "a ");
  EXPECT_EQ(com::RTrim("  a "), "  a");
  EXPECT_EQ(com::ToText(-12), "-12");
  EXPECT_EQ(com::ToText(0), "0");
}

}  // namespace
