/*
 * Drives the grid column editor through its real widgets and checks what it shows, refuses and
 * hands back. The fixture holds one window at a time; open() creates it and the lookups go through
 * it, so a test opens before it touches a control. Cells are filled in two ways: type() sends
 * keystrokes through the table's key handling, while put() sets the item directly and skips it.
 * Messages the window raises are read from ui.messages, and replies to its questions are queued in
 * ui.answers beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "General.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmEditGridData.h"
#include "grid_columns_editing.h"
#include "qt/diagram/colour_map.h"
#include "xml/xml.h"

namespace VireoStudio {

// Rows read as "id=name" in a failure.
void PrintTo(const GridColumnRow& pRow, std::ostream* pOut) { *pOut << pRow.id << "=" << pRow.name; }

}  // namespace VireoStudio

namespace {

using VireoStudio::frmEditGridData;
using VireoStudio::GridColumnRows;
using VireoStudio::GridColumnsEditing;

// The editor as the attribute editor opens it, on a definition or none, in English.
class EditGridData : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    VireoStudio::General::ApplicationTitle = "Flowquill";
  }

  // Builds and shows a new window in place of the last one. The new window is constructed before
  // the old one is destroyed, and references to the old window's controls dangle afterwards.
  frmEditGridData& open(const xml::Node& definition = xml::Node()) {
    dialog = std::make_unique<frmEditGridData>(definition);
    dialog->show();
    return *dialog;
  }
  // A definition stored the way the attribute keeps it: a document of its own.
  xml::Node stored(const GridColumnRows& rows) {
    // The node returned belongs to the fixture's document, so a test can compare storedDoc.xml()
    // before and after to see whether the window altered its caller's definition.
    EXPECT_TRUE(storedDoc.loadXML(GridColumnsEditing::Build(rows).xml()));
    return storedDoc.documentElement();
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtGrid"); }
  void tool(const char* id) const {
    testkit::FindControl<QAction>(find<QToolBar>("oToolBarTasks"), id).trigger();
  }
  void ok() const { QTest::mouseClick(&find<QPushButton>("btnOk"), Qt::LeftButton); }

  // Types `text` into a cell as a user does: the first key starts editing in the table, the rest
  // goes to the cell's editor, and Enter ends the edit unless the edit is left open.
  void type(int row, int column, const QString& text, bool enter = true) const {
    // For "-x.y" the table receives "-" and the cell's editor receives "x.y". The first key must
    // therefore open an editor even when the column drops that character.
    grid().setCurrentCell(row, column);
    QTest::keyClicks(&grid(), text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(grid().indexWidget(grid().currentIndex()));
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text.mid(1));
    if (!enter) return;
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the edit ends on a queued call
  }
  // The table takes ownership of the item and deletes the one it replaces. The row must already
  // exist.
  void put(int row, int column, const char* text) const {
    grid().setItem(row, column, new QTableWidgetItem(QString::fromUtf8(text)));
  }
  GridColumnRows shown() const {
    GridColumnRows rows;
    for (int row = 0; row < grid().rowCount(); ++row) {
      const auto text = [&](int column) {
        // A cell that was never written has no item and reads as an empty string, just like a cell
        // holding empty text.
        const QTableWidgetItem* item = grid().item(row, column);
        return item ? item->text().toStdString() : std::string();
      };
      rows.push_back({text(0), text(1)});
    }
    return rows;
  }

  xml::Document storedDoc;
  // Declared after storedDoc so that it is destroyed first: the window goes before the document
  // whose node it was given.
  std::unique_ptr<frmEditGridData> dialog;
};

TEST_F(EditGridData, ShowsItsControlsWithTheLanguagesTexts) {
  open();
  EXPECT_EQ(dialog->windowTitle().toStdString(), " Edit Grid Columns");
  EXPECT_EQ(grid().columnCount(), 2);
  EXPECT_EQ(grid().model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Id");
  EXPECT_EQ(grid().model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Name");
  EXPECT_EQ(find<QPushButton>("btnOk").text().toStdString(), "OK");
  EXPECT_EQ(find<QPushButton>("btnCancel").parentWidget(), &find<QWidget>("picBotones"));
  const QToolBar& tools = find<QToolBar>("oToolBarTasks");
  EXPECT_EQ(testkit::FindControl<QAction>(tools, "ID_NewColumn").text().toStdString(), "New Grid Column");
  EXPECT_FALSE(testkit::FindControl<QAction>(tools, "ID_DeleteColumn").icon().isNull());

  // The English window is destroyed before the language changes; open() alone would keep it alive
  // until the Spanish one was built.
  dialog.reset();
  UseLanguage("Spanish", testkit::DataPath("languages"));
  open();
  EXPECT_EQ(grid().model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Nombre");
  EXPECT_EQ(find<QPushButton>("btnCancel").text().toStdString(), "Cancelar");
}

// The buttons and their strip take the form's colour, not the skin's button colour; the tool
// strip takes the toolbar colours.
TEST_F(EditGridData, TheSkinColoursTheWindowTheStripAndTheTools) {
  testkit::WriteAll(home.file("Grid.sk"),
                    "<Skin><ButtonBackColor>00C000</ButtonBackColor><FormForeColor>0000C0</FormForeColor>"
                    "<FormBackColor>C0FFFF</FormBackColor><ToolbarBackColor>FF0000</ToolbarBackColor>"
                    "<ToolbarForeColor>00FFFF</ToolbarForeColor></Skin>");
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  settings.SetCurrentSkin("Grid");
  open();
  // The expected numbers repeat the hex digits of the skin file and pass through ToQColor. No
  // expectation uses 00C000, so a button that took the skin's button colour would fail.
  const auto colour = [&](int32_t number) { return diagram_view::ToQColor(number, dialog->palette()); };
  EXPECT_EQ(dialog->palette().color(QPalette::Window), colour(0xC0FFFF));
  EXPECT_EQ(find<QWidget>("picBotones").palette().color(QPalette::Window), colour(0xC0FFFF));
  for (const char* button : {"btnOk", "btnCancel"}) {
    EXPECT_EQ(find<QPushButton>(button).palette().color(QPalette::Button), colour(0xC0FFFF)) << button;
    EXPECT_EQ(find<QPushButton>(button).palette().color(QPalette::ButtonText), colour(0x0000C0)) << button;
  }
  EXPECT_EQ(grid().horizontalHeader()->palette().color(QPalette::ButtonText), colour(0x0000C0));
  EXPECT_EQ(find<QToolBar>("oToolBarTasks").palette().color(QPalette::Window), colour(0xFF0000));
  EXPECT_EQ(find<QToolBar>("oToolBarTasks").palette().color(QPalette::ButtonText), colour(0x00FFFF));
  EXPECT_TRUE(ui.messages.empty());
}

// The id column turns letters to upper case and drops the hyphen and the dot: "ab-1" becomes
// "AB1". The name column keeps case, digits and spaces but drops the hyphen: "Net-amount 2"
// becomes "Netamount 2".
TEST_F(EditGridData, TypedKeysAreFilteredPerColumn) {
  open();
  tool("ID_NewColumn");
  type(0, 0, "ab-1");
  type(0, 1, "Net-amount 2");
  tool("ID_NewColumn");
  type(1, 0, "-x.y");
  EXPECT_EQ(shown(), (GridColumnRows{{"AB1", "Netamount 2"}, {"XY", ""}}));
}

TEST_F(EditGridData, RefusalsNameTheRowsAndKeepTheWindowOpen) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> rows;
    const char* message;
  };
  // Row numbers in the messages count from 1. In the last case rows 1 and 2 share an id, yet row 3
  // is the one reported: an empty id is refused ahead of a duplicate, and a lone space counts as
  // empty.
  const std::vector<Case> cases = {
      {{{"A", "a"}, {"B", "b"}, {"", ""}}, "The column id in row 3 is empty."},
      {{{"X", "first"}, {"X", "second"}}, "The column ids in rows 1 and 2 are the same."},
      {{{"X", ""}, {"X", ""}, {" ", ""}}, "The column id in row 3 is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The message list outlives the window, so it is emptied for each case to make the count of
    // one below meaningful.
    ui.messages.clear();
    open();
    for (const auto& [id, name] : c.rows) {
      tool("ID_NewColumn");
      put(grid().rowCount() - 1, 0, id);
      put(grid().rowCount() - 1, 1, name);
    }
    ok();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].caption, "Flowquill");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
    EXPECT_EQ(shown().size(), c.rows.size());
  }
}

TEST_F(EditGridData, OkHandsBackANewDefinitionWhoseColumnsReopen) {
  const xml::Node given = stored({{"QTY", "Quantity"}, {"amount", "Old"}, {"GONE", "Deleted"}});
  const std::string before = storedDoc.xml();
  open(given);
  EXPECT_EQ(shown(), (GridColumnRows{{"QTY", "Quantity"}, {"amount", "Old"}, {"GONE", "Deleted"}}));

  put(1, 1, " Net amount ");
  grid().setCurrentCell(2, 0);
  ui.answers = {ui::Answer::Yes};
  tool("ID_DeleteColumn");
  tool("ID_NewColumn");
  // The deleted row was the last, so the new one takes index 2 again.
  type(2, 0, "ab-1", false);  // OK takes the cell still being edited
  ok();

  // The single message is the question about deleting; OK itself raised none.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  // OK trims the name " Net amount ", but the stored id "amount" keeps its lower case: the
  // upper-casing applies to typed keys, not to loaded ids.
  const GridColumnRows expected = {{"QTY", "Quantity"}, {"amount", "Net amount"}, {"AB1", ""}};
  const xml::Node handed = dialog->GridXML();
  EXPECT_EQ(GridColumnsEditing::Load(handed), expected);
  EXPECT_EQ(storedDoc.xml(), before);  // the caller's definition is untouched

  xml::Document reloaded;
  ASSERT_TRUE(reloaded.loadXML(handed.xml()));
  open(reloaded.documentElement());
  EXPECT_EQ(shown(), expected);
}

// No rows means no empty id to refuse, so OK succeeds and the Columns element is there with
// nothing in it.
TEST_F(EditGridData, OkOnAnEmptyTableHandsBackADefinitionWithoutColumns) {
  open();
  ok();
  EXPECT_FALSE(dialog->Cancelado());
  ASSERT_TRUE(dialog->GridXML());
  EXPECT_TRUE(dialog->GridXML().selectSingleNode("Definition/Columns"));
  EXPECT_TRUE(dialog->GridXML().selectNodes("Definition/Columns/Column").empty());
}

TEST_F(EditGridData, DeletingAsksFirstAndNeedsACurrentRow) {
  open(stored({{"A", "a"}, {"B", "b"}}));
  // This clears the current cell, so the delete command has no row to act on and must not even
  // ask.
  grid().setCurrentCell(-1, -1);
  tool("ID_DeleteColumn");
  EXPECT_TRUE(ui.messages.empty());

  grid().setCurrentCell(0, 0);
  ui.answers = {ui::Answer::No};
  QTest::keyClick(&grid(), Qt::Key_Delete);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to delete the selected column?");
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].caption, "Flowquill");
  EXPECT_EQ(shown().size(), 2u);

  ui.answers = {ui::Answer::Yes};
  QTest::keyClick(&grid(), Qt::Key_Delete);
  EXPECT_EQ(shown(), (GridColumnRows{{"B", "b"}}));
  QTest::keyClick(&grid(), Qt::Key_Insert);
  EXPECT_EQ(shown(), (GridColumnRows{{"B", "b"}, {"", ""}}));
}

TEST_F(EditGridData, CancelAndEscapeHandBackNothing) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    const xml::Node given = stored({{"A", "a"}});
    const std::string before = storedDoc.xml();
    open(given);
    put(0, 0, "CHANGED");
    tool("ID_NewColumn");
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      QTest::mouseClick(&find<QPushButton>("btnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
    // After a cancel GridXML() still reads as the definition passed in, without the changed id or
    // the added row, so Cancelado() is what tells the two endings apart.
    EXPECT_EQ(dialog->GridXML().xml(), given.xml());
    EXPECT_EQ(storedDoc.xml(), before);
  }
}

}  // namespace
