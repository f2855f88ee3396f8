/*
 * Checks how the grid definition and its columns read and edit XML elements. Most tests wrap an
 * element of one fixture document, act through the wrapper, and then compare either the listed
 * columns or the document's XML, because edits land in the wrapped element itself. Objects made
 * from scratch begin with Create, which draws on templates found through the settings file, so the
 * config folder has to be ready before a test body runs. Identifiers with quotes and brackets
 * recur to hold lookups to plain value comparison, and the last tests pin error numbers and
 * sources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GridData.h"
#include "GridDataColumn.h"
#include "cPatternEngine.h"
#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The definitions fixture loaded, in a config folder holding the shipped settings and templates.
class GridDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // The environment override is already in force here, because fixture members are constructed
    // before SetUp runs.
    prefs::PrepareConfigFolder();
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/grid_data/definitions.xml"))) << doc.parseError().reason;
  }

  // The name is pasted into a single-quoted XPath literal, so a case name must not contain an
  // apostrophe. The node returned belongs to doc, and writing through it changes doc for the rest
  // of the test.
  xml::Node at(const std::string& name) const {
    xml::Node found = doc.selectSingleNode("/Fixtures/*[@case='" + name + "']");
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Each call makes a new wrapper around the same element, so two grids obtained with one name see
  // each other's changes.
  std::shared_ptr<GridData> definition(const std::string& name) const {
    auto grid = std::make_shared<GridData>();
    grid->SetDataXML(at(name));
    return grid;
  }
  static std::shared_ptr<GridDataColumn> NewColumn(const std::string& id, const std::string& name) {
    auto column = std::make_shared<GridDataColumn>();
    // Create has to come first: on a column without an element the setters do nothing, and the id
    // and name would be lost.
    column->Create();
    column->SetColumnId(id);
    column->SetColumnName(name);
    return column;
  }
  // "id=name" for every column, in order.
  static std::vector<std::string> Columns(GridData& grid) {
    std::vector<std::string> out;
    // The grid must hold an element, since GetColumnsAsCollection raises error 91 otherwise. A
    // missing column list is fine and gives an empty result.
    for (const auto& column : grid.GetColumnsAsCollection())
      out.push_back(column->GetColumnId() + "=" + column->GetColumnName());
    return out;
  }
  // The definition as a later session reads it: saved to a file and loaded into a new document.
  xml::Node Reloaded(const xml::Node& definition) const {
    xml::Document saved;
    EXPECT_TRUE(saved.loadXML(definition.xml()));
    const std::string path = home.file("GRIDDATA");
    saved.save(path);
    xml::Document loaded;
    EXPECT_TRUE(loaded.load(path)) << loaded.parseError().reason;
    // The node is returned while its document object goes out of scope, so callers rely on a node
    // keeping its tree alive.
    return loaded.documentElement();
  }

  // Declared before env, whose initialiser reads home.path(). Members are destroyed in reverse
  // order, so env goes before the folder does.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  xml::Document doc;
};

// Must match the "columns" case of the definitions in content and order. An id may itself contain
// "=": the fifth entry is the id x' or '1'='1 with the name Tricky. The two Dup columns are kept
// apart by their names.
const std::vector<std::string> kFixtureColumns = {"Qty=Quantity", "O'Brien's=Owner",     "a[1]=First cell",
                                                  "Dup=first",    "x' or '1'='1=Tricky", "Dup=second"};

TEST_F(GridDataTest, ExistIdComparesTheWholeIdentifierAsAValue) {
  struct Case {
    const char* definition;  // nullptr: an object that holds no element
    const char* id;
    bool found;
  };
  // The misses differ from a real id by letter case, a trailing space, a cut-off end or one digit,
  // so a trimmed, case-blind or prefix comparison would fail here.
  for (const Case& c :
       {Case{"columns", "Qty", true}, Case{"columns", "O'Brien's", true}, Case{"columns", "a[1]", true},
        Case{"columns", "x' or '1'='1", true}, Case{"columns", "Dup", true}, Case{"columns", "qty", false},
        Case{"columns", "Qty ", false}, Case{"columns", "O'Brien", false},
        Case{"columns", "x' or '1'='2", false}, Case{"columns", "", false}, Case{"empty", "Qty", false},
        Case{"noColumns", "Qty", false}, Case{nullptr, "Qty", false}}) {
    SCOPED_TRACE(std::string(c.definition ? c.definition : "(none)") + " / " + c.id);
    GridData grid;
    // With a null definition the grid stays without an element. ExistId then answers false, where
    // adding, deleting and listing raise an error.
    if (c.definition) grid.SetDataXML(at(c.definition));
    EXPECT_EQ(grid.ExistId(c.id), c.found);
  }
}

TEST_F(GridDataTest, DeleteColumnRemovesOnlyTheFirstColumnWithTheIdentifier) {
  struct Case {
    const char* id;
    std::vector<std::string> left;
  };
  // Pasted into a quoted XPath predicate, x' or '1'='1 would be true for every column and the
  // first deletion would take Qty. The expected list still starts with Qty and lacks only Tricky.
  const std::vector<Case> cases = {
      {"O'Brien's", {"Qty=Quantity", "a[1]=First cell", "Dup=first", "x' or '1'='1=Tricky", "Dup=second"}},
      {"a[1]", {"Qty=Quantity", "O'Brien's=Owner", "Dup=first", "x' or '1'='1=Tricky", "Dup=second"}},
      {"x' or '1'='1", {"Qty=Quantity", "O'Brien's=Owner", "a[1]=First cell", "Dup=first", "Dup=second"}},
      {"Dup", {"Qty=Quantity", "O'Brien's=Owner", "a[1]=First cell", "x' or '1'='1=Tricky", "Dup=second"}},
      {"O'Brien", kFixtureColumns},
      {"", kFixtureColumns},
  };
  const std::string original = doc.xml();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each deletion alters doc, so it is parsed afresh per case, and the grid is fetched only
    // afterwards so that it wraps an element of the new tree.
    ASSERT_TRUE(doc.loadXML(original));
    auto grid = definition("columns");
    grid->DeleteColumn(c.id);
    EXPECT_EQ(Columns(*grid), c.left);
    EXPECT_EQ(Columns(*definition("columns")), c.left);  // the fixture's own element changed
  }
}

// An identifier that a search expression would break on, used twice: both columns stay, both
// are found, and each deletion takes the first one left.
TEST_F(GridDataTest, TwoColumnsWithAQuotedBracketedIdAreKeptFoundAndDeletedFirstFirst) {
  GridData grid;
  grid.Create();
  for (const char* name : {"first", "second"}) grid.AddColumn(NewColumn("x'[1]", name));
  grid.AddColumn(NewColumn("x'[2]", "other"));
  // A repeated id is accepted, and columns keep the order in which they were added.
  EXPECT_EQ(Columns(grid), (std::vector<std::string>{"x'[1]=first", "x'[1]=second", "x'[2]=other"}));
  EXPECT_TRUE(grid.ExistId("x'[1]"));
  EXPECT_FALSE(grid.ExistId("x'[3]"));
  EXPECT_FALSE(grid.ExistId("x"));

  grid.DeleteColumn("x'[1]");
  EXPECT_EQ(Columns(grid), (std::vector<std::string>{"x'[1]=second", "x'[2]=other"}));
  // Still found, because the column named second carries the same id. Only the next deletion makes
  // the lookup fail.
  EXPECT_TRUE(grid.ExistId("x'[1]"));
  grid.DeleteColumn("x'[1]");
  EXPECT_EQ(Columns(grid), (std::vector<std::string>{"x'[2]=other"}));
  EXPECT_FALSE(grid.ExistId("x'[1]"));
}

// Deleting tolerates a missing column list, whereas adding to such a definition raises error 91.
TEST_F(GridDataTest, DeleteColumnOnADefinitionWithoutColumnsDoesNothing) {
  for (const char* name : {"empty", "noColumns"}) {
    const std::string before = doc.xml();
    definition(name)->DeleteColumn("Qty");
    EXPECT_EQ(doc.xml(), before) << name;
  }
}

TEST_F(GridDataTest, AnEditorsDefinitionIsBuiltColumnByColumnAndReadsBackAfterSaving) {
  GridData grid;
  grid.Create();
  EXPECT_TRUE(Columns(grid).empty());
  // The name with "]]>" is the hard one for saving, since that sequence would close a CDATA
  // section early. It has to come back unchanged after the file round trip.
  const std::vector<std::pair<std::string, std::string>> typed = {
      {"O'Brien's", "Owner's \"name\""}, {"a[1]", "]]> ends a section"}, {"Dup", "first"}, {"Dup", "second"}};
  for (const auto& [id, name] : typed) grid.AddColumn(NewColumn(id, name));
  const std::vector<std::string> expected = {"O'Brien's=Owner's \"name\"", "a[1]=]]> ends a section",
                                             "Dup=first", "Dup=second"};
  EXPECT_EQ(Columns(grid), expected);
  for (const xml::Node& id : grid.GetDataXML().selectNodes("Definition/Columns/Column/ColumnId"))
    EXPECT_EQ(id.firstChild().nodeType(), xml::NodeType::CData) << id.xml();

  GridData reread;
  // This grid wraps an element of a separate document, so the deletion below leaves the first grid
  // alone: four columns become three here.
  reread.SetDataXML(Reloaded(grid.GetDataXML()));
  EXPECT_EQ(Columns(reread), expected);
  EXPECT_TRUE(reread.ExistId("O'Brien's"));
  reread.DeleteColumn("O'Brien's");
  EXPECT_FALSE(reread.ExistId("O'Brien's"));
  EXPECT_EQ(Columns(reread).size(), 3u);
}

TEST_F(GridDataTest, AnAddedColumnIsACopyAndTheCollectionHoldsTheDefinitionsOwnColumns) {
  auto grid = definition("columns");
  auto column = NewColumn("New", "Added");
  grid->AddColumn(column);
  column->SetColumnName("changed after adding");  // a copy went in
  EXPECT_EQ(Columns(*grid).back(), "New=Added");

  // Modify by key: the column found in the collection is the definition's own element.
  for (const auto& item : grid->GetColumnsAsCollection())
    if (item->GetColumnId() == "O'Brien's") item->SetColumnName("Keeper");
  // XPath counts from 1, so Column[2] is the same column as index 1 in the list below.
  EXPECT_EQ(at("columns").selectSingleNode("Definition/Columns/Column[2]/ColumnName").xml(),
            "<ColumnName><![CDATA[Keeper]]></ColumnName>");
  EXPECT_EQ(Columns(*grid)[1], "O'Brien's=Keeper");
  // A second wrapper of the same element counts the added column too: 6 fixture columns plus 1
  // gives 7.
  EXPECT_EQ(Columns(*definition("columns")).size(), kFixtureColumns.size() + 1);
}

TEST_F(GridDataTest, CollectionsOfDefinitionsWithoutColumnsAreEmpty) {
  for (const char* name : {"empty", "noColumns"})
    EXPECT_TRUE(definition(name)->GetColumnsAsCollection().empty()) << name;
}

TEST_F(GridDataTest, ColumnsReadAndWriteTheirTwoTexts) {
  // Without an element, writes are ignored and reads give empty text. An element that lacks the
  // child is a different case and raises an error.
  GridDataColumn unbound;
  unbound.SetColumnId("ignored");
  unbound.SetColumnName("ignored");
  EXPECT_EQ(unbound.GetColumnId(), "");
  EXPECT_EQ(unbound.GetColumnName(), "");
  EXPECT_FALSE(unbound.GetDataXML());

  GridDataColumn fresh;
  fresh.Create();
  EXPECT_EQ(fresh.GetDataXML().nodeName(), "Column");
  EXPECT_EQ(fresh.GetColumnId(), "");
  EXPECT_EQ(fresh.GetColumnName(), "");
  fresh.SetColumnId("first");
  // The second write replaces the first instead of adding another text beside it.
  fresh.SetColumnId("O'Brien's");
  EXPECT_EQ(fresh.GetDataXML().selectSingleNode("ColumnId").xml(),
            "<ColumnId><![CDATA[O'Brien's]]></ColumnId>");

  // Several texts in the child: what is read back is what was written, other children stay.
  GridDataColumn mixed;
  mixed.SetDataXML(at("mixed"));
  EXPECT_EQ(mixed.GetColumnId(), "old tail");
  mixed.SetColumnId("new");
  EXPECT_EQ(mixed.GetColumnId(), "new");
  // The separate texts read as "old tail" give way to the single text "new" ahead of Note, and the
  // Note element survives.
  EXPECT_EQ(at("mixed").selectSingleNode("ColumnId").xml(), "<ColumnId>new<Note/></ColumnId>");
  EXPECT_EQ(mixed.GetColumnName(), "kept");
}

struct ErrorCase {
  const char* name;
  std::function<void()> call;
  int32_t number;
  const char* tail;
};

// Each failure raises with its location and leaves the fixture exactly as it was.
TEST_F(GridDataTest, FailuresRaiseWithTheirLocationAndChangeNothing) {
  // The lambdas below capture these objects by reference, so they must outlive the case list.
  GridData unbound;
  GridDataColumn noElement;
  GridDataColumn noId;
  noId.SetDataXML(at("noId"));
  GridDataColumn noName;
  noName.SetDataXML(at("noName"));
  auto noColumns = definition("noColumns");
  auto columns = definition("columns");
  const std::vector<ErrorCase> cases = {
      {"add to nothing", [&] { unbound.AddColumn(NewColumn("a", "b")); }, 91, " GridData.AddColumn() "},
      {"add no column", [&] { columns->AddColumn(nullptr); }, 91, " GridData.AddColumn() "},
      {"add an empty column", [&] { columns->AddColumn(std::make_shared<GridDataColumn>()); }, 91,
       " GridData.AddColumn() "},
      {"add without a list", [&] { noColumns->AddColumn(NewColumn("a", "b")); }, 91,
       " GridData.AddColumn() "},
      {"delete from nothing", [&] { unbound.DeleteColumn("Qty"); }, 91, " GridData.DeleteColumn() "},
      {"columns of nothing", [&] { unbound.GetColumnsAsCollection(); }, 91,
       " GridData.GetColumnsAsCollection() "},
      {"id without ColumnId", [&] { noId.SetColumnId("x"); }, 91, " GridDataColumn.SetColumnId() "},
      {"name without ColumnName", [&] { noName.SetColumnName("x"); }, 91, " GridDataColumn.SetColumnName() "},
      {"read without ColumnId", [&] { noId.GetColumnId(); }, 91, " GridDataColumn.GetColumnId() "},
      {"read without ColumnName", [&] { noName.GetColumnName(); }, 91, " GridDataColumn.GetColumnName() "},
  };
  // Taken after the setup and compared after every call, so that a half-done change is reported
  // under the case that caused it.
  const std::string before = doc.xml();
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(), c.number, c.tail);
    EXPECT_EQ(doc.xml(), before);
  }
}

TEST_F(GridDataTest, CreatePassesOnTheTemplateErrorsWithItsLocation) {
  GridData grid;
  GridDataColumn column;
  struct Case {
    std::function<void()> create;
    const char* tail;
  };
  // The source grows outward: the innermost location comes first and each caller appends its own,
  // padded with spaces, which explains the double space in the middle.
  const std::vector<Case> creates = {
      {[&] { grid.Create(); }, "cPatternEngine.GetPattern()  GridData.Create() "},
      {[&] { column.Create(); }, "cPatternEngine.GetPattern()  GridDataColumn.Create() "}};
  const std::string settings = home.file("BPSettings.xml");
  // Overwrites the prepared settings with an empty templates path. Create has to notice the change
  // without a restart, as it must again when the path is rewritten below.
  testkit::WriteAll(settings, "<Settings><Paths><Templates/></Paths></Settings>");
  for (const Case& c : creates) EXPECT_COM_ERROR(c.create(), prefs::kTemplatePathNotSet, c.tail);

  // A templates folder without the two templates: the parser's failure, with the same chain.
  testkit::TempDir noTemplates;
  testkit::WriteAll(settings,
                    "<Settings><Paths><Templates>" + noTemplates.path() + "</Templates></Paths></Settings>");
  for (const Case& c : creates) {
    const com::ComError e = testkit::Catch(c.create);
    // The parser's number is not fixed here, only that there is one. The source chain is what has
    // to match.
    EXPECT_NE(e.number(), 0) << e.description();
    EXPECT_TRUE(testkit::EndsWith(e.source(), c.tail)) << e.source();
  }
  // After two failed Create calls each, both objects still hold no element, so a failure leaves
  // nothing half-built.
  EXPECT_FALSE(grid.GetDataXML());
  EXPECT_FALSE(column.GetDataXML());
}

}  // namespace
