/*
 * Checks the rules for editing grid columns: which typed characters a field takes, which rows are
 * refused, and how rows become an XML definition and are read back. Filtering, checking and
 * message text are tested on plain values, while the definition tests run in a fixture with a
 * config folder of their own. Load reverses Build except for the blanks trimmed on the way.
 */
#include "grid_columns_editing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::FilterTypedCharacter;
using VireoStudio::GridColumnField;
using VireoStudio::GridColumnRow;
using VireoStudio::GridColumnRows;
using VireoStudio::GridColumnsEditing;
using VireoStudio::GridColumnsRefusal;

// An empty result means the character is dropped. Ids turn a-z into capitals and take digits, but
// accented letters are dropped, not capitalised. Names keep their case and also take blanks.
// Control characters are let through one by one: 8 and 13 pass in both fields, 27 is dropped from
// an id and 3 from a name.
TEST(GridColumnKeys, EachColumnKeepsOnlyItsCharacters) {
  struct Case {
    GridColumnField field;
    char32_t typed;
    std::optional<char32_t> entered;
  };
  const GridColumnField id = GridColumnField::Id;
  const GridColumnField name = GridColumnField::Name;
  const std::vector<Case> cases = {
      {id, 'a', 'A'},      {id, 'z', 'Z'},        {id, 'Q', 'Q'},   {id, '0', '0'},
      {id, '9', '9'},      {id, '-', {}},         {id, ' ', {}},    {id, '_', {}},
      {id, U'\u00e9', {}}, {id, U'\u00c9', {}},   {id, 8, 8},       {id, 9, 9},
      {id, 10, 10},        {id, 13, 13},          {id, 27, {}},     {name, 'a', 'a'},
      {name, 'N', 'N'},    {name, '5', '5'},      {name, ' ', ' '}, {name, '-', {}},
      {name, '.', {}},     {name, U'\u00f1', {}}, {name, 8, 8},     {name, 13, 13},
      {name, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.field)) + " / " + std::to_string(c.typed));
    EXPECT_EQ(FilterTypedCharacter(c.field, c.typed), c.entered);
  }
}

// Rows are counted from 1. The duplicate search goes by the earliest row that has a twin, so A, B,
// B, A reports 1 and 4, not the adjacent 2 and 3.
TEST(GridColumnCheck, RefusesTheFirstEmptyIdThenTheFirstDuplicatedPair) {
  struct Case {
    std::vector<std::string> ids;
    std::optional<GridColumnsRefusal> refusal;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{"A", "B", "C"}, {}},
      {{"a", "A"}, {}},  // compared exactly
      {{"A", "B", "   "}, GridColumnsRefusal{"MsgColumnIdEmpty", 3}},
      {{"", "B", ""}, GridColumnsRefusal{"MsgColumnIdEmpty", 1}},
      {{"X", "X", ""}, GridColumnsRefusal{"MsgColumnIdEmpty", 3}},  // emptiness before duplicates
      {{"X", "X"}, GridColumnsRefusal{"MsgColumnIdDuplicated", 1, 2}},
      {{"A ", " A"}, GridColumnsRefusal{"MsgColumnIdDuplicated", 1, 2}},  // trimmed
      {{"A", "B", "B", "A"}, GridColumnsRefusal{"MsgColumnIdDuplicated", 1, 4}},
      {{"A", "B", "C", "B"}, GridColumnsRefusal{"MsgColumnIdDuplicated", 2, 4}},
  };
  for (const Case& c : cases) {
    GridColumnRows rows;
    std::string trace;
    for (const std::string& id : c.ids) {
      rows.push_back({id, "name"});
      trace += "[" + id + "]";
    }
    SCOPED_TRACE(trace);
    const std::optional<GridColumnsRefusal> refusal = GridColumnsEditing::Check(rows);
    // A mismatch ends the test here, before an empty optional could be dereferenced below.
    ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->messageKey, c.refusal->messageKey);
    EXPECT_EQ(refusal->first, c.refusal->first);
    EXPECT_EQ(refusal->second, c.refusal->second);
  }
}

TEST(GridColumnCheck, TheMessageNamesTheRowsWhereverItPutsTheirMarks) {
  const GridColumnsRefusal pair{"MsgColumnIdDuplicated", 1, 12};
  EXPECT_EQ(pair.Text("Rows %1 and %2 (%2 after %1)"), "Rows 1 and 12 (12 after 1)");
  EXPECT_EQ((GridColumnsRefusal{"MsgColumnIdEmpty", 3}.Text("Row %1: %1")), "Row 3: 3");
  EXPECT_EQ(pair.Text("no marks"), "no marks");
}

// Building and loading need the grid templates of a config folder.
class GridColumnsDefinition : public testing::Test {
 protected:
  // Runs after the members below are built, so the folder is prepared under the temporary home.
  void SetUp() override { prefs::PrepareConfigFolder(); }

  // Must stay declared before env, which reads its path; in reverse order of destruction, env also
  // goes first.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
};

// Building trims both fields but leaves case alone, so "amount" stays small although typing it
// would give capitals. An empty name is kept as a row.
TEST_F(GridColumnsDefinition, TheRowsBuildADefinitionThatReopensWithThemTrimmed) {
  const GridColumnRows typed = {{" QTY ", " Quantity "}, {"amount", "Net amount"}, {"NOTE", ""}};
  const xml::Node built = GridColumnsEditing::Build(typed);
  const GridColumnRows expected = {{"QTY", "Quantity"}, {"amount", "Net amount"}, {"NOTE", ""}};
  EXPECT_EQ(GridColumnsEditing::Load(built), expected);
  // node() takes the content of each field whatever its kind, so plain text in place of CDATA
  // fails here.
  for (const xml::Node& text : built.selectNodes("Definition/Columns/Column/*/node()"))
    EXPECT_EQ(text.nodeType(), xml::NodeType::CData) << text.xml();

  // As the attribute stores it: the definition's text loaded into a document of its own.
  xml::Document stored;
  ASSERT_TRUE(stored.loadXML(built.xml()));
  EXPECT_EQ(GridColumnsEditing::Load(stored.documentElement()), expected);
}

// The Columns element must exist even with nothing in it, and loading a null node gives no rows
// instead of an error.
TEST_F(GridColumnsDefinition, NoRowsBuildADefinitionWithAnEmptyColumnList) {
  const xml::Node built = GridColumnsEditing::Build({});
  EXPECT_TRUE(built.selectSingleNode("Definition/Columns"));
  EXPECT_TRUE(built.selectNodes("Definition/Columns/Column").empty());
  EXPECT_TRUE(GridColumnsEditing::Load(built).empty());
  EXPECT_TRUE(GridColumnsEditing::Load(xml::Node()).empty());
}

}  // namespace
