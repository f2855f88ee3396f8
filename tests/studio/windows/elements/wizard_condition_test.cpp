/*
 * Plays a user building a condition in the wizard's grid and checks the script it hands back in
 * pubScript. The fixture opens the wizard over three attributes and an opener's script, and its
 * helpers add rows and edit cells through the same editors a user gets. OK either writes a new
 * script from the rows, returns the opener's script for an empty grid, or stays open with a
 * message on the faulty cell. In the other outcomes pubScript must still equal the opener's
 * script.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cAttributes.h"
#include "case_name.h"
#include "condition_wizard.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmWizardCondition.h"
#include "qt/diagram/colour_map.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmWizardCondition;

// Differs from anything the wizard writes from rows, so finding it in pubScript shows that nothing
// was written.
const char* const kOpenerScript = "Function EvalCondition\r\n\tEvalCondition = True\r\nEnd Function";

class WizardCondition : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    // The ids are out of order on purpose and two differ only in case, which gives the sorting
    // test something to sort.
    ASSERT_TRUE(
        dom.loadXML("<Attributes><Attribute><AtrId>b</AtrId></Attribute><Attribute><AtrId>A</AtrId>"
                    "</Attribute><Attribute><AtrId>a</AtrId></Attribute></Attributes>"));
    attributes->SetAttributesXML(dom.documentElement());
  }

  // The wizard as the condition editors open it: the attributes and the script handed in, shown.
  frmWizardCondition& open(std::shared_ptr<cAttributes> with) {
    // Destroys the wizard of an earlier open(), so references to it or its controls must not be
    // kept across calls.
    dialog = std::make_unique<frmWizardCondition>(std::move(with), kOpenerScript);
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }
  frmWizardCondition& open() { return open(attributes); }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtConditions"); }
  QString cell(int row, int column) const {
    return grid().item(row, column) ? grid().item(row, column)->text() : QString("<none>");
  }
  // The open cell editor, a drop-down list or a text box; none when no cell is being edited.
  QWidget* editor() const {
    // Skips hidden children because Qt hides a closed editor and deletes it later, so an old one
    // may still be found under the viewport.
    for (QWidget* child : grid().viewport()->findChildren<QWidget*>())
      if (child->isVisible() && (qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child)))
        return child;
    return nullptr;
  }
  bool editing() const { return editor() != nullptr; }

  // Starts editing a cell with F2, as the user does; the editor, if one opened.
  QWidget* startEdit(int row, int column) const {
    // F2 acts on the current cell of the focused grid, hence the focus and the cell are set first.
    // Null comes back when the cell refuses to be edited.
    grid().setFocus();
    grid().setCurrentCell(row, column);
    QTest::keyClick(&grid(), Qt::Key_F2);
    return editor();
  }
  // Enter in an editor; the grid takes its value once the events are handled.
  static void commit(QWidget& editor) {
    QTest::keyClick(&editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Picks `text` from the drop-down list of a cell.
  void choose(int row, int column, const QString& text) const {
    auto* list = qobject_cast<QComboBox*>(startEdit(row, column));
    ASSERT_NE(list, nullptr) << row << "," << column;
    // findText() gives -1 for a missing text, which leaves the list without a choice and fails the
    // check that follows.
    list->setCurrentIndex(list->findText(text));
    ASSERT_GE(list->currentIndex(), 0) << text.toStdString();
    commit(*list);
  }
  // Types `text` into a value cell.
  void type(int row, const QString& text) const {
    auto* box = qobject_cast<QLineEdit*>(startEdit(row, VireoStudio::kValue));
    ASSERT_NE(box, nullptr);
    box->clear();
    // Sends one key at a time, so whatever filters typed characters sees each of them.
    QTest::keyClicks(box, text);
    commit(*box);
  }
  void tick(int row) const { grid().item(row, VireoStudio::kEvalNumeric)->setCheckState(Qt::Checked); }
  void newRow() const { find<QToolButton>("cmdNew").click(); }
  // A complete row: attribute, comparison and value, ticked when numeric.
  void fill(int row, const QString& attribute, const QString& comparison, const QString& value,
            bool numeric) {
    // Leaves the operator in column 0 alone; rows after the first already start with AND.
    choose(row, VireoStudio::kAttributeId, attribute);
    choose(row, VireoStudio::kEvalType, comparison);
    type(row, value);
    if (numeric) tick(row);
  }
  void pressOk() const { find<QPushButton>("cmdOk").click(); }

  xml::Document dom;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::unique_ptr<frmWizardCondition> dialog;
};

TEST_F(WizardCondition, OpensEmptyWithTheLanguagesTextsAndTheSortedAttributes) {
  open();
  EXPECT_EQ(dialog->windowTitle(), " Condition Wizard");
  EXPECT_EQ(dialog->size(), QSize(557, 299));
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_EQ(grid().columnCount(), 5);
  EXPECT_EQ(grid().model()->headerData(4, Qt::Horizontal).toString(), "Eval Numeric");
  EXPECT_EQ(find<QToolButton>("cmdNew").toolTip(), "New condition");
  newRow();
  auto* list = qobject_cast<QComboBox*>(startEdit(0, VireoStudio::kAttributeId));
  ASSERT_NE(list, nullptr);
  QStringList ids;
  for (int i = 0; i < list->count(); ++i) ids << list->itemText(i);
  // The attributes were loaded as b, A, a, so this order can only come from sorting.
  EXPECT_EQ(ids.join('\t'), "A\ta\tb");
  auto* comparisons = qobject_cast<QComboBox*>(startEdit(0, VireoStudio::kEvalType));
  ASSERT_NE(comparisons, nullptr);
  EXPECT_EQ(comparisons->count(), 6);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WizardCondition, TakesTheSkinsColoursAndGivesTheTabColourToTheTicks) {
  const std::optional<prefs::SkinColours> skin = prefs::ReadSkinColours();
  ASSERT_TRUE(skin);
  ASSERT_GE(skin->tab, 0);
  ASSERT_GE(skin->toolbar, 0);
  open();
  // Two rows, so that the colour is seen to reach each new tick cell and not just the first.
  newRow();
  newRow();
  const QPalette& palette = grid().palette();
  const QColor tab = diagram_view::ToQColor(skin->tab, palette);
  for (int row = 0; row < 2; ++row)
    EXPECT_EQ(grid().item(row, VireoStudio::kEvalNumeric)->background().color(), tab);
  EXPECT_EQ(grid().horizontalHeader()->palette().color(QPalette::Window), tab);
  EXPECT_EQ(find<QFrame>("panelConditions").palette().color(QPalette::Window), tab);
  EXPECT_EQ(find<QFrame>("panelButtons").palette().color(QPalette::Window),
            diagram_view::ToQColor(skin->toolbar, palette));
}

TEST_F(WizardCondition, AProcessWithoutAttributesOffersAnEmptyList) {
  // No list at all is a normal case and must stay silent, unlike a list that exists but cannot be
  // read.
  open(nullptr);
  newRow();
  auto* list = qobject_cast<QComboBox*>(startEdit(0, VireoStudio::kAttributeId));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(WizardCondition, AnAttributeListThatCannotBeReadIsLoggedAndTheWizardStillWorks) {
  open(std::make_shared<cAttributes>());  // bound to no element
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(logger.calls.size(), 2u);  // one report logs twice
  EXPECT_EQ(logger.calls[0].number, 91);
  // The source names the failing method first and its caller after it, so this also proves that
  // the error was met while the form loaded.
  EXPECT_NE(
      logger.calls[0].source.find(" frmWizardCondition.FillAttributes()  frmWizardCondition.Form_Load() "),
      std::string::npos)
      << logger.calls[0].source;
  newRow();
  auto* list = qobject_cast<QComboBox*>(startEdit(0, VireoStudio::kAttributeId));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 0);
}

TEST_F(WizardCondition, RowsAfterTheFirstStartWithAndAndTheFirstOperatorCannotBeEdited) {
  open();
  newRow();
  // The second row comes from the keyboard and the others from the button; both ways must apply
  // the same rule for the operator.
  QTest::keyClick(&grid(), Qt::Key_Insert);
  newRow();
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(0, 0), "");
  EXPECT_EQ(cell(1, 0), "AND");
  EXPECT_EQ(cell(2, 0), "AND");

  // Tries the three ways a user can start an edit: F2, a double-click and typing a letter. O is a
  // telling letter, as it would begin "OR".
  EXPECT_EQ(startEdit(0, 0), nullptr);
  const QRect first = grid().visualItemRect(grid().item(0, 0));
  QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_FALSE(editing());
  QTest::keyClick(&grid(), Qt::Key_O);
  EXPECT_FALSE(editing());
  EXPECT_EQ(cell(0, 0), "");

  choose(1, 0, "OR");
  EXPECT_EQ(cell(1, 0), "OR");
}

TEST_F(WizardCondition, DeleteRemovesTheSelectedRowAndTheLastRowLosesItsOperator) {
  open();
  for (int i = 0; i < 3; ++i) newRow();
  // Marks the rows so they can be followed: the operators are now empty, OR and AND, and only the
  // last row holds "third".
  choose(1, 0, "OR");
  type(2, "third");
  grid().clearSelection();
  find<QToolButton>("cmdDelete").click();
  EXPECT_EQ(grid().rowCount(), 3);  // nothing selected, nothing deleted

  grid().selectRow(0);
  QTest::keyClick(&grid(), Qt::Key_Delete);
  ASSERT_EQ(grid().rowCount(), 2);
  // The old second row has moved to the top and still shows its OR; only when a single row is left
  // is the operator emptied.
  EXPECT_EQ(cell(0, 0), "OR");  // kept in the grid, never written for the first row
  grid().selectRow(0);
  find<QToolButton>("cmdDelete").click();
  ASSERT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "");
  // The survivor is the original third row, which proves that each deletion hit the selected row.
  EXPECT_EQ(cell(0, 3), "third");
}

TEST_F(WizardCondition, OkWritesTheConditionOfTheRows) {
  open();
  newRow();
  newRow();
  fill(0, "A", "=", "x", false);
  choose(1, 0, "OR");
  fill(1, "b", ">", "5", true);
  pressOk();
  ASSERT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  // The plain row compares text with a quoted value, while the ticked row wraps both sides in
  // cLng. The operator of row 1 stands before its own comparison, and row 0 contributes none.
  EXPECT_EQ(dialog->pubScript,
            "Function EvalCondition\r\nIf RevuVeziz(\"A\") = \"x\" OR cLng(RevuVeziz(\"b\")) > cLng(\"5\") "
            "Then\r\n\tEvalCondition=TRUE\r\nElse\r\n\tEvalCondition=FALSE\r\nEnd If\r\nEnd Function");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WizardCondition, ATypedQuoteIsDroppedAndAPastedOneIsWrittenDoubled) {
  open();
  newRow();
  fill(0, "A", "=", "a\"b", false);
  // The quote in a"b is swallowed as it is typed, leaving "ab".
  EXPECT_EQ(cell(0, 3), "ab");
  grid().setFocus();
  grid().setCurrentCell(0, VireoStudio::kValue);
  QTest::keyClick(&grid(), '"');  // a quote that would start the edit
  EXPECT_FALSE(editing());
  EXPECT_EQ(cell(0, 3), "ab");

  // Pasting gets round the filter on typed keys, so the quote reaches the cell and has to be
  // escaped when the script is written: x"y becomes "x""y".
  QApplication::clipboard()->setText("x\"y");
  auto* box = qobject_cast<QLineEdit*>(startEdit(0, VireoStudio::kValue));
  ASSERT_NE(box, nullptr);
  // Selects the old "ab" so that the paste replaces it instead of adding to it.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  commit(*box);
  EXPECT_EQ(cell(0, 3), "x\"y");
  pressOk();
  ASSERT_FALSE(dialog->isVisible());
  EXPECT_NE(dialog->pubScript.find("If RevuVeziz(\"A\") = \"x\"\"y\" Then"), std::string::npos)
      << dialog->pubScript;
}

TEST_F(WizardCondition, AnIncompleteRowKeepsTheWizardOpenOnItsEmptyCell) {
  open();
  newRow();
  newRow();
  fill(0, "A", "=", "x", false);
  // Row 1 has its default AND, an attribute and a value, so the comparison is the one thing
  // missing and the cursor must land there.
  choose(1, VireoStudio::kAttributeId, "a");
  type(1, "y");
  pressOk();
  EXPECT_TRUE(dialog->isVisible());
  // A refused OK does not count as an accepted dialog.
  EXPECT_TRUE(dialog->Cancelado());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Complete the logic operator, the attribute and the comparison of every condition.");
  EXPECT_EQ(ui.messages[0].caption, " Condition Wizard");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(grid().currentRow(), 1);
  EXPECT_EQ(grid().currentColumn(), VireoStudio::kEvalType);
  EXPECT_TRUE(grid().item(1, 0)->isSelected());
  EXPECT_TRUE(grid().hasFocus());
  EXPECT_EQ(dialog->pubScript, kOpenerScript);
}

// Reuses the whole wizard fixture and adds a parameter, so each bad value runs as a test of its
// own.
class WizardNumbers : public WizardCondition, public testing::WithParamInterface<const char*> {};

TEST_P(WizardNumbers, ANumericRowNeedsAWholeNumber) {
  open();
  newRow();
  // The row is complete apart from its value, so the message can only be about the number.
  fill(0, "A", "<", GetParam(), true);
  pressOk();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "A numeric condition needs a whole number as its value.");
  EXPECT_EQ(grid().currentRow(), 0);
  EXPECT_EQ(grid().currentColumn(), VireoStudio::kValue);
  EXPECT_EQ(dialog->pubScript, kOpenerScript);
}

// Covers a trailing letter, an empty value and a decimal comma. The values go through TextName
// because GoogleTest accepts only letters, digits and underscores in a test name.
INSTANTIATE_TEST_SUITE_P(Values, WizardNumbers, testing::Values("12a", "", "1,5"),
                         [](const auto& info) { return testkit::TextName(info.param); });

TEST_F(WizardCondition, OkOnAnEmptyGridHandsBackTheOpenersScript) {
  open();
  pressOk();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->pubScript, kOpenerScript);
}

TEST_F(WizardCondition, CancelAndEscapeHandNothingBack) {
  for (const bool escape : {false, true}) {
    // Opens a fresh wizard for each way out, so the second pass does not inherit the rows or the
    // result of the first.
    open();
    newRow();
    // The row is complete and OK would have written it, so an unchanged script is due to the
    // cancel alone.
    fill(0, "A", "=", "x", false);
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      find<QPushButton>("cmdCancel").click();
    EXPECT_FALSE(dialog->isVisible()) << escape;
    EXPECT_TRUE(dialog->Cancelado()) << escape;
    EXPECT_EQ(dialog->pubScript, kOpenerScript) << escape;
  }
}

}  // namespace
