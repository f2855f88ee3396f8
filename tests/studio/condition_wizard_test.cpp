/*
 * Tests the wizard that turns grid rows into a VBScript EvalCondition function. Rows reach it
 * through the constructor or through NewCondition() and DeleteCondition(); Validate() names the
 * first offending cell, and GenerateScript() writes the rows as a single If line. A row lists
 * operator, attribute, comparison, value and a number flag, in that order. Most checks are tables
 * of cases, so a new rule usually means a new entry.
 */
#include "condition_wizard.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cAttributes.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ConditionRefusal;
using VireoStudio::ConditionRow;
using VireoStudio::ConditionWizard;

// Builds the fixed frame around a condition that already starts with "If"; " Then" is added here.
// Lines end in \r\n, except that nothing follows the closing End Function.
std::string Script(const std::string& condition) {
  return "Function EvalCondition\r\n" + condition +
         " Then\r\n\tEvalCondition=TRUE\r\nElse\r\n\tEvalCondition=FALSE\r\nEnd If\r\nEnd Function";
}

struct ScriptCase {
  const char* name;
  std::vector<ConditionRow> rows;
  std::string condition;  // the "If" line
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The cases here hold valid rows only, since the test asserts Validate() before it compares the
// script.
class GeneratedScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(GeneratedScript, WritesTheWholeConditionOnTheIfLine) {
  const ScriptCase& c = GetParam();
  const ConditionWizard wizard(c.rows);
  ASSERT_EQ(wizard.Validate(), std::nullopt);
  // Once there are rows, the script passed in is replaced as a whole: nothing of "old" may remain.
  EXPECT_EQ(wizard.GenerateScript("old"), Script(c.condition));
}

// The number flag wraps both sides in cLng, so 10 counts as more than 9; compared as text, "10"
// sorts before "9". In a VBScript string a double quote is written twice, so x"y becomes "x""y",
// and attribute ids are treated the same way.
INSTANTIATE_TEST_SUITE_P(
    Rows, GeneratedScript,
    testing::Values(
        ScriptCase{"TextThenNumber",
                   {{"", "A", "=", "x", false}, {"OR", "B", ">", "5", true}},
                   R"(If RevuVeziz("A") = "x" OR cLng(RevuVeziz("B")) > cLng("5"))"},
        ScriptCase{"NumberFirst",
                   {{"", "N", "<=", "-12", true}, {"AND", "T", "<>", "", false}},
                   R"(If cLng(RevuVeziz("N")) <= cLng("-12") AND RevuVeziz("T") <> "")"},
        // The first row's operator is left in the grid after a delete, never written.
        ScriptCase{
            "FirstRowsOperatorIgnored", {{"OR", "A", ">=", "1", false}}, R"(If RevuVeziz("A") >= "1")"},
        // Values keep their blanks; a blank-padded number passes and is written as typed.
        ScriptCase{"BlanksKept",
                   {{"", "A", "<", " a b ", false}, {"AND", "B", "=", " 7 ", true}},
                   R"(If RevuVeziz("A") < " a b " AND cLng(RevuVeziz("B")) = cLng(" 7 "))"},
        // A double quote can neither end the text early nor add to the condition.
        ScriptCase{"QuotesDoubled", {{"", "A", "=", "x\"y", false}}, R"(If RevuVeziz("A") = "x""y")"},
        ScriptCase{"InjectionStaysText",
                   {{"", "A\"", "=", "x\" Or \"1\"=\"1", false}},
                   R"(If RevuVeziz("A""") = "x"" Or ""1""=""1")"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(ConditionWizardScript, AnEmptyGridHandsBackTheScriptItWasGiven) {
  const std::string script = "Function EvalCondition\r\n\tEvalCondition = True\r\nEnd Function\r\n";
  // With no rows there is no condition to write, so the script comes back unchanged, down to its
  // last line break.
  EXPECT_EQ(ConditionWizard().GenerateScript(script), script);
  EXPECT_EQ(ConditionWizard().GenerateScript(""), "");
}

// An empty `refusal` means that the rows must pass.
struct RefusalCase {
  const char* name;
  std::vector<ConditionRow> rows;
  std::optional<ConditionRefusal> refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Validation : public testing::TestWithParam<RefusalCase> {};

TEST_P(Validation, RefusesOnTheFirstOffendingCell) {
  EXPECT_EQ(ConditionWizard(GetParam().rows).Validate(), GetParam().refusal);
}

const char* const kIncomplete = "MsgConditionIncomplete";
const char* const kNumeric = "MsgConditionIsNumeric";

// A refusal holds the message key, the row and the column, both counted from 0: operator 0,
// attribute 1, comparison 2, value 3. Cells with nothing but blanks count as empty. An empty value
// is refused only where the number flag is set, because text may be compared with "".
INSTANTIATE_TEST_SUITE_P(
    Rows, Validation,
    testing::Values(
        RefusalCase{"NoRows", {}, std::nullopt},
        RefusalCase{"EmptyTextValue", {{"", "A", "=", "", false}}, std::nullopt},
        RefusalCase{"FirstRowNeedsNoOperator", {{"", "A", "=", "x", false}}, std::nullopt},
        RefusalCase{
            "FirstRowWithoutAttribute", {{"", " ", "=", "x", false}}, ConditionRefusal{kIncomplete, 0, 1}},
        RefusalCase{
            "FirstRowWithoutComparison", {{"", "A", "", "x", false}}, ConditionRefusal{kIncomplete, 0, 2}},
        RefusalCase{"SecondRowWithoutOperator",
                    {{"", "A", "=", "x", false}, {"  ", "B", "=", "y", false}},
                    ConditionRefusal{kIncomplete, 1, 0}},
        RefusalCase{"SecondRowWithoutComparison",
                    {{"", "A", "=", "x", false}, {"OR", "B", "", "y", false}},
                    ConditionRefusal{kIncomplete, 1, 2}},
        // Completeness is checked over every row before any number.
        RefusalCase{"IncompleteBeforeNumeric",
                    {{"", "A", "=", "x", true}, {"AND", "", "=", "1", false}},
                    ConditionRefusal{kIncomplete, 1, 1}},
        RefusalCase{"Letters", {{"", "A", "=", "12a", true}}, ConditionRefusal{kNumeric, 0, 3}},
        RefusalCase{"Empty", {{"", "A", "=", "", true}}, ConditionRefusal{kNumeric, 0, 3}},
        RefusalCase{"Blanks", {{"", "A", "=", "   ", true}}, ConditionRefusal{kNumeric, 0, 3}},
        RefusalCase{"DecimalComma", {{"", "A", "=", "1,5", true}}, ConditionRefusal{kNumeric, 0, 3}},
        RefusalCase{"DecimalPoint", {{"", "A", "=", "1.5", true}}, ConditionRefusal{kNumeric, 0, 3}},
        RefusalCase{"SecondNumericRow",
                    {{"", "A", "=", "+3", true}, {"OR", "B", "=", "x", true}},
                    ConditionRefusal{kNumeric, 1, 3}},
        RefusalCase{
            "SignedNumbers", {{"", "A", "=", "-3", true}, {"OR", "B", "=", " +40 ", true}}, std::nullopt}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(ConditionWizardNumbers, OnlyAnOptionallySignedRunOfDigitsIsAWholeNumber) {
  for (const char* number : {"0", "5", "-12", "+007", "2147483647"})
    EXPECT_TRUE(ConditionWizard::IsWholeNumber(number)) << number;
  // Stricter than VBScript, which also reads 1e3 and &H10 as numbers. Blanks are refused here
  // although Validate() accepts " +40 ", so the blanks around a value have to be dropped before
  // this check.
  for (const char* other : {"", "-", "+", "1,5", "1.5", "1e3", "12a", " 5", "--1", "&H10", "\xd9\xa3"})
    EXPECT_FALSE(ConditionWizard::IsWholeNumber(other)) << other;
}

TEST(ConditionWizardRows, EveryRowAfterTheFirstStartsWithAnd) {
  ConditionWizard wizard;
  // The return value is the index of the row just added.
  EXPECT_EQ(wizard.NewCondition(), 0);
  EXPECT_EQ(wizard.NewCondition(), 1);
  EXPECT_EQ(wizard.NewCondition(), 2);
  EXPECT_EQ(wizard.Rows(), (std::vector<ConditionRow>{{""}, {"AND"}, {"AND"}}));
}

TEST(ConditionWizardRows, DeletingDownToOneRowClearsItsOperator) {
  ConditionWizard wizard({{"", "A"}, {"OR", "B"}, {"AND", "C"}});
  wizard.DeleteCondition(0);
  // With two rows left, the new first row keeps its OR; GenerateScript() ignores the operator
  // there.
  EXPECT_EQ(wizard.Rows(), (std::vector<ConditionRow>{{"OR", "B"}, {"AND", "C"}}));
  // An index outside the grid is ignored, so 5 and -1 leave both rows in place.
  wizard.DeleteCondition(5);
  wizard.DeleteCondition(-1);
  EXPECT_EQ(wizard.Rows().size(), 2u);
  wizard.DeleteCondition(1);
  // Down to one row, B loses the OR it still had.
  EXPECT_EQ(wizard.Rows(), (std::vector<ConditionRow>{{"", "B"}}));
  wizard.DeleteCondition(0);
  EXPECT_TRUE(wizard.Rows().empty());
}

TEST(ConditionWizardRows, OnlyTheFirstRowsOperatorRefusesEditing) {
  // Row 0, column 0 is the operator of the first row, which has no condition before it to be
  // joined to.
  EXPECT_FALSE(ConditionWizard::CanEdit(0, 0));
  for (const auto& [row, column] : {std::pair{0, 1}, {0, 4}, {1, 0}, {2, 3}})
    EXPECT_TRUE(ConditionWizard::CanEdit(row, column)) << row << "," << column;
}

struct ListCase {
  std::vector<std::string> ids;
  std::string list;
};

TEST(ConditionWizardAttributes, SortsTheIdsByCharacterCodeJoinedByTabs) {
  // By character code, digits come before capitals, then the underscore, then small letters: 1, B,
  // _, b. Duplicates stay, so b appears twice. A single empty id gives the same text as no ids at
  // all.
  for (const ListCase& c :
       {ListCase{{}, ""}, ListCase{{""}, ""}, ListCase{{"x"}, "x"}, ListCase{{"b", "A", "a"}, "A\ta\tb"},
        ListCase{{"b", "B", "_", "1", "b"}, "1\tB\t_\tb\tb"}})
    EXPECT_EQ(ConditionWizard::AttributeList(c.ids), c.list);
}

TEST(ConditionWizardAttributes, ListsTheProcessAttributes) {
  xml::Document dom;
  ASSERT_TRUE(
      dom.loadXML("<Attributes><Attribute><AtrId>b</AtrId></Attribute><Attribute><AtrId>A</AtrId>"
                  "</Attribute><Attribute><AtrId>a</AtrId></Attribute></Attributes>"));
  cAttributes attributes;
  attributes.SetAttributesXML(dom.documentElement());
  // The overload for the process attributes must sort as well: the document lists b, A, a.
  EXPECT_EQ(ConditionWizard::AttributeList(&attributes), "A\ta\tb");
  // A null pointer counts as a process without attributes.
  EXPECT_EQ(ConditionWizard::AttributeList(nullptr), "");
}

}  // namespace
