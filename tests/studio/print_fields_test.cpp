#include "print_fields.h"

#include <gtest/gtest.h>

namespace {

using VireoStudio::ExpandPrintFields;
using VireoStudio::PrintFieldValues;

PrintFieldValues Values() {
  PrintFieldValues values;
  values.pageCount = 3;
  values.date = "12/28/26";
  values.time = "09:05:00";
  values.businessProcessName = "Claims";
  values.netName = "Main net";
  values.fileName = "Claims.wfz";
  return values;
}

TEST(PrintFieldsTest, FieldsExpandInEachPart) {
  struct Case {
    const char *left, *middle, *right, *layout;
  } cases[] = {
      {"Page {PAGE} of {PAGE COUNT}", "", "", "Page <PAGE> of 3||"},
      {"{page} {Page Count}", "", "", "{page} {Page Count}||"},  // case-sensitive
      {"a|b", "", "c||d", "ab||cd"},                             // typed "|" removed
      {"{DATE}, {DATE}", "{TIME}", "", "12/28/26, 12/28/26|09:05:00|"},
      {"{BUSINESS PROCESS NAME}", "{NET NAME}", "{FILENAME}", "Claims|Main net|Claims.wfz"},
      {"{PA|GE}", "", "", "<PAGE>||"},         // the "|" goes before the fields are looked for
      {"a<b", "<PAGE>", "", "a<<b|<<PAGE>|"},  // typed "<" are escaped for the print control
      {"{PAGE}{PAGE COUNT}{PAGE}", "", "", "<PAGE>3<PAGE>||"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandPrintFields(c.left, c.middle, c.right, Values()), c.layout) << c.left;
}

// A value prints as it reads: it is never searched for fields again, and its "|" and "<" are
// treated like typed text, so the line keeps its three parts.
TEST(PrintFieldsTest, ValuesArePutInLiterally) {
  struct Case {
    const char* netName;
    const char* layout;
  } cases[] = {
      {"N|1", "N1||"},
      {"{FILENAME}", "{FILENAME}||"},
      {"<PAGE>", "<<PAGE>||"},
      {"{PAGE} {DATE}", "{PAGE} {DATE}||"},
  };
  for (const Case& c : cases) {
    PrintFieldValues values = Values();
    values.netName = c.netName;
    EXPECT_EQ(ExpandPrintFields("{NET NAME}", "", "", values), c.layout) << c.netName;
  }
  PrintFieldValues values = Values();
  values.fileName = "{NET NAME}|x";
  EXPECT_EQ(ExpandPrintFields("", "", "{FILENAME}", values), "||{NET NAME}x");
}

}  // namespace
