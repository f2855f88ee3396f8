// The process-types import on the program's real main window against the test repository
// server, the designer logged on through the connect dialog: while the server holds the answer,
// the busy window over the main window paints with its progress moving and the main window
// repaints; Cancel closes it at once and nothing is written, whenever the late answer comes; an
// answer that is let through is written.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "frmConnect.h"
#include "program_window.h"
#include "repository_call.h"
#include "repository_test_server.h"
#include "server_wait_dialog.h"
#include "stall_watch.h"
#include "testkit.h"

namespace {

using std::chrono::milliseconds;
using VireoStudio::ServerWaitDialog;

constexpr const char* kOperation = "GetXmlVerticalsAndImages";
constexpr const char* kOldTemplate = "<Verticals><Vertical><Id>Old</Id></Vertical></Verticals>\n";

// Runs `pWhat` once a modal window of type `Window` is active, from inside its modal run.
template <class Window>
void WhenModal(std::function<void(Window&)> pWhat) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, what = std::move(pWhat)] {
    auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
    if (!window) return;
    poll->stop();
    poll->deleteLater();
    what(*window);
  });
  poll->start();
}

class ImportVerticalsWindow : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    studio_test::UseTestServersDirectly();
    std::filesystem::create_directories(home.file("templates"));
    testkit::WriteAll(TemplatePath(), kOldTemplate);
  }
  void TearDown() override {
    server.Release();
    VireoStudio::RepositoryCall::WaitForAbandoned();
    dialogs::FrameDialog::SetCloseSpeed(250);
    ProgramWindow::TearDown();
  }

  // Starts the program in the shipped `language` and logs on through the connect dialog.
  void StartConnected(const char* language) {
    UseLanguage(language, testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    WhenModal<frmConnect>([this](frmConnect& dialog) {
      dialog.cmbURL->setEditText(QString::fromStdString(server.Url()));
      dialog.txtUser->setText("ana");
      dialog.txtPassword->setText("s3cret");
      dialog.cmdOk->click();
    });
    action("ID_ConnectDisconnect")->trigger();
    ASSERT_TRUE(app().GetSynchronize().IsConnected());
    ASSERT_TRUE(action("ID_ImportVerticals")->isEnabled());
  }

  std::string TemplatePath() const { return home.file("templates/Verticals.xml"); }
  static std::string Images() { return cCustomize().GetPathImagesVerticals(); }
  static std::vector<std::string> IconFiles() {
    std::vector<std::string> names;
    if (std::filesystem::exists(Images()))
      for (const auto& entry : std::filesystem::directory_iterator(Images()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  repotest::RepositoryTestServer server;
};

// How a case leaves the busy window, and in which language it runs.
struct StallCase {
  const char* language;
  bool escape;
};

std::string CaseName(const StallCase& pCase) {
  return std::string(pCase.language) + (pCase.escape ? "Escape" : "Cancel");
}
void PrintTo(const StallCase& pCase, std::ostream* pOut) { *pOut << CaseName(pCase); }

class ImportVerticalsStall : public ImportVerticalsWindow, public testing::WithParamInterface<StallCase> {};

TEST_P(ImportVerticalsStall, PaintsCancelsAtOnceAndWritesNothing) {
  StartConnected(GetParam().language);
  server.Hold(kOperation);
  bool watched = false;
  WhenModal<ServerWaitDialog>([&](ServerWaitDialog& wait) {
    watched = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.WaitUntilHeld(kOperation, milliseconds(0)); }, 10000));
    std::string working = studio_test::LanguageText("frmMain", "MsgImportVrtWorking");
    ASSERT_NE(working.find("%1"), std::string::npos);
    working.replace(working.find("%1"), 2, server.Url());
    EXPECT_EQ(wait.lblWorking->text().toStdString(), working);
    // The text on one line, the whole address inside the window; the bar shows its own text.
    EXPECT_FALSE(wait.lblWorking->wordWrap());
    EXPECT_GE(wait.lblWorking->width(), wait.lblWorking->sizeHint().width());
    EXPECT_LE(wait.lblWorking->geometry().right(), wait.width());
    EXPECT_TRUE(wait.PanelProgress->isTextVisible());
    EXPECT_EQ(wait.PanelProgress->text().toStdString(),
              " " + studio_test::LanguageText("ServerWait", "msgProgress"));
    EXPECT_NE(studio_test::LanguageText("ServerWait", "msgProgress").find("..."), std::string::npos);
    EXPECT_EQ(wait.cmdCancel->text().toStdString(), studio_test::LanguageText("ServerWait", "cmdCancel"));
    EXPECT_TRUE(wait.cmdCancel->isEnabled());
    // The main window under the busy window paints what it is asked to paint.
    studio_test::PaintCounter mainPaints(window());
    window().update();
    RecordProperty("paints_in_300ms", studio_test::ExpectAnsweringWhileWaiting(wait, *wait.PanelProgress));
    EXPECT_GE(mainPaints.count, 1);
    RecordProperty("left_after_us", studio_test::ExpectGoneAtOnce(wait, [&] {
                     GetParam().escape ? QTest::keyClick(&wait, Qt::Key_Escape) : wait.cmdCancel->click();
                   }));
  });
  action("ID_ImportVerticals")->trigger();
  ASSERT_TRUE(watched);
  EXPECT_TRUE(app().ImportVrtCancelled);
  // The late answer changes nothing.
  studio_test::ReleaseAndSettle(server);
  EXPECT_EQ(studio_test::CallsOf(server, kOperation), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
  EXPECT_TRUE(IconFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ImportVerticalsStall,
                         testing::Values(StallCase{"English", false}, StallCase{"English", true},
                                         StallCase{"Spanish", false}, StallCase{"Spanish", true}),
                         [](const testing::TestParamInfo<StallCase>& info) { return CaseName(info.param); });

// An answer held for a while and then let through is written, and the box says so.
TEST_F(ImportVerticalsWindow, AHeldAnswerLetThroughIsWritten) {
  StartConnected("English");
  server.Hold(kOperation);
  WhenModal<ServerWaitDialog>([&](ServerWaitDialog& wait) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.WaitUntilHeld(kOperation, milliseconds(0)); }, 10000));
    EXPECT_TRUE(wait.Waiting());
    server.Release();
  });
  action("ID_ImportVerticals")->trigger();
  EXPECT_FALSE(app().ImportVrtCancelled);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, studio_test::LanguageText("frmMain", "MsgImportVrtOk"));
  EXPECT_EQ(IconFiles(),
            (std::vector<std::string>{"Claims 16.ico", "Claims 32.ico", "Plain 16.ico", "Plain 32.ico"}));
  EXPECT_EQ(testkit::ReadAll(Images() + "/Claims 16.ico"), "claims 16");
  EXPECT_NE(testkit::ReadAll(TemplatePath()).find("Claims handling"), std::string::npos);
  EXPECT_TRUE(logger.calls.empty());
}

// For a look at it: the busy window over the main window in Spanish while the server holds the
// process types; only Cancel is on.
TEST_F(ImportVerticalsWindow, DISABLED_ShowsTheImportWaitingForTheServer) {
  StartConnected("Spanish");
  server.Hold(kOperation);
  WhenModal<ServerWaitDialog>([](ServerWaitDialog& wait) {
    QTest::qWait(8000);
    wait.cmdCancel->click();
  });
  action("ID_ImportVerticals")->trigger();
}

}  // namespace
