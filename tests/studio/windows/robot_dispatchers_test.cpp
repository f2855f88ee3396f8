// The robot-script and robot-function dispatcher plug-ins in the running program, connected to the
// test repository server. A robot script written in its editor and a robot function composed from
// two functions of the repository's library, picked in the function library's picker, are in the
// saved file; editing them again shows what was stored.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "dispatcher_plugins_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using dispatchertest::ChooseDispatcher;
using dispatchertest::Click;
using dispatchertest::DispatcherPluginsInTheProgram;
using dispatchertest::Find;
using dispatchertest::Lf;

constexpr const char* kRobotScript = "Dim strCustomer\nstrCustomer = RevuVeziz(\"OrderNo\") & \" <ok>\"";

// The windows of a new robot-script dispatcher: the catalogue's choice, then the editor, where the
// script is typed and OK pressed.
void AnswerTheNewRobotScriptWindows() {
  dialogs::SetModalWindowListener([](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Robot Script");
    if (name != "frmMain") return;
    QTimer::singleShot(0, &window, [editor = &window] {
      Find<QTextEdit>(*editor, "rtfScript").setPlainText(kRobotScript);
      Click(*editor, "cmdOk");
    });
  });
}

TEST_F(DispatcherPluginsInTheProgram, ARobotScriptWrittenInItsEditorIsInTheFileAndShownAgain) {
  Open();
  AnswerTheNewRobotScriptWindows();
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(2);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "RobotScript");
  const xml::Node script = made->GetFreeDefinition().selectSingleNode("RobotScript/Script");
  ASSERT_TRUE(script);
  EXPECT_EQ(Lf(script.selectSingleNode("EvalCode").text()), kRobotScript);
  EXPECT_EQ(script.selectSingleNode("Language").text(), "VBScript");

  ASSERT_TRUE(
      studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  std::string shown;
  EditDispatcher(
      [&](QDialog& editor) {
        shown = Find<QTextEdit>(editor, "rtfScript").toPlainText().toStdString();
        Click(editor, "cmdCancel");
      },
      "cmdOk", 1);
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(Lf(shown), kRobotScript);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
