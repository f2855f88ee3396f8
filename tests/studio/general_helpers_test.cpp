/*
 * Pins the results of the General helpers for keys, path parts, sorting and split dates, call by
 * call, with no state carried from one test to the next. Failures are checked by their error
 * number, and in places by the source text too. The path rows go through three helpers at once, so
 * a new row needs the answer of each. Sorting and date splitting answer through their arguments,
 * so those tests read the passed variables back after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "General.h"
#include "case_name.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

TEST(Keys, MakeKeyAndBack) {
  EXPECT_EQ(General::MakeKey(0), "K|0");
  EXPECT_EQ(General::MakeKey(42), "K|42");
  EXPECT_EQ(General::MakeKey(-7), "K|-7");
  EXPECT_EQ(General::GetNumberFromKey("K|42"), 42);
  // The smallest int32_t is written as a subtraction because 2147483648 does not fit an int, and
  // negating it would give a wider type.
  EXPECT_EQ(General::GetNumberFromKey(General::MakeKey(-2147483647 - 1)), -2147483647 - 1);
  // The first two characters are not looked at.
  EXPECT_EQ(General::GetNumberFromKey("xx17"), 17);
}

// Text after the prefix that is absent or not a number raises 13; 2147483648, one past the largest
// int32_t, raises 6. The source must not name the module, unlike the errors of QuickSortArray and
// the date helpers below.
TEST(Keys, NumberErrorsReachTheCallerUnchanged) {
  struct Case {
    const char* key;
    int32_t number;
  };
  for (const Case& c : {Case{"K|", 13}, Case{"K", 13}, Case{"K|abc", 13}, Case{"K|2147483648", 6}}) {
    const com::ComError e = testkit::Catch([&] { General::GetNumberFromKey(c.key); });
    EXPECT_EQ(e.number(), c.number) << c.key;
    EXPECT_EQ(e.source().find("General."), std::string::npos) << c.key << ": " << e.source();
  }
}

struct PathCase {
  const char* path;
  const char* folder;  // nullptr: error 5
  const char* fileName;
  const char* shortened;
};

// GoogleTest finds this by the namespace of PathCase and shows the path in a failure; without it
// the struct would be printed as raw bytes.
void PrintTo(const PathCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.path << "\""; }

class PathParts : public testing::TestWithParam<PathCase> {};

TEST_P(PathParts, SplitAtTheLastSeparator) {
  const PathCase& c = GetParam();
  if (c.folder) {
    EXPECT_EQ(General::GetFolderFromPath(c.path), c.folder);
  } else {
    EXPECT_COM_ERROR(General::GetFolderFromPath(c.path), 5, "");
  }
  EXPECT_EQ(General::GetFileNameFromPath(c.path), c.fileName);
  EXPECT_EQ(General::ShortenPath(c.path), c.shortened);
}

// The separator stays only where it is the root: "/process.wfz" gives "/", but "/home/ana/" gives
// "/home/ana". An elided path keeps the first three characters of its folder, so
// "/home/ana/documents/..." starts "/ho...". Each path must give a distinct test name, since
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathParts,
    testing::Values(PathCase{"/home/ana/process.wfz", "/home/ana", "process.wfz", "/home/ana/process.wfz"},
                    PathCase{"/process.wfz", "/", "process.wfz", "/process.wfz"},
                    PathCase{"process.wfz", nullptr, "process.wfz", "process.wfz"},
                    PathCase{"/home/ana/", "/home/ana", "", "/home/ana/"},
                    // Documents and settings from other systems carry backslashes and drives.
                    PathCase{"C:\\process.wfz", "C:\\", "process.wfz", "C:\\process.wfz"},
                    PathCase{"C:\\Work\\process.wfz", "C:\\Work", "process.wfz", "C:\\Work\\process.wfz"},
                    PathCase{"C:\\Work/sub\\x.wfz", "C:\\Work/sub", "x.wfz", "C:\\Work/sub\\x.wfz"},
                    // A folder part of 25 characters is kept whole, one of 26 or more is elided.
                    PathCase{"/aaaaaaaaaaaaaaaaaaaaaaaa/p.wfz", "/aaaaaaaaaaaaaaaaaaaaaaaa", "p.wfz",
                             "/aaaaaaaaaaaaaaaaaaaaaaaa/p.wfz"},
                    PathCase{"/aaaaaaaaaaaaaaaaaaaaaaaaa/p.wfz", "/aaaaaaaaaaaaaaaaaaaaaaaaa", "p.wfz",
                             "/aa.../p.wfz"},
                    PathCase{"/home/ana/documents/processes/2024/Sales.wfz",
                             "/home/ana/documents/processes/2024", "Sales.wfz", "/ho.../Sales.wfz"}),
    [](const auto& info) { return testkit::TextName(info.param.path); });

TEST(Paths, CaseCountsAndNothingIsTrimmed) {
  EXPECT_EQ(General::GetFileNameFromPath("/Home/A.WFZ "), "A.WFZ ");
  EXPECT_EQ(General::GetFolderFromPath(" /Home/a.wfz"), " /Home");
}

TEST(QuickSort, WholeArraysAndRanges) {
  // A bound of -1 on both sides asks for the whole array and is overwritten with the real bound,
  // so three values give 0 and 2, and an empty array 0 and -1. With 1 and 2 only the middle of d,
  // c, b, a is sorted.
  struct Case {
    std::vector<std::string> values;
    int32_t first;
    int32_t last;
    std::vector<std::string> sorted;
    int32_t firstAfter;
    int32_t lastAfter;
  };
  const std::vector<Case> cases = {
      {{"b", "a", "C"}, -1, -1, {"C", "a", "b"}, 0, 2},
      {{"only"}, -1, -1, {"only"}, 0, 0},
      {{}, -1, -1, {}, 0, -1},
      {{"z", "y", "x"}, 1, 1, {"z", "y", "x"}, 1, 1},
      {{"d", "c", "b", "a"}, 1, 2, {"d", "b", "c", "a"}, 1, 2},
      {{"10", "9", "1", "b", "B", "a", "A", "b"}, -1, -1, {"1", "10", "9", "A", "B", "a", "b", "b"}, 0, 7},
  };
  // Copied per case because the call writes to the values and to both bounds.
  for (Case c : cases) {
    General::QuickSortArray(c.values, c.first, c.last);
    EXPECT_EQ(c.values, c.sorted);
    EXPECT_EQ(c.first, c.firstAfter);
    EXPECT_EQ(c.last, c.lastAfter);
  }
}

TEST(QuickSort, NumbersByValueAndLongArrays) {
  std::vector<double> numbers;
  // 503 is prime, so the 500 values are distinct and scattered on both sides of zero: 0 gives
  // -250.5, 1 gives 123.5.
  for (int i = 0; i < 500; ++i) numbers.push_back(double((i * 7919) % 503) - 250.5);
  std::vector<double> expected = numbers;
  std::sort(expected.begin(), expected.end());
  int32_t first = -1;
  int32_t last = -1;
  General::QuickSortArray(numbers, first, last);
  EXPECT_EQ(numbers, expected);
}

TEST(QuickSort, BoundsOutsideTheArrayRaiseNine) {
  std::vector<std::string> values = {"b", "a"};
  int32_t first = 0;
  int32_t last = 5;
  EXPECT_COM_ERROR(General::QuickSortArray(values, first, last), 9, " General.QuickSortArray() ");
}

// The day is counted from 30/12/1899, and the fraction is the digits after the decimal point: noon
// is .5, kept as "5". Midnight leaves the fraction empty, and merging must accept that as zero.
TEST(DateTime, SplitAndMergeThroughTheConversionModule) {
  std::string day;
  std::string fraction;
  General::SplitDateTime("30/12/1899 12:00:00", day, fraction);
  EXPECT_EQ(day, "0");
  EXPECT_EQ(fraction, "5");
  EXPECT_DOUBLE_EQ(General::MergeDateTime("39961", "5"), 39961.5);
  EXPECT_DOUBLE_EQ(General::MergeDateTime("39961", ""), 39961.0);
  General::SplitDateTime("1/1/2000", day, fraction);
  EXPECT_EQ(fraction, "");
  EXPECT_DOUBLE_EQ(General::MergeDateTime(day, fraction), 36526.0);
  // One second past midnight survives the round trip to fifteen significant digits.
  General::SplitDateTime("1/1/2000 0:00:01", day, fraction);
  EXPECT_NEAR(General::MergeDateTime(day, fraction), 36526.0 + 1.0 / 86400.0, 1e-12);

  EXPECT_COM_ERROR(General::SplitDateTime("no date", day, fraction), 13, " General.SplitDateTime() ");
  EXPECT_COM_ERROR(General::MergeDateTime("x", "1"), 13, " General.MergeDateTime() ");
}

}  // namespace
