// The due-date and process-return dispatcher plug-ins in the running program. A due-date
// dispatcher made on its due-time page and a process-return dispatcher made through its wizard
// are in the saved file with their settings and scripts; the process-return dispatcher of a final
// activity opens in its read-only editor, and a cancelled edit leaves the document as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "com/convert.h"
#include "dispatcher_plugins_home.h"
#include "launch_store.h"
#include "testkit.h"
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
void AnswerTheNewDispatchersWindows(const char* pDescription) {
  dialogs::SetModalWindowListener([pDescription](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, pDescription);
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
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(3);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "ProcessReturn");
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(testkit::DataPath("plugins/VireoReturn/VireoReturnScript.xml")));
  EXPECT_EQ(Lf(Text(made->GetFreeDefinition(), "RobotScript/Script/EvalCode")),
            Lf(com::Trim(shipped.documentElement().selectSingleNode("Script").text())));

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

}  // namespace
