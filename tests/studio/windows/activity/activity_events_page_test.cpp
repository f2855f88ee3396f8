/*
 * Drives the Events page of the activity editor through its tree, grid, buttons and keys, and
 * checks what each action leaves in the widgets and in the data behind them. The fixture loads the
 * example into a process, takes working copies into an ActivityEditorState and builds the page
 * over that state, so the tests read the outcome of a click from `state.oEvents`. The process
 * document is compared with the snapshot `before` to show that edits stay in the working copy. A
 * test picks the language before open(), and sets the chooser entry, the plug-in script and the
 * message answers before the click or key that uses them, because results are checked right after
 * it.
 */
#include "activity_events_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../plugin_host_home.h"
#include "activity_page_loading.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cDispatcherCondition.h"
#include "cDispatchersConditions.h"
#include "cEvent.h"
#include "cEvents.h"
#include "cLauncherDispatcher.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frmEditDispCondition.h"
#include "qt/dialogs/dialog_look.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"

namespace {

using VireoStudio::ActivityEventsPage;

// The plug-in answer with which a new dispatcher is accepted. Its description is the text the
// tests then expect in grid column 4, so changing it here means changing the expected rows too.
const char* const kAccepted =
    "<TestPlugin><Definition><Result>1</Result><Description><![CDATA[made by the plug-in]]></Description>"
    "<ExtraProperties/></Definition><FreeDefinition><Body>new</Body></FreeDefinition></TestPlugin>";

// Hands back the catalogue entry it holds, or cancels; counts how often it was asked.
class ScriptedChooser : public VireoStudio::DispatcherChooser {
 public:
  // The count goes up before the cancel check, so a cancelled choice is counted as well. A choice
  // wraps a deep copy of the entry in a new dispatcher, so work on the returned object leaves
  // `entry` as it was for the next call.
  std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(const std::string&) override {
    ++asked;
    if (!entry) return nullptr;
    auto chosen = std::make_shared<cLauncherDispatcher>();
    chosen->SetDispatcherXML(entry.cloneNode(true));
    return chosen;
  }
  // Left empty, this makes the chooser cancel; a test that wants a dispatcher assigns it before
  // pressing New or Insert.
  xml::Node entry;
  int asked = 0;
};

// The Events page over the working copy of activity 2 of the shipped example, whose Init event
// is given a second condition, 3, described "Cond. 3" in English and "Nunca" in Spanish. Its
// condition 1 holds the example's only two dispatchers.
class EventsPage : public studio_test::PluginHostHome {
 protected:
  // The state takes its collections from the process, so the XML has to be loaded and handed to
  // the process first. The third condition goes in before the page exists, which makes it look
  // like part of the example.
  void SetUp() override {
    PluginHostHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
    dialogs::FrameDialog::SetCloseSpeed(0);
    // A fatal failure here ends SetUp and keeps the test body from running, so no test works on a
    // document that did not load.
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz")));
    process->SetBPXml(document.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
    // A deep copy: changes made to the state's language list do not touch the document that is
    // compared with `before`.
    state.oDocLanguages = document.selectSingleNode("/BPDefinition/Languages").cloneNode(true);
    AddThirdCondition();
    state.oAttributes = process->GetAttributes();
    state.oStates = process->GetStates();
    state.oSubProcesses = process->GetSubProcesses();
    state.oActivities = process->GetActivities();
    state.oBusinessProcess = process;
    // Has to name the same activity as AddThirdCondition, or the page would open on an Init event
    // without condition 3.
    state.ActivityId = 2;
    // Taken last, so that the fixture's own extra condition is part of the snapshot and does not
    // count as a change.
    before = document.xml();
  }
  void TearDown() override {
    // The page goes first, while the state and the chooser it was given and the base fixture's
    // set-up still exist. The close speed is not tied to one dialog, so the 0 from SetUp is
    // replaced here for the tests that follow.
    page.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    PluginHostHome::TearDown();
  }

  void AddThirdCondition() {
    // Reaches the event through the process and not through the state's copies, so every later
    // open() finds the condition. It needs the process XML and `state.oDocLanguages` to be in
    // place.
    const std::shared_ptr<cDispatchersConditions> init =
        process->GetActivities()->GetActivity("2")->GetEvents()->GetEvent("Init")->GetDispatchersConditions();
    auto condition = std::make_shared<cDispatcherCondition>();
    condition->Create();
    condition->SetDispatcherConditionId(3);
    condition->SetEvalCode(VireoStudio::kDefaultDispatcherConditionScript);
    // This call fills in the English text "Cond. 3" from the id set above, so it has to come after
    // SetDispatcherConditionId. The Spanish text is then set separately.
    condition->AddFirstDescription(state.oDocLanguages);
    condition->SetDescriptionInLanguage("Spanish", "Nunca");
    init->AddDispatcherCondition(condition);
  }

  // Opens the page as the editor does; `final` makes "ActividadFinal" the first attribute.
  void open(bool final = false) {
    // Starts again from the process, so a test may call open() in a loop and find each time the
    // activity without its earlier edits. The attributes are changed between TakeActivity and
    // TakeCopies, so that the copies are taken from the changed activity.
    state.TakeActivity();
    if (final) {
      // The existing attributes are removed first because AddAttribute would otherwise leave
      // "ActividadFinal" behind them.
      state.oActivity->DeleteAllAttributes();
      for (const char* id : {"ActividadFinal", "Amount"}) state.oActivity->AddAttribute(id);
    }
    state.TakeCopies();
    page = std::make_unique<ActivityEventsPage>(state);
    // The page's message boxes are expected to carry this title as their caption.
    page->setWindowTitle(kCaption);
    page->SetDispatcherChooser(chooser);
    studio_test::LoadAsTheEditor(*page, state);
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*page, name);
  }
  QTreeWidget& tree() const { return find<QTreeWidget>("TreeEvents"); }
  QTableWidget& grid() const { return find<QTableWidget>("dtDetails"); }
  QToolButton& button(const char* name) const { return find<QToolButton>(name); }

  // Searches all levels for the key kept in the item's user data: "Init" for an event, "Init/3"
  // for condition 3 below it. The item is looked up afresh on each call, so a test holds no
  // pointer across a relisting. An unknown key gives null.
  QTreeWidgetItem* node(const std::string& key) const {
    for (QTreeWidgetItemIterator at(&tree()); *at; ++at)
      if ((*at)->data(0, Qt::UserRole).toString().toStdString() == key) return *at;
    return nullptr;
  }
  // The assertion ends only this helper, not the calling test, which goes on with the old
  // selection after the failure is recorded.
  void select(const std::string& key) const {
    ASSERT_NE(node(key), nullptr) << key;
    tree().setCurrentItem(node(key));
  }
  // The keys of the event node's children.
  std::vector<std::string> childKeys(const std::string& event) const {
    // An unknown event gives the same empty list as an event without conditions.
    std::vector<std::string> keys;
    QTreeWidgetItem* parent = node(event);
    for (int i = 0; parent && i < parent->childCount(); ++i)
      keys.push_back(parent->child(i)->data(0, Qt::UserRole).toString().toStdString());
    return keys;
  }
  // Each row's texts in the columns given, joined by "/".
  std::vector<std::string> rows(const std::vector<int>& columns) const {
    std::vector<std::string> out;
    for (int row = 0; row < grid().rowCount(); ++row) {
      std::string text;
      for (int column : columns) {
        const QTableWidgetItem* item = grid().item(row, column);
        // The slash is left out only before the first column, so an empty first cell still keeps
        // its place: columns 0 and 1 with "" and "x" give "/x". A cell without an item reads "-",
        // which tells it apart from an item with empty text, as in "1/".
        text += (text.empty() && column == columns.front() ? "" : "/") +
                (item ? item->text().toStdString() : std::string("-"));
      }
      out.push_back(text);
    }
    return out;
  }
  // Gives the row of the first selected item, or -1 when nothing is selected.
  int selectedRow() const {
    const QList<QTableWidgetItem*> items = grid().selectedItems();
    return items.isEmpty() ? -1 : items.front()->row();
  }
  // Which of the six buttons are shown, and which enabled, as "NEDned": upper case shown and
  // enabled, lower case shown and disabled, "-" hidden; conditions first.
  std::string buttons() const {
    std::string out;
    const char* names[] = {"cmdNewCondition",  "cmdEditCondition",  "cmdDeleteCondition",
                           "cmdNewDispatcher", "cmdEditDispatcher", "cmdDeleteDispatcher"};
    const char letters[] = "NEDNED";
    for (int i = 0; i < 6; ++i) {
      const QToolButton& shown = button(names[i]);
      // isHidden() looks at the button's own flag, so the result does not depend on the page being
      // on screen. Adding 32 turns an ASCII capital into its small letter: "Ned---" means New
      // enabled, Edit and Delete shown but disabled, and the dispatcher buttons hidden.
      out += shown.isHidden() ? '-' : shown.isEnabled() ? letters[i] : char(letters[i] + 32);
    }
    return out;
  }

  // Reads the copies the page edits. AddThirdCondition, in contrast, goes to the process behind
  // them.
  std::shared_ptr<cDispatchersConditions> working(const std::string& event) const {
    return state.oEvents->GetEvent(event)->GetDispatchersConditions();
  }
  std::vector<int32_t> dispatcherIds(int32_t condition) const {
    std::vector<int32_t> ids;
    for (const auto& dispatcher :
         working("Init")->GetDispatcherCondition(condition)->GetDispatchers()->GetDispatchersAsCollection())
      ids.push_back(dispatcher->GetDispatcherId());
    return ids;
  }

  xml::Document document;
  std::shared_ptr<cBusinessProcess> process = std::make_shared<cBusinessProcess>();
  // Shared by the page and the tests: an operation on the page can be read back here at once,
  // without an OK or a store step.
  VireoStudio::ActivityEditorState state;
  ScriptedChooser chooser;
  std::unique_ptr<ActivityEventsPage> page;
  std::string before;
};

TEST_F(EventsPage, OpensOnTheFirstEventAndShowsTheMembersOfTheSelectedNode) {
  open();
  ASSERT_EQ(tree().topLevelItemCount(), 3);
  EXPECT_EQ(tree().currentItem(), node("Init"));
  EXPECT_EQ(childKeys("Init"), (std::vector<std::string>{"Init/1", "Init/3"}));
  EXPECT_EQ(node("Init/1")->text(0).toStdString(), "Always");
  EXPECT_EQ(node("Init/3")->text(0).toStdString(), "Cond. 3");
  EXPECT_EQ(childKeys("Due"), std::vector<std::string>{});

  EXPECT_EQ(rows({0, 1}), (std::vector<std::string>{"1/Always", "3/Cond. 3"}));
  EXPECT_FALSE(grid().item(0, 0)->icon().isNull()) << "the condition picture";
  // Columns 0 and 1 belong to the conditions and 2 to 5 to the dispatchers. An event node shows
  // the first group, a condition node the second.
  for (int column = 0; column < 6; ++column) EXPECT_EQ(grid().isColumnHidden(column), column > 1) << column;
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_EQ(buttons(), "NED---");

  select("Init/1");
  EXPECT_EQ(rows({2, 3, 4, 5}),
            (std::vector<std::string>{"Notification/VireoMailer/A claim to check/1",
                                      "Notification/VireoMailer/Your claim was received/2"}));
  // Column 5 holds the dispatcher's id and stays hidden in both views, yet its items can be read,
  // which is how rows() tells dispatchers apart.
  for (int column = 0; column < 6; ++column)
    EXPECT_EQ(grid().isColumnHidden(column), column < 2 || column == 5) << column;
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_EQ(buttons(), "---NED");

  select("Init/3");
  EXPECT_EQ(grid().rowCount(), 0);
  // With no row there is nothing to edit or delete, so only New stays enabled in the group shown.
  EXPECT_EQ(buttons(), "---Ned");
  select("Due");
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_EQ(buttons(), "Ned---");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EventsPage, TheHeadingsGroupsAndToolTipsComeFromTheLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> headings;
    std::vector<std::string> groups;
    std::string newCondition;
    std::string deleteDispatcher;
  };
  const Case cases[] = {
      {"English",
       {"Id", "Description", "Type", "Interface", "Description", ""},
       {"Conditions", "Dispatchers"},
       "New condition",
       "Delete dispatcher"},
      {"Spanish",
       {"Id", "Descripción", "Tipo", "Interfaz", "Descripción", ""},
       {"Condiciones", "Despachadores"},
       "Nueva condición",
       "Eliminar despachador"},
  };
  for (const Case& c : cases) {
    // The language has to be set before open(), since the page takes its texts while loading.
    UseLanguage(c.language, testkit::DataPath("languages"));
    open();
    std::vector<std::string> headings;
    for (int column = 0; column < grid().columnCount(); ++column)
      headings.push_back(grid().horizontalHeaderItem(column)->text().toStdString());
    EXPECT_EQ(headings, c.headings) << "the id column keeps no heading";
    // One label heads both groups and changes with the selected node, so it is read once on the
    // event and once on the condition.
    std::vector<std::string> groups{find<QLabel>("dtDetailsGroup").text().toStdString()};
    select("Init/1");
    groups.push_back(find<QLabel>("dtDetailsGroup").text().toStdString());
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(button("cmdNewCondition").toolTip().toStdString(), c.newCondition);
    EXPECT_EQ(button("cmdDeleteDispatcher").toolTip().toStdString(), c.deleteDispatcher);
  }
}

TEST_F(EventsPage, ANewConditionTakesTheNextIdOfItsEventInTheWorkingCopyOnly) {
  open();
  button("cmdNewCondition").click();

  // The ids in use are 1 and 3. The new one is 4: neither the gap at 2 is filled nor the count of
  // two used, which would give 3 again.
  EXPECT_EQ(childKeys("Init"), (std::vector<std::string>{"Init/1", "Init/3", "Init/4"}));
  EXPECT_EQ(node("Init/4")->text(0).toStdString(), "Cond. 4");
  EXPECT_EQ(rows({0, 1}), (std::vector<std::string>{"1/Always", "3/Cond. 3", "4/Cond. 4"}));
  EXPECT_EQ(selectedRow(), 2) << "the new row";
  const std::shared_ptr<cDispatcherCondition> made = working("Init")->GetDispatcherCondition(4);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetEvalCode(), "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function");
  EXPECT_EQ(made->GetDescriptionInLanguage("English"), "Cond. 4");
  // The new condition gets an entry for both document languages, but only the English one has
  // text.
  EXPECT_EQ(made->GetDescriptionInLanguage("Spanish"), "");
  EXPECT_EQ(made->GetDescription().selectNodes("Languages/Language").size(), 2u);
  EXPECT_TRUE(document.xml() == before) << "nothing reaches the process before the editor's OK";
  EXPECT_TRUE(ui.messages.empty());
}

// The question comes first; only Yes deletes the condition, and its dispatchers with it.
TEST_F(EventsPage, DeletingAConditionAsksAndTakesItsDispatchersAlong) {
  struct Case {
    ui::Answer answer;
    std::vector<std::string> rows;
    std::vector<std::string> keys;
    // Whether condition 1 is expected to survive. It also tells whether the activity still has
    // dispatchers, because no other condition holds one.
    bool dispatchers;
  };
  const Case cases[] = {
      {ui::Answer::No, {"1/Always", "3/Cond. 3"}, {"Init/1", "Init/3"}, true},
      {ui::Answer::Yes, {"3/Cond. 3"}, {"Init/3"}, false},
  };
  for (const Case& c : cases) {
    // Takes fresh working copies, so the Yes case does not depend on what the No case did. The
    // message list belongs to the fixture and is cleared by hand.
    open();
    ui.messages.clear();
    ui.answers = {c.answer};
    grid().setCurrentCell(0, 1);
    QTest::keyClick(&grid(), Qt::Key_Delete);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, state.messages.MsgConfirmDeleteCondition);
    EXPECT_EQ(ui.messages[0].caption, kCaption);
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(rows({0, 1}), c.rows);
    EXPECT_EQ(childKeys("Init"), c.keys);
    // Row 0 is selected in both cases: after No it is still condition 1, after Yes condition 3 has
    // moved up into it.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(VireoStudio::ExistDispatchers(*state.oActivity), c.dispatchers);
    EXPECT_EQ(working("Init")->ExistDispatcherCondition(1), c.dispatchers);
    EXPECT_TRUE(document.xml() == before);
  }
}

TEST_F(EventsPage, DeletingTheLastConditionLeavesNoRowSelected) {
  open();
  // This event has a single condition, so one deletion empties the grid and leaves only New
  // enabled.
  select("End");
  ui.answers = {ui::Answer::Yes};
  button("cmdDeleteCondition").click();
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_EQ(childKeys("End"), std::vector<std::string>{});
  EXPECT_EQ(buttons(), "Ned---");
}

TEST_F(EventsPage, ADispatcherFromThePlugInLandsInTheWorkingCopyOnly) {
  open();
  chooser.entry = CatalogueEntry("Mail");
  Script(kAccepted);
  select("Init/1");
  button("cmdNewDispatcher").click();

  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(rows({2, 3, 4, 5}),
            (std::vector<std::string>{"Notification/VireoMailer/A claim to check/1",
                                      "Notification/VireoMailer/Your claim was received/2",
                                      "Mail/Any/made by the plug-in/3"}));
  // The catalogue entry's dispatcher is numbered on being added: after 1 and 2 it becomes 3.
  EXPECT_EQ(dispatcherIds(1), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(document.xml() == before) << "the process keeps its two dispatchers";

  ui.answers = {ui::Answer::Yes};
  button("cmdDeleteDispatcher").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, state.messages.MsgConfirmDeleteDispatcher);
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  // The deletion hits dispatcher 1 in the first row, not the one just added, and the remaining ids
  // 2 and 3 are not renumbered.
  EXPECT_EQ(dispatcherIds(1), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(rows({5}), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(document.xml() == before);
}

TEST_F(EventsPage, ADispatcherIsEditedByThePlugInOfItsKind) {
  open();
  select("Init/1");
  // Column 4 lies in the dispatcher group, so Enter edits the dispatcher and not the condition.
  grid().setCurrentCell(0, 4);
  QTest::keyClick(&grid(), Qt::Key_Return);
  ASSERT_EQ(ui.messages.size(), 1u) << "the test catalogue has no mail plug-in";
  EXPECT_EQ(ui.messages[0].text, VireoStudio::EditorText("MsgErrorNotExistEditorDispatcher"));
  EXPECT_FALSE(PluginCreated());

  chooser.entry = CatalogueEntry("Mail");
  Script(kAccepted);
  button("cmdNewDispatcher").click();
  // Replaces the answer used for the creation, so the new description can only come from the edit.
  Script(
      "<TestPlugin><Definition><Result>1</Result><Description><![CDATA[edited by the plug-in]]></Description>"
      "<ExtraProperties/></Definition><FreeDefinition><Body>edited</Body></FreeDefinition></TestPlugin>");
  // Row 2 is the dispatcher added above. Its description cell holds a widget with a button of its
  // own, a further way into the edit; the assertion keeps a missing widget from being
  // dereferenced.
  ASSERT_NE(grid().cellWidget(2, 4), nullptr);
  grid().cellWidget(2, 4)->findChild<QToolButton*>("dtDetailsCellButton")->click();

  EXPECT_EQ(Sent().selectSingleNode("Definition/Operation").text(), "1");
  EXPECT_EQ(rows({2, 3, 4, 5}),
            (std::vector<std::string>{"Notification/VireoMailer/A claim to check/1",
                                      "Notification/VireoMailer/Your claim was received/2",
                                      "Mail/Any/edited by the plug-in/3"}));
  EXPECT_EQ(
      working("Init")->GetDispatcherCondition(1)->GetDispatchers()->GetDispatcherById(3)->GetDescription(),
      "edited by the plug-in");
  EXPECT_TRUE(document.xml() == before);
}

TEST_F(EventsPage, ACancelledChoiceAddsNoDispatcher) {
  open();
  select("Init/1");
  // `chooser.entry` was left empty, so the chooser is asked and returns null; the plug-in must
  // then not be created at all.
  button("cmdNewDispatcher").click();
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(dispatcherIds(1), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(PluginCreated());
}

// Insert, Delete and Enter run the operation of the group whose column holds the current cell.
TEST_F(EventsPage, TheGridKeysChooseTheOperationByColumnGroup) {
  open();
  // Cell (1, 0) lies in the condition columns, so Insert adds a condition.
  grid().setCurrentCell(1, 0);
  QTest::keyClick(&grid(), Qt::Key_Insert);
  EXPECT_EQ(childKeys("Init").back(), "Init/4");

  QTest::keyClick(&grid(), Qt::Key_F2);
  QTest::keyClick(&grid(), Qt::Key_A);
  EXPECT_EQ(grid().rowCount(), 3) << "other keys do nothing";
  EXPECT_TRUE(ui.messages.empty());

  select("Init/1");
  // Column 3 belongs to the dispatchers. The chooser has no entry here, so Insert asks it once and
  // adds nothing.
  grid().setCurrentCell(0, 3);
  QTest::keyClick(&grid(), Qt::Key_Insert);
  EXPECT_EQ(chooser.asked, 1) << "the dispatcher columns make a dispatcher";
  // No answer is queued for the question this raises, so the preselected No applies and both
  // dispatchers remain.
  QTest::keyClick(&grid(), Qt::Key_Delete);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, state.messages.MsgConfirmDeleteDispatcher);
  EXPECT_EQ(dispatcherIds(1), (std::vector<int32_t>{1, 2})) << "No is preselected";
}

TEST_F(EventsPage, EditingAConditionRenamesItsRowAndItsNode) {
  open();
  grid().setCurrentCell(1, 1);
  bool opened = false;
  // Set up before the key press because the dialog opens while that key is being handled. The
  // lambda writes to `opened` by reference, and the flag shows afterwards that the expected dialog
  // class really appeared.
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    opened = dynamic_cast<VireoStudio::frmEditDispCondition*>(&dialog) != nullptr;
    dialog.findChild<QTextEdit*>("rtfDescription")->setPlainText("Rarely");
    dialog.findChild<QPushButton*>("cmdOk")->click();
  });
  QTest::keyClick(&grid(), Qt::Key_Return);
  EXPECT_TRUE(opened);
  EXPECT_EQ(rows({0, 1}), (std::vector<std::string>{"1/Always", "3/Rarely"}));
  EXPECT_EQ(node("Init/3")->text(0).toStdString(), "Rarely");
  EXPECT_EQ(working("Init")->GetDispatcherCondition(3)->GetDescriptionInLanguage("English"), "Rarely");
  EXPECT_EQ(working("Init")->GetDispatcherCondition(3)->GetDescriptionInLanguage("Spanish"), "Nunca");

  bool reopened = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    reopened = true;
    dialog.findChild<QTextEdit*>("rtfDescription")->setPlainText("typed but cancelled");
    dialog.findChild<QPushButton*>("cmdCancel")->click();
  });
  // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
  // the table itself.
  const QPoint at = grid().visualItemRect(grid().item(0, 1)).center();
  QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(rows({0, 1}), (std::vector<std::string>{"1/Always", "3/Rarely"}));
  // Cancel has to drop the typed text both in the row and in the working copy.
  EXPECT_EQ(working("Init")->GetDispatcherCondition(1)->GetDescriptionInLanguage("English"), "Always");
  EXPECT_TRUE(document.xml() == before);
}

TEST_F(EventsPage, AFinalActivityShowsNoButtonButItsKeysStillWork) {
  open(true);
  for (const char* key : {"Init", "Init/1", "Due"}) {
    select(key);
    EXPECT_EQ(buttons(), "------") << key;
  }
  // The buttons are hidden for a final activity, but the keys are handled by the grid and still
  // add condition 4.
  select("Init");
  grid().setCurrentCell(0, 0);
  QTest::keyClick(&grid(), Qt::Key_Insert);
  EXPECT_EQ(childKeys("Init").back(), "Init/4");
}

TEST_F(EventsPage, AnotherLanguageRelistsTheConditionsAndKeepsTheSelection) {
  open();
  // The second row is chosen on purpose: a relisting that fell back to the first row would be
  // noticed.
  grid().setCurrentCell(1, 1);
  find<QComboBox>("cmbDispatcherConditionLanguage").setCurrentText("Spanish");

  EXPECT_EQ(tree().currentItem(), node("Init"));
  EXPECT_EQ(node("Init/3")->text(0).toStdString(), "Nunca");
  // A condition without text in the chosen language is listed blank; the English "Always" does not
  // stand in for it.
  EXPECT_EQ(node("Init/1")->text(0).toStdString(), "") << "no Spanish text";
  EXPECT_EQ(rows({0, 1}), (std::vector<std::string>{"1/", "3/Nunca"}));
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(buttons(), "NED---");
}

}  // namespace
