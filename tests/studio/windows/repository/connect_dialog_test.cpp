/*
 * Drives the connect dialog against a fake engine registered under the component name the
 * synchronisation object asks for, so no server is needed. A test opens the dialog over the
 * fixture's object, enters values and presses OK; the engine answers from one shared script, and
 * the test then reads the controls, the object, the recorded message boxes and the log. The script
 * is reset before each test, so a stall has to be set after SetUp and before OK is pressed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cCustomize.h"
#include "cSinchronize.h"
#include "com/dispatch.h"
#include "frmConnect.h"
#include "repository_call.h"
#include "repository_home.h"

namespace {

const char* const kUser = "<User><UsrId><![CDATA[ann]]></UsrId><UsrName><![CDATA[Ann]]></UsrName></User>";
const char* const kRefusal = "The user or the password is not valid";
const char* const kEngineSource = "RepoEngine.Connect";

// What the fake repository engine is told and how it answers, shared by the engines the
// synchronisation object makes.
struct EngineScript {
  std::string password = "secret";
  std::chrono::milliseconds stall{0};
  // One entry per Connect call, user first and password second. Refused calls are listed too,
  // because the entry is added before the password is checked.
  std::vector<std::vector<std::string>> connects;
};

EngineScript& Script() {
  // A function-local static, so every engine and test in the process sees the same script; that is
  // why SetUp has to reset it.
  static EngineScript script;
  return script;
}

// A repository engine that accepts the scripted password and refuses every other one.
class FakeEngine : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override {
    if (pOperation != "Connect") com::RaiseMethodNotSupported(pOperation);
    // The call sleeps while the test's own thread goes on, so a test reads connects only once the
    // attempt has ended. An attempt given up during the sleep still adds its entry afterwards.
    std::this_thread::sleep_for(Script().stall);
    Script().connects.push_back({com::ValueText(pArguments.at(0)), com::ValueText(pArguments.at(1))});
    if (com::ValueText(pArguments.at(1)) != Script().password)
      throw com::ComError(-2147220991, kRefusal, kEngineSource);
    return std::string(kUser);
  }
  void PropertyPut(const std::string&, const com::Value&) override {}
};

class ConnectDialog : public studio_test::RepositoryHome {
 protected:
  void SetUp() override {
    RepositoryHome::SetUp();
    Script() = EngineScript{};
    // Registering returns the factory that held the name before; it is kept so that TearDown can
    // put it back for later tests in the process.
    previous_ = com::RegisterComponent("VireoRepoLink.Engine", [] { return std::make_unique<FakeEngine>(); });
  }
  void TearDown() override {
    com::RegisterComponent("VireoRepoLink.Engine", previous_);
    RepositoryHome::TearDown();
  }

  // A dialog shown over `sinchronize`, as the connect command shows it but without its own
  // modal loop.
  std::unique_ptr<frmConnect> Open() {
    auto dialog = std::make_unique<frmConnect>();
    dialog->oSinchronize = &sinchronize;
    // Clears what an earlier dialog left in the shared object. In a loop, a refused address that
    // follows a successful one can then expect an empty Url.
    sinchronize.Disconnect();
    dialog->show();
    return dialog;
  }

  // Types the three values, presses OK and waits until the attempt has ended.
  static void Attempt(frmConnect& dialog, const std::string& url, const std::string& user,
                      const std::string& password) {
    dialog.cmbURL->setEditText(QString::fromStdString(url));
    dialog.txtUser->setText(QString::fromStdString(user));
    dialog.txtPassword->setText(QString::fromStdString(password));
    dialog.cmdOk->click();
    // An attempt ends in one of two ways: a failure stops the waiting and leaves the dialog open,
    // a success hides it. A refused address never starts waiting, so this returns at once. The
    // wait runs the event loop and gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Waiting() || !dialog.isVisible(); }, 5000));
  }

  static std::string Log(const frmConnect& dialog) { return dialog.txtErrors->toPlainText().toStdString(); }

  cSinchronize sinchronize;
  com::DispatchFactory previous_;
};

TEST_F(ConnectDialog, TheUrlIsNormalisedAndOnlyACompleteWebAddressIsTried) {
  struct Case {
    const char* typed;
    const char* tried;  // "" when refused
  };
  // The first case loses its outer blanks and both trailing backslashes, its inner backslash turns
  // into a slash and its capitals become small. A host of one letter is enough, while a bare
  // scheme is refused.
  for (const Case& c : {Case{" HTTP://Srv\\Repo\\\\ ", "http://srv/repo"}, Case{"https://srv", "https://srv"},
                        Case{"http://x", "http://x"}, Case{"http://", ""}, Case{"https://", ""},
                        Case{"ftp://srv", ""}, Case{"srv/repo", ""}}) {
    SCOPED_TRACE(c.typed);
    // All cases share one fixture, so messages and calls are emptied to make the counts below
    // belong to this case alone.
    ui.messages.clear();
    Script().connects.clear();
    auto dialog = Open();
    Attempt(*dialog, c.typed, "ann", "secret");
    if (*c.tried) {
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_FALSE(dialog->Cancelado());
      EXPECT_TRUE(sinchronize.IsConnected());
      EXPECT_EQ(sinchronize.Url(), c.tried);
      EXPECT_EQ(Script().connects, (std::vector<std::vector<std::string>>{{"ann", "secret"}}));
      EXPECT_TRUE(ui.messages.empty());
    } else {
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_TRUE(Script().connects.empty());
      EXPECT_EQ(sinchronize.Url(), "");
      EXPECT_EQ(sinchronize.UsrId(), "");
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "Url must be complete!");
      EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
      EXPECT_EQ(ui.messages[0].caption, " Connect");
      EXPECT_EQ(Log(*dialog), "");
    }
  }
}

TEST_F(ConnectDialog, AFailedAttemptAndAFailedRetryAreLoggedApartAndNothingIsStored) {
  const std::vector<std::string> servers = cCustomize().GetServers();
  auto dialog = Open();
  const std::string progress = dialog->msgProgress;
  ASSERT_FALSE(progress.empty());
  Attempt(*dialog, "http://srv/repo", "ann", "wrong");
  Attempt(*dialog, "http://srv/repo", "ann", "wrong again");
  const std::string failure =
      std::string("Error: -2147220991\nDescription: ") + kRefusal + "\nSource: " + kEngineSource;
  // A line of 90 dashes stands between two attempts, not after the last one.
  EXPECT_EQ(Log(*dialog),
            progress + "\n" + failure + "\n" + std::string(90, '-') + "\n" + progress + "\n" + failure);
  // One search covers both passwords, since the second contains the first.
  EXPECT_EQ(Log(*dialog).find("wrong"), std::string::npos);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(sinchronize.IsConnected());
  EXPECT_EQ(cCustomize().GetServers(), servers);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, dialog->msgConnectError);
  EXPECT_EQ(ui.messages[1].icon, ui::Icon::Critical);
  // Each failure is logged (in both of the log's modes) without a box of its own.
  ASSERT_EQ(logger.calls.size(), 4u);
  // Two attempts in two modes give the four calls, and each has to carry the engine's number, text
  // and source unaltered.
  for (const studio_test::LogCall& call : logger.calls) {
    EXPECT_EQ(call.number, -2147220991);
    EXPECT_EQ(call.description, kRefusal);
    EXPECT_EQ(call.source, kEngineSource);
  }
  EXPECT_FALSE(dialog->PanelProgress->isVisible());

  // The user may try again and connect.
  Attempt(*dialog, "http://srv/repo", "ann", "secret");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(sinchronize.IsConnected());
}

TEST_F(ConnectDialog, AConnectedUrlIsAddedOnceAndNotAgainInAnotherCase) {
  // The list may already hold servers, so the growth is compared rather than the size itself.
  const size_t before = cCustomize().GetServers().size();
  // The temporary dialog lives until the whole statement ends, so it is gone before the second one
  // opens.
  Attempt(*Open(), "http://srv/repo", "ann", "secret");
  auto again = Open();
  EXPECT_EQ(again->cmbURL->itemText(again->cmbURL->count() - 1), "http://srv/repo");
  Attempt(*again, "  HTTP://SRV/Repo/ ", "ann", "secret");
  std::vector<std::string> servers = cCustomize().GetServers();
  ASSERT_EQ(servers.size(), before + 1);
  EXPECT_EQ(servers.back(), "http://srv/repo");
  EXPECT_TRUE(sinchronize.IsConnected());
}

TEST_F(ConnectDialog, CancelAfterAFailedAttemptLeavesTheObjectDisconnectedAndEmpty) {
  auto dialog = Open();
  Attempt(*dialog, "http://srv/repo", "ann", "wrong");
  dialog->cmdCancel->click();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(sinchronize.IsConnected());
  EXPECT_EQ(sinchronize.Url(), "");
  EXPECT_EQ(sinchronize.UsrId(), "");
  EXPECT_EQ(sinchronize.Password(), "");
}

TEST_F(ConnectDialog, OpenedThroughAbrirTheObjectIsDisconnectedFirstAndConnectedByOk) {
  sinchronize.SetUrl("http://old");
  // Has to be set up before Abrir, which blocks in its modal loop; the callback runs inside that
  // loop, and the successful attempt closes the dialog and lets Abrir return.
  studio_test::AnswerNext<QDialog>([](QDialog& modal) {
    auto& dialog = static_cast<frmConnect&>(modal);
    EXPECT_EQ(dialog.oSinchronize->Url(), "");
    Attempt(dialog, "http://srv/repo", "ann", "secret");
  });
  frmConnect dialog;
  dialog.Abrir(sinchronize);
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_TRUE(sinchronize.IsConnected());
  EXPECT_EQ(sinchronize.Url(), "http://srv/repo");
}

TEST_F(ConnectDialog, WithoutALanguageFileTheDesignTextsShowAndTheMessagesAreEmpty) {
  UseLanguage("Klingon", home.path());
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), " Connect");
  EXPECT_EQ(dialog->cmdOk->text(), "&Ok");
  EXPECT_EQ(dialog->PanelProgress->format(), " ");
  Attempt(*dialog, "http://srv/repo", "ann", "wrong");
  // The progress text is empty here, so the log starts with the line break that follows it: one
  // character plus the seven of "Error: " make eight.
  EXPECT_EQ(Log(*dialog).substr(0, 8), "\nError: ");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "");
}

TEST_F(ConnectDialog, WhileTheServerIsAskedTheBarMovesAndOnlyCancelIsOn) {
  // Long enough for the checks and the 150 ms wait below to happen before the answer arrives.
  Script().stall = std::chrono::milliseconds(300);
  auto dialog = Open();
  dialog->cmbURL->setEditText("http://srv/repo");
  dialog->txtPassword->setText("secret");
  dialog->cmdOk->click();
  // The dialog itself has to stay enabled, because disabling it would disable Cancel as well.
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_FALSE(dialog->panelData->isEnabled());
  EXPECT_FALSE(dialog->cmdOk->isEnabled());
  EXPECT_TRUE(dialog->cmdCancel->isEnabled());
  EXPECT_EQ(dialog->cursor().shape(), Qt::WaitCursor);
  // Without a cursor of its own the button would inherit the dialog's wait cursor.
  EXPECT_EQ(dialog->cmdCancel->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(dialog->PanelProgress->isVisible());
  EXPECT_TRUE(dialog->tmrSyncro->isActive());
  EXPECT_EQ(dialog->tmrSyncro->interval(), 25);
  QTest::qWait(150);
  // At 25 ms a tick, 150 ms leaves room for about six steps.
  EXPECT_GT(dialog->PanelProgress->value(), 1);
  // A second OK while the first attempt runs starts nothing.
  dialog->Ok();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_TRUE(sinchronize.IsConnected());
  // Ok() was called directly because a click on the disabled button would do nothing; a single
  // entry shows that the extra call was ignored.
  EXPECT_EQ(Script().connects.size(), 1u);
  EXPECT_FALSE(dialog->tmrSyncro->isActive());
  EXPECT_EQ(dialog->PanelProgress->value(), 0);
  EXPECT_EQ(dialog->cursor().shape(), Qt::ArrowCursor);
}

// Cancel and the close box give a running attempt up at once; its late answer connects
// nothing.
TEST_F(ConnectDialog, CancelWhileTheServerIsAskedLeavesTheObjectDisconnected) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "the close box" : "Cancel");
    Script() = EngineScript{};
    Script().stall = std::chrono::milliseconds(300);
    auto dialog = Open();
    dialog->cmbURL->setEditText("http://srv/repo");
    dialog->txtUser->setText("ann");
    dialog->txtPassword->setText("secret");
    dialog->cmdOk->click();
    ASSERT_TRUE(dialog->Waiting());
    if (closeBox)
      dialog->close();
    else
      dialog->cmdCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
    EXPECT_FALSE(dialog->Waiting());
    // Lets the given-up call finish, and the short wait after it lets the event loop deliver
    // anything still queued. Without both, the checks below could pass before the late answer
    // came.
    VireoStudio::RepositoryCall::WaitForAbandoned();
    QTest::qWait(20);
    // The engine did answer, so the empty object is not just the result of a call that never ran.
    EXPECT_EQ(Script().connects.size(), 1u);
    EXPECT_FALSE(sinchronize.IsConnected());
    EXPECT_EQ(sinchronize.Url(), "");
    EXPECT_EQ(sinchronize.UsrId(), "");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(dialog->tmrSyncro->isActive());
  }
}

TEST_F(ConnectDialog, TypedLettersBecomeLowerCase) {
  auto dialog = Open();
  // Real key presses go through the line edit, unlike the other tests, which set the text in one
  // step.
  QTest::keyClicks(dialog->cmbURL->lineEdit(), "HTTP://Srv");
  EXPECT_EQ(dialog->cmbURL->currentText(), "http://srv");
}

}  // namespace
