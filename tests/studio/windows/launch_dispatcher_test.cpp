// An external-process dispatcher edited in the running program: the activity editor's events
// tab opens the external-process plug-in's script editor on the stored dispatcher while the
// program is connected to the test repository server; the edit reaches the saved file, and a
// cancelled edit leaves the document as it was.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <string>

#include "../repository_session.h"
#include "../studio_home.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDispatcher.h"
#include "cDispatcherCondition.h"
#include "cDispatchers.h"
#include "cDispatchersConditions.h"
#include "cEvent.h"
#include "cEvents.h"
#include "document_diagram.h"
#include "find_control.h"
#include "open_document.h"
#include "qt_app.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace {

constexpr const char* kStoredScript = "Dim strAnswer\nstrAnswer = \"Ship < now & \" & Chr(34)";
constexpr const char* kNewScript = "Dim strOrder\nstrOrder = \"A-1 <b/> ]]> done\"";

// The text with its line ends made LF, as a file read back holds them.
std::string Lf(std::string text) {
  std::erase(text, '\r');
  return text;
}

template <class Control>
Control& Find(const QWidget& window, const char* name) {
  return testkit::FindControl<Control>(window, name);
}

class LaunchDispatcherInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void Open() {
    OpenDocument(testkit::ReadAll(testkit::Fixture("plugins/launch.wfz")));
    ASSERT_TRUE(
        studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  }
  void Reopen() {
    VireoStudio::General::oApplication.reset();
    OpenDocument(testkit::ReadAll(example));
  }

  // Opens the activity editor on the shape, its events tab on the stored dispatcher, and hands
  // the plug-in's editor to `answer`; then the activity editor is ended by `activityButton`.
  void EditDispatcher(const std::function<void(QDialog&)>& answer, const char* activityButton) {
    bool editorShown = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& activity) {
      ASSERT_EQ(activity.objectName(), "frmEditActivity");
      SelectEventNode(activity, "Init/1");
      studio_test::AnswerNext<QDialog>([&](QDialog& editor) {
        editorShown = editor.objectName() == "frmMain";
        answer(editor);
        if (editor.isVisible()) editor.reject();
      });
      auto& grid = Find<QTableWidget>(activity, "dtDetails");
      grid.setCurrentCell(0, 4);
      QTest::keyClick(&grid, Qt::Key_Return);
      Find<QPushButton>(activity, activityButton).click();
      if (activity.isVisible()) activity.reject();
    });
    studio_test::DoubleClickShape(*view, "K|1");
    EXPECT_TRUE(editorShown);
  }

  static void SelectEventNode(const QDialog& dialog, const QString& key) {
    auto& tree = Find<QTreeWidget>(dialog, "TreeEvents");
    for (QTreeWidgetItemIterator at(&tree); *at; ++at)
      if ((*at)->data(0, Qt::UserRole).toString() == key) return tree.setCurrentItem(*at);
    ADD_FAILURE() << "no node " << key.toStdString();
  }

  std::shared_ptr<cDispatcher> StoredDispatcher() {
    return document->GetBusinessProcess()
        ->GetActivities()
        ->GetActivity("41")
        ->GetEvents()
        ->GetEvent("Init")
        ->GetDispatchersConditions()
        ->GetDispatcherCondition(1)
        ->GetDispatchers()
        ->GetDispatcherById(1);
  }
  std::string StoredScript() {
    return StoredDispatcher()->GetFreeDefinition().selectSingleNode("RobotScript/Script/EvalCode").text();
  }

  repotest::RepositoryTestServer server;
};

TEST_F(LaunchDispatcherInTheProgram, TheEditedScriptIsInTheFileAfterReopening) {
  Open();
  std::string shown;
  EditDispatcher(
      [&](QDialog& editor) {
        auto& script = Find<QTextEdit>(editor, "rtfScript");
        shown = script.toPlainText().toStdString();
        script.setPlainText(kNewScript);
        Find<QPushButton>(editor, "cmdOk").click();
        EXPECT_FALSE(editor.isVisible());
      },
      "cmdOk");
  EXPECT_EQ(shown, kStoredScript);
  ASSERT_TRUE(document->DocSave());
  Reopen();
  EXPECT_EQ(Lf(StoredScript()), kNewScript);
  EXPECT_EQ(StoredDispatcher()->GetFreeDefinition().selectSingleNode("RobotScript/Script/Language").text(),
            "VBScript");
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

TEST_F(LaunchDispatcherInTheProgram, ACancelledEditLeavesTheDocumentByteForByte) {
  Open();
  // The activity editor's own OK completes the activity's language entries (a new language's
  // default flag is written empty first, "0" on the next OK); after two OK rounds the document is
  // what every later OK of an unchanged activity leaves.
  for (int round = 0; round < 2; ++round) {
    studio_test::AnswerNext<QDialog>([](QDialog& activity) { Find<QPushButton>(activity, "cmdOk").click(); });
    studio_test::DoubleClickShape(*view, "K|1");
  }
  const std::string before = document->GetDocumentAsXML();
  EditDispatcher(
      [&](QDialog& editor) {
        Find<QTextEdit>(editor, "rtfScript").setPlainText("changed");
        Find<QTextEdit>(editor, "rtfDescription").setPlainText("changed too");
        Find<QPushButton>(editor, "cmdCancel").click();
      },
      "cmdOk");
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(StoredScript(), kStoredScript);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
