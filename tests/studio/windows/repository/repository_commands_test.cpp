// The repository commands of the running program on its real main window: a user logs on
// through the connect dialog, then publishes the open process and opens the process manager
// from the toolbar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "frame_dialog.h"
#include "program_window.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace {

// Answers every modal window the program opens: the connect dialog logs on to the test server,
// every other window is closed as the user closes it. The names of the windows are kept.
class RepositoryAnswerer {
 public:
  explicit RepositoryAnswerer(std::string pUrl) : url_(std::move(pUrl)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  std::vector<std::string> opened;

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isEnabled()) return;
    const std::string name = modal->objectName().toStdString();
    if (opened.empty() || opened.back() != name) opened.push_back(name);
    if (name == "frmConnect" && !loggedOn_) {
      loggedOn_ = true;
      modal->findChild<QComboBox*>("cmbURL")->setEditText(QString::fromStdString(url_));
      modal->findChild<QLineEdit*>("txtUser")->setText("ana");
      modal->findChild<QLineEdit*>("txtPassword")->setText("s3cret");
      modal->findChild<QPushButton*>("cmdOk")->click();
      return;
    }
    if (name != "frmConnect") modal->close();
  }

  std::string url_;
  bool loggedOn_ = false;
  QTimer timer_;
};

class RepositoryCommands : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    studio_test::UseTestServersDirectly();
    std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), home.file("Claims.wfz"));
    answerer = std::make_unique<RepositoryAnswerer>(server.Url());
  }
  void TearDown() override {
    answerer.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    ProgramWindow::TearDown();
  }
  bool Seen(const char* pName) const {
    return std::find(answerer->opened.begin(), answerer->opened.end(), pName) != answerer->opened.end();
  }

  repotest::RepositoryTestServer server;
  // Made once the application exists, which its timer needs.
  std::unique_ptr<RepositoryAnswerer> answerer;
};

TEST_F(RepositoryCommands, ALoggedOnUserPublishesTheOpenProcessAndOpensTheManager) {
  ASSERT_TRUE(Start());
  action("ID_ConnectDisconnect")->trigger();
  ASSERT_TRUE(app().GetSynchronize().IsConnected()) << testing::PrintToString(answerer->opened);
  EXPECT_TRUE(action("ID_ManageProcesses")->isEnabled());
  EXPECT_FALSE(action("ID_Synchronize")->isEnabled());

  app().AppDocOpen(home.file("Claims.wfz"));
  ASSERT_TRUE(action("ID_Synchronize")->isEnabled());
  action("ID_Synchronize")->trigger();
  // A process never published on this server asks for its organisations at once.
  EXPECT_TRUE(Seen("frmSynchronize"));
  EXPECT_TRUE(Seen("frmSynOrganizations"));

  action("ID_ManageProcesses")->trigger();
  EXPECT_TRUE(Seen("frmManageProcess"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
