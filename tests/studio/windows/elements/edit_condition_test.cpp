/*
 * Drives the two condition editors, the one for conditions of a state and the one for dispatcher
 * conditions of an event, through their real widgets and checks what ends up in the process XML.
 * The fixture loads one process document, opens an editor on a condition of a chosen owner node
 * and keeps that node's XML as it was before the edit. A test then changes controls by object name
 * and presses OK or Cancel. Afterwards it reads the result back from the owner node and from the
 * recorded message boxes, so the editors have to write into the very document the fixture holds.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "cAttributes.h"
#include "cConditions.h"
#include "cDispatchersConditions.h"
#include "cState.h"
#include "description_entries.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmEditCondition.h"
#include "frmEditDispCondition.h"
#include "qt_app.h"
#include "script/script_engine.h"
#include "script_box.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ConditionForm;
using VireoStudio::frmEditCondition;
using VireoStudio::frmEditDispCondition;
using VireoStudio::ScriptBox;

// The string literal on the second line is never closed, so the script fails to compile.
const char* const kBroken = "Function EvalCondition\r\nx = \"abc\r\nEnd Function";
// The literal holds "]]>", the sequence that ends a CDATA section, so writing this script to XML
// and reading it back unchanged proves that the text is escaped or split properly.
const char* const kScript =
    "Function EvalCondition\r\n\tEvalCondition = (RevuVeziz(\"Client\") = \"a]]>b\")\r\nEnd Function";
// The English texts of the two messages.
const std::string kMsgCodeEvalError = "The script has a syntax error.";
// The editor appends a space and the largest allowed value, so the tests compare against this text
// plus, for example, " 30".
const std::string kMsgCondition =
    "The execution probabilities of the state's conditions may not add up to more than 100. The most this "
    "condition can take is";

// Takes the expected error text from a fresh engine instead of spelling it out, so the tests
// follow the wording and position the engine reports.
std::string CheckFailure(const std::string& pScript) {
  script::VBScriptEngine engine;
  return script::ScriptErrorMessage(script::CheckScript(engine, pScript));
}

// Holds the document, the open dialog and the snapshot that the helpers share. An open helper must
// run before the others: it sets owner, before and dialog, which find, ok, cancel, order and
// stored rely on.
class EditCondition : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    // A fatal failure here keeps the test body from running, so no test works on an unloaded
    // document.
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/conditions/process.xml")));
    attributes = std::make_shared<cAttributes>();
    attributes->SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
  }

  xml::Node languages() const { return doc.selectSingleNode("/Process/Languages[@case='es-en']"); }

  // The condition editor over condition `id` of the state `stateCase`, shown.
  frmEditCondition& openState(const std::string& stateCase, int32_t id) {
    owner = doc.selectSingleNode("/Process/State[@case='" + stateCase + "']");
    // Taken at each opening, not once per test, so it includes what an earlier OK in the same test
    // has written.
    before = owner.xml();
    cState state;
    state.SetStateXML(owner);
    auto conditions = std::make_shared<cConditions>();
    conditions->SetConditionsXML(state.GetConditionsAsXML());
    // The new dialog is fully built before the assignment destroys the one left from an earlier
    // opening, so references to the old dialog's controls must not be used after this.
    dialog = std::make_unique<frmEditCondition>(conditions, languages(), attributes, id);
    show();
    return static_cast<frmEditCondition&>(*dialog);
  }
  frmEditDispCondition& openEvent(const std::string& eventCase, int32_t id) {
    owner = doc.selectSingleNode("/Process/Event[@case='" + eventCase + "']");
    before = owner.xml();
    auto conditions = std::make_shared<cDispatchersConditions>();
    conditions->SetDispatchersConditionsXML(owner.selectSingleNode("DispatchersConditions"));
    dialog = std::make_unique<frmEditDispCondition>(conditions, languages(), attributes, id);
    show();
    return static_cast<frmEditDispCondition&>(*dialog);
  }
  // The dispatcher-condition editor on condition 2 of "approve", or the condition editor on
  // condition 2 of "seventy".
  void openEither(bool dispatcher) {
    if (dispatcher)
      openEvent("approve", 2);
    else
      openState("seventy", 2);
  }
  void show() {
    dialog->show();
    // Lets the pending show and layout events run, so that sizes and item positions are settled
    // before a test reads them or aims the mouse.
    QCoreApplication::processEvents();
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  ScriptBox& box() const { return find<ScriptBox>("rtfScript"); }
  void ok() const { find<QPushButton>("cmdOk").click(); }
  void cancel() const { find<QPushButton>("cmdCancel").click(); }
  // The conditions of the opened state or event by id, in document order.
  std::vector<std::string> order() const {
    std::vector<std::string> ids;
    for (const xml::Node& id : owner.selectNodes(".//ConditionId")) ids.push_back(id.text());
    return ids;
  }
  xml::Node stored(const char* item, int32_t id) const {
    // For the item "Condition" and id 2 the path is .//Condition[ConditionId='2'].
    return owner.selectSingleNode(std::string(".//") + item + "[ConditionId='" + std::to_string(id) + "']");
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const ui::Message& message : ui.messages) out.push_back(message.caption + "|" + message.text);
    return out;
  }

  xml::Document doc;
  std::shared_ptr<cAttributes> attributes;
  // Declared after doc and attributes, so it is destroyed before them and never outlives what it
  // was given.
  std::unique_ptr<ConditionForm> dialog;
  xml::Node owner;
  std::string before;
};

TEST_F(EditCondition, TheProbabilityWithTheOtherConditionsMayNotPassAHundred) {
  struct Case {
    const char* state;
    int32_t id;
    int value;
    const char* refusal;  // what follows the message text; null when OK passes
  };
  // The limit is 100 minus the sum of the other conditions, without the edited one. In "seventy"
  // the others take 70, so 30 passes and 31 is refused with " 30". In "over" they take 120, so the
  // limit is -20 and even 0 is refused. The first case stores 30 in condition 2, which doesn't
  // change the limit of the second.
  for (const Case& c : {Case{"seventy", 2, 30, nullptr}, Case{"seventy", 2, 31, " 30"},
                        Case{"over", 7, 0, " -20"}, Case{"over", 7, 100, " -20"}}) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.value));
    ui.messages.clear();
    openState(c.state, c.id);
    find<QSpinBox>("pvExecute").setValue(c.value);
    ok();
    if (c.refusal == nullptr) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_FALSE(dialog->Cancelado());
      EXPECT_EQ(stored("Condition", c.id).selectSingleNode("Simulation/ExecutionProbability").text(),
                std::to_string(c.value));
      continue;
    }
    EXPECT_EQ(texts(), std::vector<std::string>{" Condition Properties|" + kMsgCondition + c.refusal});
    EXPECT_TRUE(dialog->isVisible());
    // Cancelado stays true until an OK has gone through, so a refused OK still counts as
    // cancelled.
    EXPECT_TRUE(dialog->Cancelado());
    EXPECT_EQ(owner.xml(), before);
  }
}

TEST_F(EditCondition, AScriptThatDoesNotCompileIsRefusedByBothEditors) {
  for (const bool dispatcher : {false, true}) {
    SCOPED_TRACE(dispatcher);
    ui.messages.clear();
    openEither(dispatcher);
    box().SetPlainText(kBroken);
    // Leaves a description edit pending next to the bad script, so the comparison with before
    // shows that a refusal writes none of the edits, not just no script.
    QTest::keyClicks(&find<QTextEdit>("rtfDescription"), " typed");
    ok();
    const std::string caption = dispatcher ? " Dispatcher Condition Properties" : " Condition Properties";
    EXPECT_EQ(texts(),
              std::vector<std::string>{caption + "|" + kMsgCodeEvalError + "\r" + CheckFailure(kBroken)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
    EXPECT_EQ(owner.xml(), before);
  }
}

TEST_F(EditCondition, OkWritesTheCopyInPlace) {
  openState("seventy", 2);
  EXPECT_EQ(find<QTextEdit>("rtfDescription").toPlainText(), "Aprobada");
  EXPECT_EQ(find<QSpinBox>("pvExecute").value(), 10);
  box().SetPlainText(kScript);
  find<QSpinBox>("pvExecute").setValue(20);
  find<QTextEdit>("rtfDescription").setPlainText("Aceptada");
  auto& candidates = find<QTableWidget>("dtAtrMonoInstance");
  // The second click must not add a duplicate: Amount appears once in the selected grid.
  candidates.selectRow(0);  // Amount, added twice
  find<QPushButton>("cmdAdd").click();
  find<QPushButton>("cmdAdd").click();
  // The Select flag below adds to the selection without clearing it, so Amount would otherwise
  // still be selected along with Client.
  candidates.clearSelection();
  candidates.selectionModel()->select(
      candidates.model()->index(1, 0),
      QItemSelectionModel::Select | QItemSelectionModel::Rows);  // Client, held
  find<QPushButton>("cmdAdd").click();
  EXPECT_EQ(VireoStudio::ColumnTexts(find<QTableWidget>("dtAtrMonoInstanceSelected"), 0),
            (std::vector<std::string>{"Client", "Amount"}));
  ok();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->ConditionId(), 2);
  // The condition is replaced where it stood; removing and appending it would give 1, 3, 2.
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "2", "3"}));
  const xml::Node written = stored("Condition", 2);
  EXPECT_NE(written.selectSingleNode("EvalCode").xml().find("<![CDATA["), std::string::npos);
  // Equality with kScript shows that its "]]>" survived the CDATA.
  EXPECT_EQ(written.selectSingleNode("EvalCode").text(), kScript);
  EXPECT_EQ(written.selectSingleNode("Simulation/ExecutionProbability").text(), "20");
  std::vector<std::string> atrIds;
  for (const xml::Node& id : written.selectNodes("MonoInstance/Attributes/Attribute/AtrId"))
    atrIds.push_back(id.text());
  EXPECT_EQ(atrIds, (std::vector<std::string>{"Client", "Amount"}));
  EXPECT_EQ(testkit::Entries(written.selectSingleNode("Description")),
            (std::vector<std::string>{"es|Aceptada|1", "en||"}));
}

// Touches each kind of edit, including the default language and the removal of the one selected
// attribute, because the editor must work on a copy that Cancel throws away.
TEST_F(EditCondition, RemovedMonoInstanceAttributesAndCancelLeaveTheStateAsItWas) {
  openState("seventy", 2);
  box().SetPlainText(kScript);
  find<QSpinBox>("pvExecute").setValue(5);
  find<QTextEdit>("rtfDescription").setPlainText("Otra");
  find<QComboBox>("cmbDescriptionLanguages").setCurrentIndex(1);
  find<QToolButton>("cmdSetAsDefault").click();
  find<QTableWidget>("dtAtrMonoInstanceSelected").selectRow(0);
  find<QPushButton>("cmdRemove").click();
  EXPECT_EQ(find<QTableWidget>("dtAtrMonoInstanceSelected").rowCount(), 0);
  cancel();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(owner.xml(), before);
}

TEST_F(EditCondition, TheAttributesGridGivesItsMacroAtTheCaretAndOtherControlsNothing) {
  xml::Document own;
  ASSERT_TRUE(
      own.loadXML("<Attributes><Attribute><AtrId><![CDATA[ Other ]]></AtrId><Description><Languages/>"
                  "</Description></Attribute><Attribute><AtrId><![CDATA[ReturnData]]></AtrId>"
                  "<Description><Languages/></Description></Attribute></Attributes>"));
  // Must come before the opening, since the dialog receives the attributes when it is built.
  attributes->SetAttributesXML(own.documentElement());
  openState("seventy", 2);
  // The grid has to be on the current tab page, or the mouse events below would be aimed at a
  // control that isn't shown.
  find<QTabWidget>("ssTabProperties").setCurrentIndex(1);
  QCoreApplication::processEvents();
  box().SetPlainText("abcd");
  QTextCursor caret = box().textCursor();
  // Position 2 lies between "ab" and "cd", so the macro, with a space on each side, must split the
  // text there.
  caret.setPosition(2);
  box().setTextCursor(caret);

  auto& grid = find<QTableWidget>("dtAttributes");
  ASSERT_EQ(VireoStudio::ColumnTexts(grid, 0), (std::vector<std::string>{" Other ", "ReturnData"}));
  grid.setCurrentCell(1, 0);
  const QPoint at = grid.visualItemRect(grid.item(1, 0)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // One macro after a click and a double click: the single click inserts nothing.
  EXPECT_EQ(box().PlainText(), "ab RevuVeziz(\"ReturnData\") cd");

  box().DropFrom(&find<QComboBox>("cmbAttributesLanguages"));
  box().DropFrom(&find<QTableWidget>("dtAtrMonoInstance"));
  EXPECT_EQ(box().PlainText(), "ab RevuVeziz(\"ReturnData\") cd");

  box().SetPlainText("");
  grid.setCurrentCell(0, 0);
  // The grid shows the id " Other " with its spaces, but the macro carries it trimmed.
  find<QToolButton>("cmdAddMacroAttribute").click();
  EXPECT_EQ(box().PlainText(), " RevuVeziz(\"Other\") ");
}

TEST_F(EditCondition, TheAttributesToggleWidensTheScriptBox) {
  for (const bool dispatcher : {false, true}) {
    SCOPED_TRACE(dispatcher);
    openEither(dispatcher);
    auto& toggle = find<QToolButton>("cmdAttributes");
    EXPECT_TRUE(toggle.isChecked());
    // Hiding the attribute controls gives the box 260 more pixels, 267 to 527, and the second
    // click must take them back exactly.
    EXPECT_EQ(box().width(), 267);
    toggle.click();
    EXPECT_EQ(box().width(), 527);
    for (const char* name : {"dtAttributes", "cmbAttributesLanguages", "lblAttributes",
                             "lblAttributesLanguages", "cmdAddMacroAttribute"})
      EXPECT_TRUE(find<QWidget>(name).isHidden()) << name;
    toggle.click();
    EXPECT_EQ(box().width(), 267);
    EXPECT_FALSE(find<QWidget>("dtAttributes").isHidden());
  }
}

TEST_F(EditCondition, TheAttributeLanguageChangesTheDescriptions) {
  openState("seventy", 2);
  auto& grid = find<QTableWidget>("dtAttributes");
  EXPECT_EQ(VireoStudio::ColumnTexts(grid, 1), (std::vector<std::string>{"Importe", "Cliente", ""}));
  find<QComboBox>("cmbAttributesLanguages").setCurrentIndex(1);
  // An attribute without a description in the chosen language gives an empty cell; the Spanish
  // "Cliente" isn't used as a fallback.
  EXPECT_EQ(VireoStudio::ColumnTexts(grid, 1), (std::vector<std::string>{"Amount", "", ""}));
}

TEST_F(EditCondition, TheCheckCommandTitlesItsOkBoxByTheEditor) {
  VireoStudio::General::ApplicationTitle = "Flowquill Studio";
  for (const bool dispatcher : {false, true}) {
    SCOPED_TRACE(dispatcher);
    ui.messages.clear();
    openEither(dispatcher);
    const std::string caption = dispatcher ? " Dispatcher Condition Properties" : " Condition Properties";
    // The first check runs on the stored script, which compiles; the second runs on the broken
    // one.
    find<QToolButton>("cmdCheckSyntax").click();
    box().SetPlainText(kBroken);
    find<QToolButton>("cmdCheckSyntax").click();
    // The dispatcher editor titles its success box with the application title but its error box
    // with its own caption, while the condition editor uses its caption for both.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{(dispatcher ? "Flowquill Studio" : caption) + "|Script Ok!",
                                        caption + "|" + kMsgCodeEvalError + "\r" + CheckFailure(kBroken)}));
  }
}

TEST_F(EditCondition, TheDispatcherConditionKeepsItsDispatchersAndItsPlace) {
  openEvent("approve", 2);
  // Copied before OK, because the editor shows no control for the dispatchers here and must carry
  // them over untouched.
  const std::string dispatchers = stored("DispatcherCondition", 2).selectSingleNode("Dispatchers").xml();
  EXPECT_EQ(find<QTextEdit>("rtfDescription").toPlainText(), "Avisar");
  EXPECT_EQ(find<QTabWidget>("ssTabProperties").count(), 2);
  box().SetPlainText(kScript);
  find<QTextEdit>("rtfDescription").setPlainText("Avisado");
  ok();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->ConditionId(), 2);
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "2", "3"}));
  const xml::Node written = stored("DispatcherCondition", 2);
  EXPECT_EQ(written.selectSingleNode("Dispatchers").xml(), dispatchers);
  EXPECT_EQ(written.selectSingleNode("EvalCode").text(), kScript);
  EXPECT_EQ(testkit::Entries(written.selectSingleNode("Description")),
            (std::vector<std::string>{"es|Avisado|1", "en||"}));

  // This opening starts from the state the first OK wrote, so Cancel must leave "Avisado" and
  // kScript in place.
  openEvent("approve", 2);
  box().SetPlainText(kBroken);
  find<QTextEdit>("rtfDescription").setPlainText("Nada");
  cancel();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(owner.xml(), before);
}

// The drags the press and a move of `distance` pixels on `row` of the grid start (the window
// system of the tests ends each drag at once).
std::vector<std::string> DragsFrom(QTableWidget& grid, int row, int distance) {
  const QPoint at = grid.visualItemRect(grid.item(row, 0)).center();
  grid.setCurrentCell(row, 0);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  const QPointF to(at + QPoint(distance, 0));
  // A move has no button of its own; the held left button goes in the buttons mask, which is where
  // drag code looks for it.
  QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(grid.viewport(), &move);
  std::vector<std::string> drags;
  // A finished drag is still a child of the grid until its deferred deletion is processed, so the
  // drags can be counted here.
  for (const QDrag* drag : grid.findChildren<QDrag*>())
    drags.push_back(drag->mimeData()->text().toStdString());
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // Deletes the finished drags now; otherwise the next call on the same grid would count them
  // again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return drags;
}

TEST_F(EditCondition, APressAndAMoveOnARowStartADragOfTheGrid) {
  openState("seventy", 2);
  find<QTabWidget>("ssTabProperties").setCurrentIndex(1);
  QCoreApplication::processEvents();
  auto& grid = find<QTableWidget>("dtAttributes");
  // The drag carries the plain attribute id as its text, not the finished macro.
  EXPECT_EQ(DragsFrom(grid, 1, 30), std::vector<std::string>{"Client"});
  EXPECT_TRUE(DragsFrom(grid, 1, 1).empty());  // not far enough
}

}  // namespace
