/*
 * Works the whole activity editor as a user would: it opens the example document in the program,
 * double-clicks a shape of the diagram and operates the dialog that comes up. Edit() carries the
 * cases: it prepares an answer for the next dialog, double-clicks, and runs the case's callback
 * while the editor is open. Afterwards the process, the diagram and the document's text are read
 * to tell whether Cancel left them alone or OK handed the working copy over. Cases that add an
 * extended property call Script() first, for the plug-in behind it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../plugin_host_home.h"
#include "General.h"
#include "activity_events_page.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDispatcherCondition.h"
#include "cDispatchers.h"
#include "cDispatchersConditions.h"
#include "cDocument.h"
#include "cEvent.h"
#include "cEvents.h"
#include "cLauncherDispatcher.h"
#include "dispatcher_host.h"
#include "document_diagram.h"
#include "find_control.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "open_document.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

// The text given to Script(); its description, "edited", is how a case recognises the property
// group that was added.
const char* const kEdited =
    "<TestPlugin><Definition><Result>1</Result><Description>edited</Description></Definition>"
    "<FreeDefinition><Hours>10</Hours></FreeDefinition></TestPlugin>";

// The example with its activity 4 (shape K|4) made into another kind of shape; the example's
// activity 7 (shape K|12) is a final activity already.
std::string Example(const char* pShapeKind = "Activity", const char* pType = "N") {
  // The file is read afresh on each call, so one case's changes never reach the next.
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  // Replaces the first match. Id and type are searched for together, line break and indentation
  // included, to hit the right entry; if the file's layout changes, the check fails and the text
  // stays as it was.
  const auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("<EntityId>4</EntityId>\n          <Type>Activity</Type>",
          std::string("<EntityId>4</EntityId>\n          <Type>") + pShapeKind + "</Type>");
  // The shape and the activity each carry a type of their own, so both are changed. With the
  // default arguments the same text is written back.
  replace("<ActId>4</ActId>\n          <Type>N</Type>",
          std::string("<ActId>4</ActId>\n          <Type>") + pType + "</Type>");
  return text;
}

// A copy of the example opened in the program, with the test plug-ins installed; the user
// double-clicks on its real diagram and works the editor that opens.
class ActivityEditorWindow : public studio_test::DocumentEditorHome<studio_test::PluginHostHome> {
 protected:
  void Open(const std::string& text = Example()) { OpenDocument(text); }

  diagram::FlowDiagram& Flow() { return view->diagram(); }
  // Keys name shapes, not activities: K|12 stands for activity 7 and K|11 for activity 9.
  diagram::FlowNode& Node(const char* key) { return Flow().nodes().Item(key); }

  // Double-clicks the shape and hands the editor that opens to `act`; an editor that `act`
  // leaves open is cancelled.
  void Edit(const char* key, const std::function<void(QDialog&)>& act) {
    bool shown = false;
    // Prepared before the double click, because that call does not return until the editor has
    // closed.
    studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
      shown = dialog.objectName() == "frmEditActivity";
      act(dialog);
      // An editor left open, for instance after a failed ASSERT in `act`, would keep the double
      // click from returning.
      if (dialog.isVisible()) dialog.reject();
    });
    studio_test::DoubleClickShape(*view, key);
    // Fails when no dialog came up as well as when it was another one.
    EXPECT_TRUE(shown) << key;
  }

  // Looked up anew on each call, because OK hands a working copy to the process and an activity
  // fetched earlier need not be the one it holds then.
  std::shared_ptr<cActivity> Activity(const char* id) {
    return document->GetBusinessProcess()->GetActivities()->GetActivity(id);
  }
  // The ids in the process's own order, to show that an edited activity goes back to its old place
  // and is neither moved nor doubled.
  std::vector<int32_t> ActivityOrder() {
    std::vector<int32_t> ids;
    for (const auto& activity : document->GetBusinessProcess()->GetActivities()->GetActivitiesAsCollection())
      ids.push_back(activity->GetActId());
    return ids;
  }
};

template <class Control>
Control& Find(const QDialog& dialog, const char* name) {
  return testkit::FindControl<Control>(dialog, name);
}

// Hands back the catalogue entry it was given, as the dispatcher selector would after a choice.
class ChosenDispatcher : public VireoStudio::DispatcherChooser {
 public:
  explicit ChosenDispatcher(xml::Node pEntry) : entry_(std::move(pEntry)) {}
  std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(const std::string&) override {
    auto chosen = std::make_shared<cLauncherDispatcher>();
    // The entry is cloned because one chooser serves several edits, and each dispatcher needs a
    // node of its own.
    chosen->SetDispatcherXML(entry_.cloneNode(true));
    return chosen;
  }

 private:
  xml::Node entry_;
};

// Selects the events tree's node keyed `key`.
void SelectEventNode(const QDialog& dialog, const QString& key) {
  auto& tree = testkit::FindControl<QTreeWidget>(dialog, "TreeEvents");
  // The keys are kept as item data. "Init" is an event and "Init/2" the condition 2 below it. When
  // no key matches, the failure is recorded and the selection stays as it was.
  for (QTreeWidgetItemIterator at(&tree); *at; ++at)
    if ((*at)->data(0, Qt::UserRole).toString() == key) return tree.setCurrentItem(*at);
  ADD_FAILURE() << "no node " << key.toStdString();
}

// The keys of the tabs the editor shows, in tab order.
std::vector<std::string> ShownTabs(const QDialog& dialog) {
  auto& tabs = Find<QTabWidget>(dialog, "ssTabProperties");
  std::vector<std::string> keys;
  // Tabs the editor hides still count and keep their index, so they are skipped here. The key
  // comes from the tab's data and not its caption, which depends on the language.
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabVisible(i)) keys.push_back(tabs.tabBar()->tabData(i).toString().toStdString());
  return keys;
}

TEST_F(ActivityEditorWindow, EachKindOfShapeShowsTheTabsAndOptionsItAllows) {
  struct Case {
    const char* name;
    std::string document;
    const char* shape;
    const char* caption;
    std::vector<std::string> tabs;
    bool executionEnabled;
    bool manualShown;
    bool priorityShown;
  };
  const std::vector<std::string> all = {"General", "Instance",   "PreStates", "Attributes",        "Due",
                                        "Events",  "Simulation", "DeepView",  "ExtendedProperties"};
  // The initial activity and the external process are made from activity 4, while the final one is
  // the example's own. The three flags stand for execution options enabled, manual option shown
  // and priority shown.
  const std::vector<Case> cases = {
      {"activity", Example(), "K|2", " Activity Properties", all, true, true, true},
      {"initial",
       Example("Initial_Activity", "I"),
       "K|4",
       " Initial Activity Properties",
       {"General", "Attributes", "Simulation", "ExtendedProperties"},
       false,
       true,
       true},
      {"final", Example(), "K|12", " Activity Properties", {"General", "Events"}, true, false, true},
      {"external process", Example("External_Process", "R"), "K|4", " External Process Properties", all, true,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.document);
    const std::string before = document->GetDocumentAsXML();
    Edit(c.shape, [&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
      EXPECT_EQ(ShownTabs(dialog), c.tabs);
      for (const char* option : {"optExecution0", "optExecution1"})
        EXPECT_EQ(Find<QRadioButton>(dialog, option).isEnabled(), c.executionEnabled) << option;
      // isHidden() tells whether the control itself was hidden; isVisible() would also be false
      // for a control on a tab that is not in front.
      EXPECT_EQ(!Find<QRadioButton>(dialog, "optExecution0").isHidden(), c.manualShown);
      EXPECT_FALSE(Find<QRadioButton>(dialog, "optExecution1").isHidden());
      EXPECT_EQ(!Find<QComboBox>(dialog, "cmbPrioridad").isHidden(), c.priorityShown);
      EXPECT_EQ(!Find<QWidget>(dialog, "lblPrioridad").isHidden(), c.priorityShown);
      Find<QPushButton>(dialog, "cmdCancel").click();
    });
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two whole documents.
    EXPECT_TRUE(document->GetDocumentAsXML() == before) << "Cancel changes nothing";
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(ActivityEditorWindow, TheStoredPriorityChoosesItsEntryAndOkWritesTheEntrysData) {
  struct Case {
    const char* stored;
    int shown;
  };
  Open();
  // The priorities 1 to 5 choose the entry one lower, so "5" gives index 4. Anything else, such as
  // "0", "6", an empty text or "x", falls back to index 2, Medium.
  for (const Case& c :
       {Case{"3", 2}, Case{"5", 4}, Case{"1", 0}, Case{"0", 2}, Case{"6", 2}, Case{"", 2}, Case{"x", 2}}) {
    SCOPED_TRACE(c.stored);
    // Written straight into the process's activity, where the next editor to open picks it up.
    Activity("2")->GetXMLNode().selectSingleNode("Priority").setText(c.stored);
    Edit("K|2", [&](QDialog& dialog) {
      const auto& priority = Find<QComboBox>(dialog, "cmbPrioridad");
      ASSERT_EQ(priority.count(), 5);
      EXPECT_EQ(priority.currentIndex(), c.shown);
      EXPECT_EQ(priority.itemText(2), "Medium");
      Find<QPushButton>(dialog, "cmdCancel").click();
    });
    // Even a value the list has no entry for, such as "x", is kept, although the editor showed
    // Medium for it.
    EXPECT_EQ(Activity("2")->GetPriority(), c.stored) << "Cancel writes nothing";
  }
  Edit("K|2", [](QDialog& dialog) {
    // OK writes the entry's data, not its index: index 4 becomes "5".
    Find<QComboBox>(dialog, "cmbPrioridad").setCurrentIndex(4);
    Find<QPushButton>(dialog, "cmdOk").click();
  });
  EXPECT_EQ(Activity("2")->GetPriority(), "5");
}

// What the user adds while the editor is open lives in its working copy: Cancel drops it, OK
// hands it to the process in one step and the diagram follows.
TEST_F(ActivityEditorWindow, CancelDropsTheEditsAndOkHandsThemOverWithTheDiagram) {
  Open();
  Script(kEdited);
  const std::string before = document->GetDocumentAsXML();
  // Kept to show further down that the colour really changed with OK.
  const int32_t fill = Node("K|2").FillColor();
  const auto addExtendedProperty = [](QDialog& dialog) {
    // The selector is a second dialog opened by the click below, so its answer has to be prepared
    // before the click.
    studio_test::AnswerNext<QDialog>([](QDialog& selector) {
      EXPECT_EQ(selector.objectName(), "frmExtPropSelector");
      Find<QPushButton>(selector, "cmdOk").click();
    });
    Find<QPushButton>(dialog, "cmdNewExtProp").click();
  };
  const auto edit = [&](QDialog& dialog) {
    addExtendedProperty(dialog);
    Find<QTextEdit>(dialog, "rtfDescription").setPlainText("Check the claim twice");
    Find<QRadioButton>(dialog, "optExecution1").setChecked(true);
  };
  Edit("K|2", [&](QDialog& dialog) {
    edit(dialog);
    // Shows that the property was really added before Cancel; otherwise the unchanged document
    // would prove nothing.
    EXPECT_TRUE(PluginCreated());
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_NE(Node("K|2").Text(), "Check the claim twice");

  Edit("K|2", [&](QDialog& dialog) {
    edit(dialog);
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(ActivityOrder(), (std::vector<int32_t>{2, 4, 7, 9, 10, 11}));
  const auto groups = Activity("2")->GetExtendedPropertiesAsCollection();
  // The example has one group and OK adds one. A third would mean that the cancelled edit had left
  // something behind.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1]->GetDescription(), "edited");
  EXPECT_EQ(Activity("2")->GetExecutionType(), "A");
  EXPECT_EQ(Node("K|2").Text(), "Check the claim twice");
  EXPECT_EQ(Node("K|2").FillColor(), 0xFFFF00);
  EXPECT_NE(fill, 0xFFFF00);
  EXPECT_FALSE(Node("K|2").Transparent());
  EXPECT_TRUE(logger.calls.empty());
}

// A condition with a dispatcher and an extended property, all added in one edit, live in the
// working copy: Cancel leaves the document as it was, OK hands all three over.
TEST_F(ActivityEditorWindow, ConditionsDispatchersAndExtendedPropertiesWaitForOk) {
  Open();
  Script(kEdited);
  ChosenDispatcher chooser(CatalogueEntry("Mail"));
  const std::string before = document->GetDocumentAsXML();
  const auto edit = [&](QDialog& dialog) {
    // Each editor has its own events page, so the chooser is set again in every edit.
    auto* events = dialog.findChild<VireoStudio::ActivityEventsPage*>("pageEvents");
    ASSERT_NE(events, nullptr);
    events->SetDispatcherChooser(chooser);
    // A new condition goes under the selected event. Init already has condition 1, so the new one
    // is 2 and has to be selected before a dispatcher can be added to it.
    SelectEventNode(dialog, "Init");
    Find<QToolButton>(dialog, "cmdNewCondition").click();
    SelectEventNode(dialog, "Init/2");
    Find<QToolButton>(dialog, "cmdNewDispatcher").click();
    // The extended property has a real selector dialog to answer; for the dispatcher the chooser
    // set above stands in.
    studio_test::AnswerNext<QDialog>([](QDialog& selector) { Find<QPushButton>(selector, "cmdOk").click(); });
    Find<QPushButton>(dialog, "cmdNewExtProp").click();
  };
  Edit("K|2", [&](QDialog& dialog) {
    edit(dialog);
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);

  Edit("K|2", [&](QDialog& dialog) {
    edit(dialog);
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  const auto conditions = Activity("2")->GetEvents()->GetEvent("Init")->GetDispatchersConditions();
  // Stops the case when the condition is missing, before anything is read from it.
  ASSERT_TRUE(conditions->ExistDispatcherCondition(2));
  const auto made = conditions->GetDispatcherCondition(2);
  // One dispatcher, and two property groups below, although the same steps ran twice: the first
  // run ended in Cancel.
  EXPECT_EQ(made->GetDispatchers()->GetDispatchersAsCollection().size(), 1u);
  EXPECT_EQ(Activity("2")->GetExtendedPropertiesAsCollection().size(), 2u);
  EXPECT_EQ(ActivityOrder(), (std::vector<int32_t>{2, 4, 7, 9, 10, 11}));
  EXPECT_TRUE(logger.calls.empty());
}

// A save step that fails leaves the process and the diagram as they were: the editor reports
// the error and closes as cancelled.
TEST_F(ActivityEditorWindow, AFailingSaveStepAppliesNothing) {
  Open();
  Script(kEdited);
  const std::string before = document->GetDocumentAsXML();
  const std::string text = Node("K|2").Text();
  Edit("K|2", [&](QDialog& dialog) {
    // Several valid edits are made first, so there is something that could slip through when the
    // save fails.
    studio_test::AnswerNext<QDialog>([](QDialog& selector) { Find<QPushButton>(selector, "cmdOk").click(); });
    Find<QPushButton>(dialog, "cmdNewExtProp").click();
    Find<QTextEdit>(dialog, "rtfDescription").setPlainText("Never shown");
    Find<QRadioButton>(dialog, "optExecution1").setChecked(true);
    // A priority list without a selection has no priority to write.
    Find<QComboBox>(dialog, "cmbPrioridad").setCurrentIndex(-1);
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
    // The editor counts as cancelled although OK was pressed. The cast throws if the dialog is of
    // another class.
    EXPECT_TRUE(dynamic_cast<dialogs::FrameDialog&>(dialog).Cancelado());
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(Node("K|2").Text(), text);
  ASSERT_FALSE(logger.calls.empty());
  for (const studio_test::LogCall& call : logger.calls) {
    // The source ends with the outermost method the error passed through, here the handler of OK.
    EXPECT_TRUE(testkit::EndsWith(call.source, " frmEditActivity.cmdOk_Click() ")) << call.source;
    EXPECT_EQ(call.number, 13);
  }
  // However many calls the log holds, the user sees a single message.
  ASSERT_EQ(ui.messages.size(), 1u) << "the error is shown";
}

TEST_F(ActivityEditorWindow, WithoutALanguageFileThePriorityListAndMessagesKeepTheirDesignTexts) {
  // Set before the document and the editor are opened, so that the missing file is what they meet.
  UseLanguage("Missing", home.path());
  Open();
  Edit("K|2", [](QDialog& dialog) {
    const auto& priority = Find<QComboBox>(dialog, "cmbPrioridad");
    std::vector<std::string> texts;
    for (int i = 0; i < priority.count(); ++i) {
      texts.push_back(priority.itemText(i).toStdString());
      // The data run from 1 to 5 without a language file too, so the stored priority 2 is found at
      // index 1 and index 3 is written as "4".
      EXPECT_EQ(priority.itemData(i).toInt(), i + 1);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"MuyAlta", "Alta", "Media", "Baja", "MuyBaja"}));
    EXPECT_EQ(priority.currentIndex(), 1) << "the activity's priority 2";
    EXPECT_EQ(dialog.windowTitle(), " Activity Properties");
    EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabProperties").tabText(7), "Deep View");
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdOk").text(), "&Ok");
    Find<QComboBox>(dialog, "cmbPrioridad").setCurrentIndex(3);
    Find<QPushButton>(dialog, "cmdOk").click();
  });
  EXPECT_EQ(Activity("2")->GetPriority(), "4");
}

TEST_F(ActivityEditorWindow, TheGeneralTabShowsTheIdAndTheShapesDescriptionInTheLanguagesTexts) {
  Open();
  Edit("K|2", [](QDialog& dialog) {
    EXPECT_EQ(Find<QLabel>(dialog, "lblPrioridad").text(), "Priority");
    EXPECT_EQ(Find<QRadioButton>(dialog, "optExecution1").text(), "Automatic");
    EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabProperties").tabText(1), "Instance Description");
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdDeleteExtProp").toolTip(), "Delete extended property");
    EXPECT_EQ(Find<QTableWidget>(dialog, "dtExtendedProperties").horizontalHeaderItem(1)->text(),
              "Interface");
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtId").text(), "2");
    EXPECT_TRUE(Find<QLineEdit>(dialog, "txtId").isReadOnly());
    // The description's language is separate from the program's: Spanish is chosen here while the
    // captions are English.
    EXPECT_EQ(Find<QComboBox>(dialog, "cmbDescriptionLanguages").currentText(), "Spanish");
    EXPECT_FALSE(Find<QTextEdit>(dialog, "rtfDescription").toPlainText().isEmpty());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optExecution0").isChecked()) << "activity 2 is manual";
    EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabProperties").currentIndex(), 0);
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
}

// The example's shape K|11 ("Bill") stands for the activity 9: its editor opens on it with every
// load step done, and can be cancelled.
TEST_F(ActivityEditorWindow, TheExamplesBillOpensItsActivityWithoutAnError) {
  Open();
  const std::string before = document->GetDocumentAsXML();
  Edit("K|11", [](QDialog& dialog) {
    EXPECT_EQ(Find<QComboBox>(dialog, "cmbPrioridad").count(), 5);
    EXPECT_EQ(Find<QComboBox>(dialog, "cmbPrioridad").currentIndex(), 2);
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdOk").text(), "&Ok");
    // The id shown is the activity's, 9, not the number in the shape's key.
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtId").text(), "9");
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  // The text after << is evaluated on failure alone, when the log has an entry, so front() is
  // never called on an empty one.
  EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
  EXPECT_TRUE(ui.messages.empty());
}

// The due page refuses an OK with a due time and no work day: the editor stays open on that
// page and nothing reaches the process. A due time of 0 lets the activity go without work days.
TEST_F(ActivityEditorWindow, TheDueChecksRefuseOkOnTheirTabAndDueZeroDropsTheWorkDays) {
  std::string text = Example();
  const size_t from = text.find("<WorkDays>");
  // When the opening tag is missing, `from` is npos and this search finds nothing either, so the
  // one check below covers both.
  const size_t to = text.find("</WorkDays>", from);
  ASSERT_NE(to, std::string::npos);
  // Everything from the opening tag up to the closing one gives way to a bare opening tag, which
  // leaves an empty WorkDays element.
  text.replace(from, to - from, "<WorkDays>");
  Open(text);
  const std::string before = document->GetDocumentAsXML();
  Edit("K|2", [&](QDialog& dialog) {
    auto& due = Find<QLineEdit>(dialog, "txtTime");
    due.setText("5");
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_TRUE(dialog.isVisible());
    // The refusal also brings the due page to the front, although the editor opened on the first
    // tab.
    EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabProperties").currentWidget()->objectName(), "pageDue");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "An activity with a due time must have at least one work day.");
    EXPECT_TRUE(document->GetDocumentAsXML() == before);
    // The refused OK left the editor open, so it has to be closed here.
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);

  // Opens the unchanged example again, whose activity 2 has two work days to lose.
  Open();
  ASSERT_EQ(Activity("2")->GetWorkDaysAsCollection().size(), 2u);
  Edit("K|2", [](QDialog& dialog) {
    Find<QLineEdit>(dialog, "txtTime").setText("0");
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(Activity("2")->GetDueTime(), 0);
  EXPECT_TRUE(Activity("2")->GetWorkDaysAsCollection().empty());
}

// Every drop-down list of the editor opens at its box: right under it or over it, its left edge
// at the box's. The list of priorities is left open for a look under a virtual display.
TEST_F(ActivityEditorWindow, EveryDropDownListOpensAtItsBox) {
  Open();
  Edit("K|2", [](QDialog& dialog) {
    auto& tabs = Find<QTabWidget>(dialog, "ssTabProperties");
    int lists = 0;
    for (int tab = 0; tab < tabs.count(); ++tab) {
      if (!tabs.isTabVisible(tab)) continue;
      // The controls of a tab that is not in front are not visible and would all be skipped below.
      tabs.setCurrentIndex(tab);
      for (QComboBox* combo : tabs.widget(tab)->findChildren<QComboBox*>()) {
        // A list without entries does not open, and a hidden or disabled box cannot be opened by a
        // user.
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0) continue;
        SCOPED_TRACE(combo->objectName().toStdString());
        ++lists;
        combo->showPopup();
        QApplication::processEvents();
        // The view sits inside a window of its own, and it is that window's place on the screen
        // that counts.
        QWidget* popup = combo->view()->window();
        ASSERT_TRUE(popup->isVisible());
        // Brought to screen coordinates, in which the pop-up's geometry is given too.
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect list = popup->geometry();
        EXPECT_LE(std::abs(list.left() - box.left()), 4) << "box at " << box.x() << " list at " << list.x();
        // The list may overlap the box, start at its lower edge or end at its upper edge, with
        // four pixels allowed for frames. A box from 100 to 120 accepts a list that starts at 124.
        EXPECT_TRUE(list.intersects(box.adjusted(0, -4, 0, 4)) || std::abs(list.top() - box.bottom()) <= 4 ||
                    std::abs(list.bottom() - box.top()) <= 4)
            << "box at " << box.y() << "-" << box.bottom() << ", list at " << list.y() << "-"
            << list.bottom();
        // Taken before hidePopup(), while the list is still on the screen.
        if (combo->objectName() == "cmbPrioridad") studio_test::ShotIfAsked("i62a-activity-editor-open-list");
        combo->hidePopup();
      }
    }
    // Without a least number the case would pass even if every box had been skipped.
    EXPECT_GE(lists, 4);
  });
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the General tab of the example's
// first activity, shown for eight seconds.
TEST_F(ActivityEditorWindow, DISABLED_ShowsTheGeneralTabForAWhile) {
  Open();
  Edit("K|2", [](QDialog& dialog) {
    // Tied to the dialog, so the timer does nothing if the dialog is gone before the eight seconds
    // are over.
    QTimer::singleShot(8000, &dialog, &QDialog::reject);
    // Edit() rejects the dialog as soon as this callback returns, so a loop of its own keeps it
    // open until it finishes, by the timer or by hand.
    QEventLoop wait;
    QObject::connect(&dialog, &QDialog::finished, &wait, &QEventLoop::quit);
    wait.exec();
  });
}

}  // namespace
