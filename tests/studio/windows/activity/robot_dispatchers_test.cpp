// The robot-script and robot-function dispatcher plug-ins in the running program, connected to the
// test repository server. A robot script written in its editor and a robot function composed from
// two functions of the repository's library, picked in the function library's picker, are in the
// saved file; editing them again shows what was stored, and cancelling leaves the document as it
// was.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dispatcher_plugins_home.h"
#include "picker_steps.h"
#include "repository_store.h"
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

// Once the picker has loaded, reads the ids its chosen grid shows, then cancels it.
void ReadChosenOnceLoaded(QWidget& pPicker, std::vector<std::string>& pShown) {
  if (!pPicker.isEnabled())
    return QTimer::singleShot(50, &pPicker,
                              [picker = &pPicker, &pShown] { ReadChosenOnceLoaded(*picker, pShown); });
  const auto& grid = Find<QTableWidget>(pPicker, "dtFunctionsSelected");
  for (int row = 0; row < grid.rowCount(); ++row) pShown.push_back(grid.item(row, 0)->text().toStdString());
  Click(pPicker, "cmdCancel");
}

// The windows of a new robot-function dispatcher: the catalogue's choice; in the editor
// "Functions >>", where the picker, once it has loaded the library, gets the functions 12 and 14
// and OK; then OK in the editor.
void AnswerTheNewRobotFunctionWindows() {
  dialogs::SetModalWindowListener([](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Robot Function");
    if (name != "frmMain") return;
    QTimer::singleShot(0, &window, [shown = &window] {
      if (shown->findChild<QTableWidget*>("dtFunctions") == nullptr) {
        Click(*shown, "cmdFunctions");
        return Click(*shown, "cmdOk");
      }
      pickertest::PickOnceLoaded(*shown, {"12", "14"});
    });
  });
}

std::vector<std::string> FunctionIds(const xml::Node& pDefinition) {
  std::vector<std::string> ids;
  for (const xml::Node& id : pDefinition.selectNodes("RobotScript/Functions/Function/Properties/Id"))
    ids.push_back(id.text());
  return ids;
}

TEST_F(DispatcherPluginsInTheProgram, ARobotFunctionComposedInThePickerIsInTheFile) {
  server.Edit([](repotest::RepositoryStore& store) {
    store.functions = {{11, "Send mail", "T1", "", "1.0", "Mail", ""},
                       {12, "Sum of lines", "T1", "", "2.0", "Finance", ""},
                       {14, "Tax and duty", "T1", "", "2.0", "Finance", ""}};
  });
  Open();
  AnswerTheNewRobotFunctionWindows();
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(2);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "RobotFunction");
  EXPECT_EQ(FunctionIds(made->GetFreeDefinition()), (std::vector<std::string>{"12", "14"}));

  // Editing it: the picker opened by "Functions >>" shows the two as chosen; both are cancelled.
  ASSERT_TRUE(
      studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  std::vector<std::string> chosenShown;
  dialogs::SetModalWindowListener([&](QWidget& window) {
    if (window.findChild<QTableWidget*>("dtFunctionsSelected") == nullptr) return;
    QTimer::singleShot(0, &window,
                       [&chosenShown, picker = &window] { ReadChosenOnceLoaded(*picker, chosenShown); });
  });
  EditDispatcher(
      [](QDialog& editor) {
        Click(editor, "cmdFunctions");
        Click(editor, "cmdCancel");
      },
      "cmdOk", 1);
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(chosenShown, (std::vector<std::string>{"12", "14"}));
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
