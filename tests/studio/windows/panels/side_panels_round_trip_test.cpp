/*
 * Drives the program through its side panels: helpers find widgets by object name, trigger toolbar
 * actions and click shapes, while replies queued in `ui` stand in for the user's answers to
 * prompts. One test chains edits in several panels, saves, reopens and reads the result as XML.
 * The other runs a table of small edits on freshly opened documents and watches whether closing
 * asks a question. Both rest on Reopen, which drops the running application, so an edit not yet in
 * the file is lost. Replies have to be queued before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "../../studio_home.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cTask.h"
#include "cTasks.h"
#include "document_diagram.h"
#include "frmDocument.h"
#include "frmDocumentation.h"
#include "frmMain.h"
#include "frmTasks.h"
#include "frmTrees.h"
#include "main_toolbar.h"
#include "menu_tree.h"
#include "open_document.h"
#include "profile_tree_nodes.h"
#include "qt_app.h"
#include "task_list_editing.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

// The example opened in the program and edited through every side panel as a user does; the
// edits are checked in the document read back from the saved file.
class SidePanelsInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // Asked of `document` on each call and not kept, so the helpers built on it follow the document
  // that is open now, also after Reopen.
  frmDocument& Window() const {
    auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
    EXPECT_NE(window, nullptr);
    return *window;
  }
  frmTrees& Trees() const { return *Window().trees(); }
  QComboBox& TreesCombo(const char* id) const { return *Trees().ssToolTrees().Combo(id); }
  void Tool(const char* id) const { Trees().ssToolTrees().Action(id)->trigger(); }

  // Runs `act`; the modal window it opens is handed to `answer`, and one left open is cancelled.
  static void Answering(const std::function<void(QDialog&)>& answer, const std::function<void()>& act) {
    // The answer is armed before `act` runs, because a modal window holds up the call that opens
    // it and nothing after act() could reach it.
    studio_test::AnswerNext<QDialog>([answer](QDialog& modal) {
      answer(modal);
      if (modal.isVisible()) modal.reject();
    });
    act();
    // Gives events posted while the window closed 10 ms to be handled before the test looks at the
    // result.
    QTest::qWait(10);
  }
  static void TypeText(QDialog& dialog, const QString& text) {
    // Replaces the whole text, so the name the item had before does not remain in front of the new
    // one.
    dialog.findChild<QTextEdit*>("txtText")->setPlainText(text);
    dialog.findChild<QPushButton*>("cmdOk")->click();
  }

  void SelectItem(const std::string& key) const {
    studio_test::ProfilesTree(Trees()).setCurrentItem(studio_test::ProfileNode(Trees(), key));
  }
  // The first task's subject written in its pop-up.
  void WriteFirstTaskSubject() const {
    QTableWidget& tasks = *Window().tasks()->findChild<QTableWidget*>("dtTasks");
    // The grid opens the editor for its current cell, so the cell is chosen before Return is sent.
    tasks.setCurrentCell(0, VireoStudio::kTaskSubject);
    Answering(
        [](QDialog& popup) {
          popup.findChild<QPlainTextEdit*>("rtfText")->setPlainText("Review every due time");
          // Closing by the button is what stores the text; leaving the pop-up open would make
          // Answering reject it.
          popup.findChild<QPushButton*>("cmdClose")->click();
        },
        [&] { QTest::keyClick(&tasks, Qt::Key_Return); });
  }
  void ClickShape(const char* key) const {
    diagram::FlowDiagram& flow = view->diagram();
    // The point inside the shape is in the diagram's coordinates and is converted to the view's,
    // so the click lands on the shape as it is displayed. The click goes to the viewport, the
    // widget that receives mouse events in a Qt scroll area.
    const QPoint at = view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item(key))).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // Lets queued reactions to the click run, so that callers find the panels already showing the
    // clicked shape.
    QApplication::processEvents();
  }

  xml::Node Process() const { return document->GetBusinessProcess()->GetBPXml(); }
  xml::Node Profile(const std::string& id) const {
    return xml::FindKeyed(Process().selectSingleNode("Profiles"), "Profile", "PrfId", id);
  }
  // The text of a menu item in a language, and its `Description` element.
  static xml::Node ItemText(const xml::Node& item, const std::string& language) {
    // A language without an entry gives a null node, which the tests check before they read its
    // text.
    const xml::Node entry =
        xml::FindKeyed(item.selectSingleNode("Description/Languages"), "Language", "LanguageId", language);
    return entry ? entry.selectSingleNode("Description") : xml::Node();
  }
  xml::Node Net(int id) const { return xml::FindKeyed(document->Nets(), "Net", "NetId", std::to_string(id)); }
  std::string NetDocumentation(int id) const {
    // Returned as serialised XML, so that two documentations can be compared whole, with each
    // language and its markup, and not just by their text.
    return Net(id).selectSingleNode("Documentation/Languages").xml();
  }
  std::string RefinedDocumentation() const {
    // Activity 3 is looked up in net 1; the counterpart it is compared with is the documentation
    // of net 2.
    const xml::Node entity = xml::FindKeyed(Net(1).selectSingleNode("Entities"), "Entity", "EntityId", "3");
    return entity.selectSingleNode("Documentation/Languages").xml();
  }

  // Starts again from the bytes on disk, so what is read next cannot come from objects left in
  // memory. Widget references taken earlier belong to the old window and must be fetched again
  // afterwards.
  void Reopen() {
    VireoStudio::General::oApplication.reset();
    OpenDocument(testkit::ReadAll(example));
  }
};

TEST_F(SidePanelsInTheProgram, EveryPanelsEditIsInTheFileAfterReopening) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));

  // A new profile with a top item bound to the activity 2, picked on the diagram.
  ui.texts.push_back("Sales Team 2");
  Tool("ID_NewProfile");
  // The name typed was "Sales Team 2"; the identifier loses its spaces, and the checks after
  // reopening look the profile up as "SalesTeam2".
  ASSERT_EQ(TreesCombo("ID_Profiles").currentText(), "SalesTeam2");
  Answering([](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdOk")->click(); },
            [&] { Tool("ID_NewRootMenuItem"); });
  QComboBox& itemLanguages = TreesCombo("ID_ItemsLanguages");
  // The language is chosen before the activity is assigned, because the item receives its text in
  // the language shown: the check after reopening expects "Check" under Spanish.
  itemLanguages.setCurrentIndex(itemLanguages.findText("Spanish"));
  SelectItem("0-1");
  // Assigning takes two steps: the tool puts the document into a waiting state and the next click
  // on a shape supplies the activity. The flag checked below must be off again after that one
  // click, or later clicks would go on assigning.
  Tool("ID_AssignActivity");
  ClickShape("K|2");
  EXPECT_FALSE(document->AssigningActivity);

  // An item of the profile Clerk renamed.
  QComboBox& profiles = TreesCombo("ID_Profiles");
  // The profile just added is still the current one, so the combo has to change before an item of
  // Clerk can be selected.
  profiles.setCurrentIndex(profiles.findText("Clerk"));
  SelectItem("1-2");
  Answering([](QDialog& dialog) { TypeText(dialog, "Quotes"); }, [&] { Tool("ID_EditItem"); });

  // The attribute Region deleted.
  QTableWidget& attributes = *Trees().findChild<QTableWidget*>("dtAttributes");
  const QList<QTableWidgetItem*> region = attributes.findItems("Region", Qt::MatchExactly);
  // Guards the front() below and shows that the attribute was there to delete, without which its
  // absence at the end would prove nothing.
  ASSERT_EQ(region.size(), 1);
  attributes.selectRow(region.front()->row());
  // The confirmation is queued first, as the question is put while the tool runs.
  ui.answers.push_back(ui::Answer::Yes);
  Tool("ID_DeleteAttribute");

  WriteFirstTaskSubject();

  // The refined activity 3 documented.
  ClickShape("K|3");
  QTextEdit& documentation = *Window().documentation()->findChild<QTextEdit*>("txtDocumentation");
  // The new words go after any text already there, which is why the final check searches for them
  // instead of comparing the whole documentation.
  documentation.moveCursor(QTextCursor::End);
  documentation.insertPlainText("Handles the claim");

  EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
  // If saving fails the test stops, since reopening would read the file as it was before the
  // edits.
  ASSERT_TRUE(document->DocSave());
  Reopen();

  const xml::Node bound = Profile("SalesTeam2").selectSingleNode("MenuItems/MenuItem");
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound.selectSingleNode("Type").text(), "Activity");
  EXPECT_EQ(bound.selectSingleNode("BusinessProcessProperties/ActId").text(), "2");
  const xml::Node boundText = ItemText(bound, "Spanish");
  ASSERT_TRUE(boundText);
  EXPECT_EQ(boundText.text(), "Check");
  // The text must be held in a CDATA section; text() alone would read the same from a plain text
  // node.
  EXPECT_EQ(boundText.firstChild().nodeType(), xml::NodeType::CData);

  const xml::Node renamed = model::MenuItemByKey(Profile("Clerk"), "1-2");
  ASSERT_TRUE(ItemText(renamed, "English"));
  EXPECT_EQ(ItemText(renamed, "English").text(), "Quotes");

  EXPECT_FALSE(xml::FindKeyed(Process().selectSingleNode("Attributes"), "Attribute", "AtrId", "Region"));
  // Amount is the control: deleting Region must leave the other attribute in place.
  EXPECT_TRUE(xml::FindKeyed(Process().selectSingleNode("Attributes"), "Attribute", "AtrId", "Amount"));

  // GetTask takes a task id, not a row; the task in row 0 of the grid has the id 1.
  EXPECT_EQ(document->GetBusinessProcess()->GetTasks()->GetTask(1)->GetSubject(), "Review every due time");

  EXPECT_NE(RefinedDocumentation().find("Handles the claim"), std::string::npos);
  // Documentation typed on the activity must also stand in net 2, identical down to the markup.
  EXPECT_EQ(NetDocumentation(2), RefinedDocumentation());
}

// Each panel's edit leaves the document with changes to save: closing it asks first, whether the
// focus left the panel or stayed in it. Clicking through the panels and expanding the nets' tree
// changes nothing and asks nothing, nor does an editor cancelled, nor a save after an undo.
TEST_F(SidePanelsInTheProgram, ClosingAfterAnyPanelsEditAsksToSave) {
  // `changes` tells whether the edit should make closing ask; it also decides if the case is run
  // once or twice.
  struct Case {
    const char* name;
    std::function<void()> edit;
    bool changes;
  };
  // The lambdas look up their widgets when they run, so the table can be built before a document
  // is open and used again after each Reopen.
  const Case cases[] = {
      {"documentation typed",
       [this] {
         ClickShape("K|3");
         QTextEdit& box = *Window().documentation()->findChild<QTextEdit*>("txtDocumentation");
         // Keeps the focus in the text box for the first pass, where closing has to notice text in
         // an editor the user has not left.
         box.setFocus();
         box.moveCursor(QTextCursor::End);
         box.insertPlainText("Handles the claim");
       },
       true},
      {"task subject written", [this] { WriteFirstTaskSubject(); }, true},
      {"attribute deleted",
       [this] {
         QTableWidget& attributes = *Trees().findChild<QTableWidget*>("dtAttributes");
         attributes.selectRow(attributes.findItems("Region", Qt::MatchExactly).front()->row());
         ui.answers.push_back(ui::Answer::Yes);
         Tool("ID_DeleteAttribute");
       },
       true},
      {"profile added",
       [this] {
         ui.texts.push_back("Sales Team 2");
         Tool("ID_NewProfile");
       },
       true},
      {"panels only clicked through",
       [this] {
         ClickShape("K|3");
         Window().documentation()->findChild<QTextEdit*>("txtDocumentation")->setFocus();
         Window().tasks()->findChild<QTableWidget*>("dtTasks")->setFocus();
         Tool("ID_Expand");
         ClickShape("K|2");
       },
       false},
      {"an activity's editor opened and cancelled",
       [this] {
         Answering([](QDialog& editor) { editor.findChild<QPushButton*>("cmdCancel")->click(); },
                   [this] { studio_test::DoubleClickShape(*view, "K|2"); });
       },
       false},
      {"a shape dragged, the drag undone, then saved",
       [this] {
         diagram::FlowDiagram& flow = view->diagram();
         const QPoint from = view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item("K|2"))).toPoint();
         const QPoint to = from + QPoint(60, 40);
         QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
         // Moves in four equal steps, by (15, 10), (30, 20), (45, 30) and (60, 40), before the
         // button is released at the last point.
         for (int step = 1; step <= 4; ++step)
           QTest::mouseMove(view->viewport(), from + (to - from) * step / 4);
         QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
         auto* main = dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain());
         main->ssToolMain().Action("Id_Undo")->trigger();
         // Proves that the drag was recorded and then undone. A drag that moved nothing would
         // otherwise pass as a document without changes.
         ASSERT_TRUE(document->CanRedo());
         ASSERT_TRUE(document->DocSave());
       },
       false},
  };
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    // An edit that changes something is tried twice, first with the focus left where the edit put
    // it, then after a click on another shape.
    for (const bool leaveThePanel : {false, true}) {
      SCOPED_TRACE(leaveThePanel ? "the focus left the panel" : "the focus stayed");
      c.edit();
      if (leaveThePanel) ClickShape("K|2");
      ui.messages.clear();
      ui.answers.push_back(ui::Answer::Cancel);
      // DocClose runs in each case, but its result counts only where changes are expected: there,
      // Cancel must keep the document open.
      EXPECT_FALSE(document->DocClose(false) && c.changes);
      if (!c.changes) {
        // The Cancel queued above should not have been used. It is removed so that it cannot
        // answer a question in the next case.
        ui.answers.clear();
        break;
      }
      // One question and no more, and it has to name the file.
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(ui.messages[0].text.find(example), std::string::npos) << ui.messages[0].text;
      EXPECT_TRUE(document->DocumentChanged());
      // Throws the unsaved edit away, so the second pass begins with the same document as the
      // first.
      Reopen();
    }
    if (!c.changes) {
      // The messages were cleared just before closing, so any found here came from DocClose.
      EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    }
  }
}

}  // namespace
