/*
 * Checks the conversion between date and time texts and the two stored texts, a day number and the
 * digits of a day's fraction, and then the creation of free XML nodes. Splitting and merging are
 * driven by tables and run under the C and a Spanish locale, since the stored texts must not
 * change with the decimal separator. Results of a split are fed into a merge, so the two functions
 * are held to one another as well as to the table.
 */
#include "definitions/General.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "testkit.h"
#include "widgets_home.h"

namespace {

namespace General = VireoWidgets::General;

using widgets_test::UnderLocale;

// The time is written as the digits after the decimal point, without "0.". 06:00:00 is 21600 /
// 86400 = 0.25 and gives "25"; 01:12:00 is 0.05 and gives "05", where the leading zero counts.
// Midnight gives an empty text.
struct SplitCase {
  const char* text;
  const char* date;
  const char* time;
  int seconds;  // of the time of day the text names
};

// Day 0 is 30/12/1899, so 1/1/1900 is day 2 and 29/12/1899 is day -1. A text without a date gets
// day 0.
const SplitCase kSplits[] = {
    {"12:00:00", "0", "5", 43200},
    {"06:00:00", "0", "25", 21600},
    {"01:12:00", "0", "05", 4320},
    {"00:00:00", "0", "", 0},
    {"23:59:59", "0", "999988425925926", 86399},
    {"00:00:01", "0", "0000115740740740741", 1},  // exponent form of the fraction
    {"00:00:09", "0", "000104166666666667", 9},
    {"01:01:01", "0", "0423726851851852", 3661},
    {"9:05", "0", "378472222222222", 32700},
    {"01/01/1900", "2", "", 0},
    {"1/1/1900 06:00:00", "2", "25", 21600},
    {"15/03/2023", "45000", "", 0},
    {"30/12/1899", "0", "", 0},
    {"29/12/1899 18:00", "-1", "75", 64800},
    {"29/02/2024 12:00:00", "45351", "5", 43200},
    {"  15/03/2023   12:00:00  ", "45000", "5", 43200},
    {"31/12/9999 23:59:59", "2958465", "999988425925926", 86399},
    {"01/01/0001", "-693593", "", 0},
};

TEST_P(UnderLocale, SplitAndMergeGiveTheSameTexts) {
  if (std::string(GetParam()) != "C") {
    // The locale is live: the C library now writes and reads decimal commas.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    char* end = nullptr;
    std::strtod("0.5", &end);
    ASSERT_STREQ(end, ".5");
  }
  for (const SplitCase& c : kSplits) {
    SCOPED_TRACE(c.text);
    // The old texts must be replaced in both outputs, even where the expected result is empty.
    std::string date = "old", time = "old";
    General::SplitDateTime(c.text, date, time);
    EXPECT_EQ(date, c.date);
    EXPECT_EQ(time, c.time);
    // Joined again, the time has its fraction of a day to fifteen significant digits...
    const double fraction = c.seconds / 86400.0;
    // An empty date counts as zero, so this is the fraction alone. The tolerance is relative: at
    // midnight it is zero and the result must be exact.
    const double merged = General::MergeDateTime("", time);
    EXPECT_LE(std::fabs(merged - fraction), fraction * 5e-15) << merged;
    // ...and the day is the whole part in front of it.
    EXPECT_EQ(General::MergeDateTime(date, time), std::strtol(c.date, nullptr, 10) + merged);
  }
}

struct MergeCase {
  const char* date;
  const char* time;
  double value;
};

// The date text may carry its own fraction, with a comma or a point under either locale, and empty
// parts count as zero. The time is added even to a negative day: "-1" and "75" give -1 + 0.75 =
// -0.25, not -1.75.
TEST_P(UnderLocale, MergeReadsEitherDecimalSeparator) {
  const MergeCase cases[] = {
      {"", "5", 0.5},
      {"", "25", 0.25},
      {"", "05", 0.05},
      {"2", "", 2},
      {"", "", 0},
      {"", "0", 0},
      {"39961", "5", 39961.5},
      {"39961,5", "", 39961.5},
      {"39961.5", "", 39961.5},
      {"-1", "75", -0.25},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " | " + c.time);
    EXPECT_EQ(General::MergeDateTime(c.date, c.time), c.value);
  }
}

// A failed split must not leave half a result, so both outputs are checked for their earlier
// values. The texts cover values out of range, days missing from the calendar, a short year, a
// wrong order of parts, signs and a tab where a space is expected.
TEST_P(UnderLocale, TextsOfNoOtherFormFail13AndLeaveTheOutputs) {
  const char* texts[] = {"",
                         "abc",
                         "24:00:00",
                         "12:60",
                         "12:00:60",
                         "31/02/2023",
                         "29/02/2023",
                         "15/03/23",
                         "2023-03-15",
                         "15/13/2023",
                         "0/1/2023",
                         "1/1/0000",
                         "12:00 15/03/2023",
                         "1:2:3:4",
                         "12.00.00",
                         "12:00 PM",
                         "15/03/2023 12:00 x",
                         "-1:00",
                         "12:+5",
                         "1/1/1900\t12:00"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string date = "old", time = "old";
    EXPECT_COM_ERROR(General::SplitDateTime(text, date, time), com::kTypeMismatch,
                     " General.SplitDateTime() ");
    EXPECT_EQ(date, "old");
    EXPECT_EQ(time, "old");
  }
  EXPECT_COM_ERROR(General::MergeDateTime("x", "5"), com::kTypeMismatch, " General.MergeDateTime() ");
  EXPECT_COM_ERROR(General::MergeDateTime("1", "5a"), com::kTypeMismatch, " General.MergeDateTime() ");
  // A blank is not an empty text: "" counts as zero, " " fails.
  EXPECT_COM_ERROR(General::MergeDateTime("1", " "), com::kTypeMismatch, " General.MergeDateTime() ");
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, ::testing::Values("C", "es_ES.UTF-8"), [](const auto& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so the locale name
  // can't be used as it is.
  return std::string(info.param).substr(0, 5) == "es_ES" ? "Spanish" : "C";
});

struct NodeCase {
  int32_t kind;
  const char* name;
  const char* nodeName;
};

TEST(GeneralNewNode, MakesFreeNodesOfTheKind) {
  // Kind 1 takes the given name without its outer spaces, while kind 3 disregards it and reports a
  // fixed one.
  const NodeCase cases[] = {
      {1, " Day ", "Day"},       {1, "WeekPosition", "WeekPosition"},
      {4, "", "#cdata-section"}, {8, "", "#comment"},
      {3, "ignored", "#text"},
  };
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    xml::Node node = General::GetNewNode(c.kind, c.name);
    EXPECT_EQ(int(node.nodeType()), c.kind);
    EXPECT_EQ(node.nodeName(), c.nodeName);
    EXPECT_TRUE(node.parentNode().isNull());
  }
  // Equal arguments still give nodes of separate documents, so no two results share an owner.
  EXPECT_FALSE(
      General::GetNewNode(1, "A").ownerDocument().sameAs(General::GetNewNode(1, "A").ownerDocument()));
}

TEST(GeneralNewNode, KindsAndNamesThatCannotBeMadeFail) {
  // A name that is empty once trimmed and one with an inner space are both refused for kind 1;
  // kinds 9 and 0 are refused whatever the name. The nodeName column is not read here.
  const NodeCase cases[] = {{1, "  ", ""}, {1, "two words", ""}, {9, "", ""}, {0, "", ""}};
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " [" + c.name + "]");
    EXPECT_COM_ERROR(General::GetNewNode(c.kind, c.name), com::kInvalidProcedureCall,
                     " cCustomize.GetNewNode()  General.GetNewNode() ");
  }
}

}  // namespace
