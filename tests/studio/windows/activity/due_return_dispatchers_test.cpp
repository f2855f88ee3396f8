// The due-date and process-return dispatcher plug-ins in the running program. A due-date
// dispatcher made on its due-time page and a process-return dispatcher made through its wizard
// are in the saved file with their settings and scripts; the process-return dispatcher of a final
// activity opens in its read-only editor, and a cancelled edit leaves the document as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "com/convert.h"
#include "dispatcher_plugins_home.h"
#include "launch_store.h"
#include "testkit.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

namespace {

using dispatchertest::ChooseDispatcher;
using dispatchertest::Click;
using dispatchertest::DispatcherPluginsInTheProgram;
using dispatchertest::Find;
using dispatchertest::Lf;

// Chooses `pText` in the list `pName` of `pWindow`.
void Choose(QWidget& pWindow, const char* pName, const char* pText) {
  auto& list = Find<QComboBox>(pWindow, pName);
  const int index = list.findText(pText);
  ASSERT_GE(index, 0) << pName << " has no " << pText;
  list.setCurrentIndex(index);
}

// The windows of a new dispatcher of the catalogue entry `pDescription`, answered as an analyst
// does: on the due-time page the attribute OrderNo and a fixed unit of days; in the process-return
// wizard Next and Finish on the template's script. Each page is answered from its own event loop.
// `pOffered`, when given, receives how many entries the selector listed.
void AnswerTheNewDispatchersWindows(const char* pDescription, int* pOffered = nullptr) {
  dialogs::SetModalWindowListener([pDescription, pOffered](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") {
      ASSERT_TRUE(dispatchertest::WaitFor([&] { return Find<QPushButton>(window, "cmdOk").isEnabled(); }));
      if (pOffered) *pOffered = Find<QTableWidget>(window, "dtDispatchers").rowCount();
      return ChooseDispatcher(window, pDescription);
    }
    QTimer::singleShot(0, &window, [page = &window, name] {
      if (name == "frmTimeData") {
        Choose(*page, "cmbAttributes", "OrderNo");
        Find<QRadioButton>(*page, "optUnitTime0").click();
        Choose(*page, "cmbUnitTime", "Day(s)");
        Click(*page, "btnFinish");
      }
      if (name == "frmWzdWelcome") Click(*page, "cmdNext");
      if (name == "frmWzdSummary") Click(*page, "cmdFinish");
    });
  });
}

// The script of the process-return template, as the wizard ends with it.
std::string ShippedReturnScript() {
  xml::Document shipped;
  EXPECT_TRUE(shipped.load(testkit::DataPath("plugins/VireoReturn/VireoReturnScript.xml")));
  return Lf(com::Trim(shipped.documentElement().selectSingleNode("Script").text()));
}

std::string Text(const xml::Node& pDefinition, const char* pPath);

// A process-return dispatcher as the wizard makes it: the template's script.
void ExpectTheWizardsReturnDispatcher(const std::shared_ptr<cDispatcher>& pMade) {
  ASSERT_NE(pMade, nullptr);
  EXPECT_EQ(pMade->GetType(), "ProcessReturn");
  EXPECT_EQ(Lf(Text(pMade->GetFreeDefinition(), "RobotScript/Script/EvalCode")), ShippedReturnScript());
}

std::string Text(const xml::Node& pDefinition, const char* pPath) {
  const xml::Node node = pDefinition.selectSingleNode(pPath);
  return node ? node.text() : "<missing " + std::string(pPath) + ">";
}

TEST_F(DispatcherPluginsInTheProgram,
       DueDateAndProcessReturnDispatchersAreInTheFileAndAFinalActivitysIsReadOnly) {
  Open("plugins/final.wfz");
  ASSERT_TRUE(launchtest::UseDeploymentKey(home.file("BPSettings.xml"), home.file("deployment.key")));
  AnswerTheNewDispatchersWindows("Due Date");
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> due = StoredDispatcher(2);
  ASSERT_NE(due, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(due->GetType(), "DueDate");
  const xml::Node dueDefinition = due->GetFreeDefinition();
  EXPECT_EQ(Text(dueDefinition, "RobotScript/ExtraData/AttributeValue"), "OrderNo");
  EXPECT_EQ(Text(dueDefinition, "RobotScript/ExtraData/UnitTimeIsFixed"), "1");
  EXPECT_EQ(Text(dueDefinition, "RobotScript/ExtraData/UnitTimeValue"), "2");
  EXPECT_EQ(Text(dueDefinition, "RobotScript/ExtraData/UnitTimeAttribute"), "");
  const std::string dueScript = Text(dueDefinition, "RobotScript/Script/EvalCode");
  EXPECT_NE(dueScript.find("AttributeGetValue(TrxId,\"OrderNo\")"), std::string::npos) << dueScript;
  EXPECT_EQ(dueScript.find("||Replace"), std::string::npos) << dueScript;

  AnswerTheNewDispatchersWindows("Process Return");
  AddDispatcherSaveAndReopen();
  ExpectTheWizardsReturnDispatcher(StoredDispatcher(3));

  // The final activity's dispatcher: only Cancel ends its editor, whose script cannot be typed in.
  SettleTheActivity("K|2");
  const std::string before = document->GetDocumentAsXML();
  bool readOnly = false;
  EditDispatcher(
      [&](QDialog& editor) {
        readOnly = !Find<QTextEdit>(editor, "rtfScript").isEnabled() &&
                   Find<QWidget>(editor, "cmdOk").isHidden() &&
                   Find<QWidget>(editor, "cmbScriptLanguage").isHidden() &&
                   Find<QWidget>(editor, "rtfDescription").isHidden();
        EXPECT_EQ(Lf(Find<QTextEdit>(editor, "rtfScript").toPlainText().toStdString()),
                  "Dim blnReturned\nblnReturned = True");
        Click(editor, "cmdCancel");
      },
      "cmdOk", 0, "K|2", "End/1");
  dialogs::SetModalWindowListener({});
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

// The final activity's End event offers the new-dispatcher command; the selector lists only the
// catalogue's entries for final activities; the process-return wizard makes the dispatcher, which
// is in the file after a save and a reopen, opens in its read-only editor, and goes with Delete.
TEST_F(DispatcherPluginsInTheProgram, AFinalActivitysProcessReturnDispatcherIsAddedEditedAndDeleted) {
  Open("plugins/final.wfz");
  int offered = -1;
  AnswerTheNewDispatchersWindows("Process Return", &offered);
  bool conditionsOnEnd = false, newOnCondition = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& activity) {
    SelectEventNode(activity, "End");
    conditionsOnEnd = !Find<QWidget>(activity, "cmdNewCondition").isHidden();
    SelectEventNode(activity, "End/1");
    auto& add = Find<QAbstractButton>(activity, "cmdNewDispatcher");
    newOnCondition = !add.isHidden() && add.isEnabled();
    add.click();
    EXPECT_EQ(Find<QTableWidget>(activity, "dtDetails").rowCount(), 2);
    Click(activity, "cmdOk");
    if (activity.isVisible()) activity.reject();
  });
  studio_test::DoubleClickShape(*view, "K|2");
  dialogs::SetModalWindowListener({});
  EXPECT_TRUE(conditionsOnEnd);
  EXPECT_TRUE(newOnCondition);
  EXPECT_EQ(offered, 1) << "only the entry for final activities";
  ASSERT_TRUE(document->DocSave());
  Reopen();
  ExpectTheWizardsReturnDispatcher(StoredDispatcher(2, "42", "End"));

  // Editing it opens the final activity's read-only editor, which only Cancel ends.
  SettleTheActivity("K|2");
  const std::string before = document->GetDocumentAsXML();
  bool readOnly = false;
  EditDispatcher(
      [&](QDialog& editor) {
        readOnly =
            !Find<QTextEdit>(editor, "rtfScript").isEnabled() && Find<QWidget>(editor, "cmdOk").isHidden();
        EXPECT_EQ(Lf(Find<QTextEdit>(editor, "rtfScript").toPlainText().toStdString()),
                  ShippedReturnScript());
        Click(editor, "cmdCancel");
      },
      "cmdOk", 1, "K|2", "End/1");
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);

  // Delete, confirmed: the new dispatcher goes, the stored one stays.
  ui.answers.push_back(ui::Answer::Yes);
  bool deleteOffered = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& activity) {
    SelectEventNode(activity, "End/1");
    Find<QTableWidget>(activity, "dtDetails").setCurrentCell(1, 4);
    auto& remove = Find<QAbstractButton>(activity, "cmdDeleteDispatcher");
    deleteOffered = !remove.isHidden() && remove.isEnabled();
    remove.click();
    EXPECT_EQ(Find<QTableWidget>(activity, "dtDetails").rowCount(), 1);
    Click(activity, "cmdOk");
    if (activity.isVisible()) activity.reject();
  });
  studio_test::DoubleClickShape(*view, "K|2");
  EXPECT_TRUE(deleteOffered);
  ASSERT_TRUE(document->DocSave());
  Reopen();
  EXPECT_EQ(StoredDispatcher(2, "42", "End"), nullptr);
  ASSERT_NE(StoredDispatcher(1, "42", "End"), nullptr);
  EXPECT_EQ(StoredDispatcher(1, "42", "End")->GetType(), "ProcessReturn");
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
