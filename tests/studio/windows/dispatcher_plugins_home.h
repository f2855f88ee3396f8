#pragma once

// The running program with a process document open and the test repository server at hand, for
// the tests of the shipped dispatcher plug-ins: opening the activity editor on a shape, editing or
// adding a dispatcher of one of its events, saving and reopening.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>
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
#include "dialog_ui.h"
#include "find_control.h"
#include "launch_store.h"
#include "open_document.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace dispatchertest {

// The text with its line ends made LF, as a file read back holds them.
inline std::string Lf(std::string text) {
  std::erase(text, '\r');
  return text;
}

inline bool WaitFor(const std::function<bool()>& pDone) {
  for (int waited = 0; waited < 1500 && !pDone(); ++waited) QTest::qWait(10);
  return pDone();
}

template <class Control>
Control& Find(const QWidget& window, const char* name) {
  return testkit::FindControl<Control>(window, name);
}

class DispatcherPluginsInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void Open(const std::string& pFixture = "plugins/launch.wfz") {
    OpenDocument(testkit::ReadAll(testkit::Fixture(pFixture)));
    ASSERT_TRUE(
        studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  }
  void Reopen() {
    VireoStudio::General::oApplication.reset();
    OpenDocument(testkit::ReadAll(example));
  }

  // Opens the activity editor on the shape `shape`, its events tab on the stored dispatcher of row
  // `row` of the condition `condition`, and hands the plug-in's editor to `answer`; then the
  // activity editor is ended by `activityButton`.
  void EditDispatcher(const std::function<void(QDialog&)>& answer, const char* activityButton, int row = 0,
                      const char* shape = "K|1", const char* condition = "Init/1") {
    bool editorShown = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& activity) {
      ASSERT_EQ(activity.objectName(), "frmEditActivity");
      SelectEventNode(activity, condition);
      studio_test::AnswerNext<QDialog>([&](QDialog& editor) {
        editorShown = editor.objectName() == "frmMain";
        answer(editor);
        if (editor.isVisible()) editor.reject();
      });
      auto& grid = Find<QTableWidget>(activity, "dtDetails");
      grid.setCurrentCell(row, 4);
      QTest::keyClick(&grid, Qt::Key_Return);
      Find<QPushButton>(activity, activityButton).click();
      if (activity.isVisible()) activity.reject();
    });
    studio_test::DoubleClickShape(*view, shape);
    EXPECT_TRUE(editorShown);
  }

  static void SelectEventNode(const QDialog& dialog, const QString& key) {
    auto& tree = Find<QTreeWidget>(dialog, "TreeEvents");
    for (QTreeWidgetItemIterator at(&tree); *at; ++at)
      if ((*at)->data(0, Qt::UserRole).toString() == key) return tree.setCurrentItem(*at);
    ADD_FAILURE() << "no node " << key.toStdString();
  }

  // The dispatcher `id` of the first condition of the event `event` of the activity `activity`.
  std::shared_ptr<cDispatcher> StoredDispatcher(int32_t id = 1, const char* activity = "41",
                                                const char* event = "Init") {
    return document->GetBusinessProcess()
        ->GetActivities()
        ->GetActivity(activity)
        ->GetEvents()
        ->GetEvent(event)
        ->GetDispatchersConditions()
        ->GetDispatcherCondition(1)
        ->GetDispatchers()
        ->GetDispatcherById(id);
  }
  // Adds a dispatcher to the Init event's first condition in the activity editor and accepts it;
  // the windows of the plug-in are answered by the listener in place; then the document is saved
  // and opened again.
  void AddDispatcherSaveAndReopen() {
    studio_test::AnswerNext<QDialog>([&](QDialog& activity) {
      SelectEventNode(activity, "Init/1");
      Find<QAbstractButton>(activity, "cmdNewDispatcher").click();
      Find<QAbstractButton>(activity, "cmdOk").click();
      if (activity.isVisible()) activity.reject();
    });
    studio_test::DoubleClickShape(*view, "K|1");
    dialogs::SetModalWindowListener({});
    ASSERT_TRUE(document->DocSave());
    Reopen();
  }
  // OK on the activity editor twice, after which the document is what every later OK of an
  // unchanged activity leaves (its first OK completes the activity's language entries: a new
  // language's default flag is written empty first, "0" on the next OK).
  void SettleTheActivity(const char* shape = "K|1") {
    for (int round = 0; round < 2; ++round) {
      studio_test::AnswerNext<QDialog>(
          [](QDialog& activity) { Find<QPushButton>(activity, "cmdOk").click(); });
      studio_test::DoubleClickShape(*view, shape);
    }
  }
  std::string StoredScript() {
    return StoredDispatcher()->GetFreeDefinition().selectSingleNode("RobotScript/Script/EvalCode").text();
  }

  repotest::RepositoryTestServer server{launchtest::LaunchStore()};
};

inline void Click(QWidget& pWindow, const char* pButton) { Find<QAbstractButton>(pWindow, pButton).click(); }

// Chooses the catalogue entry described `pDescription` in the dispatcher selector, once it lists
// the catalogue.
inline void ChooseDispatcher(QWidget& pSelector, const char* pDescription) {
  ASSERT_TRUE(WaitFor([&] { return Find<QPushButton>(pSelector, "cmdOk").isEnabled(); }));
  auto& grid = Find<QTableWidget>(pSelector, "dtDispatchers");
  const QList<QTableWidgetItem*> found = grid.findItems(pDescription, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << pDescription;
  grid.setCurrentCell(found.front()->row(), 0);
  Click(pSelector, "cmdOk");
}

}  // namespace dispatchertest
