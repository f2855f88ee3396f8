/*
 * Builds small in-memory row sets, filters them by expression and checks which rows stay visible.
 * The filter tests feed SetFilter literal expressions, while the builder tests start from
 * FilterChoices and compare the text BuildFilterExpression returns; one test joins both halves by
 * handing built text to SetFilter. Most tests start from the same four-row set, made anew where it
 * is needed, so no filter or added row carries over between tests. Expected results are written as
 * the visible ids joined by commas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowSet.h"
#include "filter_expression.h"
#include "testkit.h"

using VireoFormulas::BuildFilterExpression;
using VireoFormulas::FilterChoices;
using VireoFormulas::RowSet;

namespace {

// The picker's fields, named as an English language file names them, with four functions.
RowSet Library() {
  RowSet rows;
  rows.AppendField("Id", RowSet::FieldType::BigInt);
  rows.AppendField("Description", RowSet::FieldType::Text, 250);
  rows.AppendField("Function Type", RowSet::FieldType::Text, 250);
  rows.AppendField("Category", RowSet::FieldType::Text, 250);
  rows.AppendField("Version", RowSet::FieldType::Text, 250);
  rows.AppendField("TipoVertical", RowSet::FieldType::Text, 150);
  rows.AddRow({int64_t{1}, std::string("Sum of lines"), std::string("Math"), std::string("Finance"),
               std::string("1.0"), std::string("x")});
  rows.AddRow({int64_t{2}, std::string("O'Neil rule"), std::string("Text"), std::string("Legal"),
               std::string("2.0"), std::string("")});
  rows.AddRow({int64_t{10}, std::string("Tax and duty"), std::string("Math"), std::string("Finance Admin"),
               std::string("2.0"), std::string("y")});
  // This id does not fit in 32 bits, so the id cases also prove that comparison works on 64-bit
  // values.
  rows.AddRow({int64_t{3000000000}, std::string("Big"), std::string("Text"), std::string("Other"),
               std::string("3.1"), std::string("x")});
  return rows;
}

// Column 0 must hold a BigInt, since std::get throws on another type. The ids come in the order
// VisibleRows gives them, and a set with no visible row yields "".
std::string VisibleIds(const RowSet& rows) {
  std::string ids;
  for (const RowSet::Row* row : rows.VisibleRows())
    ids += (ids.empty() ? "" : ",") + std::to_string(std::get<int64_t>(row->at(0)));
  return ids;
}

}  // namespace

TEST(RowSetFilter, ShowsTheRowsThatMeetEveryCondition) {
  // Ids compare as numbers: as text, "10" would sort before "2" and drop out of Id > 2. Versions
  // compare as text: "3.1" sorts after "3", so Version < '3' leaves it out. Text matching ignores
  // case, a doubled quote stands for one quote, and a star in a Like pattern matches any run at
  // that end, so 'fin*' finds both Finance and Finance Admin.
  const struct {
    const char* expression;
    const char* ids;
  } cases[] = {
      {"", "1,2,10,3000000000"},
      {"Id = 10", "10"},
      {"Id < 10", "1,2"},
      {"Id > 2", "10,3000000000"},
      {"Id <= 2", "1,2"},
      {"Id >= 10", "10,3000000000"},
      {"Id <> 1", "2,10,3000000000"},
      {"Id > -5", "1,2,10,3000000000"},
      {"Description = 'o''neil rule'", "2"},
      {"Description Like '*O''Neil*'", "2"},
      {"Category = 'Finance'", "1"},
      {"Category Like '*finance*'", "1,10"},
      {"Category Like 'fin*'", "1,10"},
      {"Category Like '*admin'", "10"},
      {"Description = 'Tax and duty'", "10"},
      {"Function Type = 'Math' and Version = '2.0'", "10"},
      {"[Function Type] <> 'Math' AND Id<3", "2"},
      {"Version > '1.0' and Version < '3'", "2,10"},
      {"Id = 10 and Category = 'Legal'", ""},
  };
  for (const auto& c : cases) {
    RowSet rows = Library();
    rows.SetFilter(c.expression);
    EXPECT_EQ(VisibleIds(rows), c.ids) << c.expression;
    // The record count follows the filter, not the number of rows stored.
    EXPECT_EQ(rows.RecordCount(), rows.VisibleRows().size()) << c.expression;
  }
}

TEST(RowSetFilter, RefusesAMalformedExpressionAndKeepsTheFilterItHad) {
  // Each entry breaks one rule, such as a missing or wrongly typed value, an unknown field, Like
  // on a number, a join by "or", or a star in the middle of a pattern. The twenty-digit id is
  // above the 64-bit maximum of 9223372036854775807.
  const char* malformed[] = {
      "Id =",
      "Id = ",
      "Id = 'a'",
      "Description = Sum",
      "Description = 'open",
      "Nothing = 1",
      "Id Like '*1*'",
      "Id = 1 or Id = 2",
      "Id = 1 and",
      "Description Like '*a*b*'",
      "Id = 99999999999999999999",
      "Id 1",
      "[Id = 1",
  };
  for (const char* expression : malformed) {
    RowSet rows = Library();
    // This filter leaves exactly one of the four rows, so a refused expression that cleared or
    // replaced it would show in the ids below.
    rows.SetFilter("Id = 2");
    const com::ComError error = testkit::Catch([&] { rows.SetFilter(expression); });
    EXPECT_EQ(error.number(), com::kInvalidProcedureCall) << expression;
    EXPECT_NE(error.description().find("Filter"), std::string::npos) << expression;
    EXPECT_EQ(rows.Filter(), "Id = 2") << expression;
    EXPECT_EQ(VisibleIds(rows), "2") << expression;
  }
}

TEST(RowSet, RefusesRowsOfTheWrongShape) {
  RowSet rows = Library();
  // Text is refused in a BigInt field even when it reads as a number; nothing is converted.
  EXPECT_EQ(testkit::Catch([&] {
              rows.AddRow({std::string("1"), std::string("d"), std::string(""), std::string(""),
                           std::string(""), std::string("")});
            }).number(),
            com::kTypeMismatch);
  // One value for six fields is refused as well.
  EXPECT_THROW(rows.AddRow({int64_t{5}}), com::ComError);
  rows.AddRow({int64_t{5}, std::string(250, 'a'), std::string(""), std::string(""), std::string(""),
               std::string("\xC3\xA9")});
  // Four starting rows plus the one accepted make five, so neither refused row was left behind.
  EXPECT_EQ(rows.AllRows().size(), 5u);
  // Fields have to be appended before the first row; on a filled set AppendField throws.
  EXPECT_THROW(rows.AppendField("Later", RowSet::FieldType::Text, 10), com::ComError);
  RowSet empty;
  empty.AppendField("Id", RowSet::FieldType::BigInt);
  // Field names differing only in case count as duplicates.
  EXPECT_THROW(empty.AppendField("ID", RowSet::FieldType::BigInt), com::ComError);
}

// A text longer than its field's width is data like any other: kept whole and found by the filter.
TEST(RowSet, KeepsATextLongerThanItsFieldWhole) {
  RowSet rows = Library();
  // At 304 characters this passes the field's width of 250, and "tail" lies wholly beyond it, so
  // the filter below finds the row only if nothing was cut.
  const std::string longText = std::string(300, 'a') + "tail";
  rows.AddRow(
      {int64_t{6}, longText, std::string(""), std::string(""), std::string(""), std::string(160, 'v')});
  ASSERT_EQ(rows.AllRows().size(), 5u);
  EXPECT_EQ(std::get<std::string>(rows.AllRows().back()[1]), longText);
  EXPECT_EQ(std::get<std::string>(rows.AllRows().back()[5]), std::string(160, 'v'));
  rows.SetFilter("Description Like '*tail'");
  EXPECT_EQ(VisibleIds(rows), "6");
}

TEST(FilterExpression, PutsTheTickedRowsInTheFixedOrder) {
  FilterChoices choices;
  choices.version = {true, "Version", "=", " 2.0 "};
  EXPECT_EQ(BuildFilterExpression(choices), "Version = '2.0'");
  // The id is set after the version yet comes first in the result: the builder fixes the order,
  // not the assignments. Name, operator and value are trimmed, and the id value goes in without
  // quotes.
  choices.id = {true, " Id ", " >= ", " 2 "};
  EXPECT_EQ(BuildFilterExpression(choices), "Id >= 2 and Version = '2.0'");
  // For Like the builder adds the stars itself and doubles the quote, turning O'Neil into
  // '*O''Neil*'.
  choices.description = {true, "Description", "Like", "O'Neil"};
  choices.category = {true, "Category", "<>", "Legal"};
  // An unticked choice is left out even though its other members are filled.
  choices.type = {false, "Function Type", "=", "Math"};
  EXPECT_EQ(BuildFilterExpression(choices),
            "Id >= 2 and Description Like '*O''Neil*' and Category <> 'Legal' and Version = '2.0'");
  EXPECT_EQ(BuildFilterExpression(FilterChoices{}), "");
}

TEST(FilterExpression, WhatItBuildsFiltersTheRowSet) {
  FilterChoices choices;
  choices.description = {true, "Description", "=", "O'Neil rule"};
  RowSet rows = Library();
  rows.SetFilter(BuildFilterExpression(choices));
  EXPECT_EQ(VisibleIds(rows), "2");
  // Row 2 is neither Finance nor Math, so a description condition still in force would leave no
  // row visible.
  choices.description.ticked = false;
  choices.category = {true, "Category", "Like", "finance"};
  choices.type = {true, "Function Type", "=", "Math"};
  rows.SetFilter(BuildFilterExpression(choices));
  EXPECT_EQ(VisibleIds(rows), "1,10");
}

TEST(FilterExpression, AnIdThatIsNoWholeNumberIsRefused) {
  for (const char* value : {"", " ", "1.5", "a", "1 2"}) {
    FilterChoices choices;
    choices.id = {true, "Id", "=", value};
    // The refusal comes while the expression is being built, before a row set is involved.
    EXPECT_EQ(testkit::Catch([&] { BuildFilterExpression(choices); }).number(), com::kTypeMismatch) << value;
  }
}

TEST(FilterExpression, OperatorListsOfferSixOrSevenOperators) {
  // True asks for the list without Like, which fits number fields, as SetFilter refuses Like on
  // Id.
  EXPECT_EQ(VireoFormulas::FilterOperators(true),
            (std::vector<std::string>{"=", "<", ">", "<=", ">=", "<>"}));
  EXPECT_EQ(VireoFormulas::FilterOperators(false),
            (std::vector<std::string>{"=", "<", ">", "<=", ">=", "<>", "Like"}));
}

TEST(RowSetFilter, ANameThatStartsAnotherNameIsReadAsTheLongerOneWhenItFits) {
  RowSet rows;
  rows.AppendField("Type", RowSet::FieldType::Text, 20);
  rows.AppendField("Type Id", RowSet::FieldType::BigInt);
  rows.AddRow({std::string("a"), int64_t{7}});
  rows.AddRow({std::string("b"), int64_t{8}});
  // Reading only "Type" here would leave "Id" where an operator belongs.
  rows.SetFilter("Type Id = 8");
  ASSERT_EQ(rows.VisibleRows().size(), 1u);
  EXPECT_EQ(std::get<std::string>(rows.VisibleRows()[0]->at(0)), "b");
  // With no "Id" following, the shorter name is taken, and the operator may touch it without a
  // space.
  rows.SetFilter("Type='a'");
  ASSERT_EQ(rows.VisibleRows().size(), 1u);
  EXPECT_EQ(std::get<int64_t>(rows.VisibleRows()[0]->at(1)), 7);
}
