// The repository windows against a test repository server that holds one operation's answer:
// while the server stalls, each window keeps painting with its progress moving; its Cancel or
// Close acts at once; and what the user gave up does not happen (a log-on leaves the designer
// disconnected, a publication stores nothing and leaves the document as it was), whenever the
// server's late answer comes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cBPOrganizations.h"
#include "cBusinessProcess.h"
#include "cProfiles.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "frmConnect.h"
#include "frmManageProcess.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "qt_app.h"
#include "repository_call.h"
#include "repository_road_home.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The languages a case runs in.
const char* const kLanguages[] = {"English", "Spanish"};

class RepositoryStall : public studio_test::RepositoryRoadHome {
 protected:
  // Waits until the server holds `operation`, then watches the window for a while: it must
  // paint, its progress bar must move and the wait pointer must lie over it.
  void ExpectAnsweringWhileHeld(QWidget& window, const std::string& operation, QProgressBar& bar) {
    SCOPED_TRACE("while " + operation + " is held");
    WaitFor([&] { return server.WaitUntilHeld(operation, milliseconds(0)); });
    const int paints = studio_test::ExpectAnsweringWhileWaiting(window, bar);
    RecordProperty("paints_in_300ms_" + std::to_string(++measured_) + "_" + operation, paints);
  }

  // Leaves the window as `leave` does; it must be gone at once. Then the server answers,
  // and any answer that still arrived has had its time.
  void LeaveAndRelease(QWidget& window, const std::function<void()>& leave) {
    const int left = studio_test::ExpectGoneAtOnce(window, leave);
    RecordProperty("left_after_us_" + std::to_string(measured_), left);
    studio_test::ReleaseAndSettle(server);
  }

  size_t CallsOf(const std::string& operation) const { return studio_test::CallsOf(server, operation); }

  // The example opened, its first record naming this server for process 5 at version 2, or
  // another server's (the process never published here).
  std::unique_ptr<cDocument> OpenExample(bool known) {
    path = Example("Claims.wfz", [&](xml::Document& document) {
      if (!known) return;
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText("2");
    });
    return Open(path);
  }

  std::string path;

 private:
  int measured_ = 0;
};

// A stalled log-on: Cancel (or the close box) closes the dialog at once, and the designer
// stays disconnected although the server later accepts the log-on.
TEST_F(RepositoryStall, AStalledLogOnIsCancelledAtOnceAndLeavesTheDesignerDisconnected) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "the close box" : "Cancel");
    server.Hold("Connect");
    frmConnect dialog;
    dialog.oSinchronize = &sinchronize;
    sinchronize.Disconnect();
    dialog.show();
    dialog.cmbURL->setEditText(QString::fromStdString(server.Url()));
    dialog.txtUser->setText("ana");
    dialog.txtPassword->setText("s3cret");
    const Clock::time_point clicked = Clock::now();
    dialog.cmdOk->click();
    EXPECT_LT(Clock::now() - clicked, studio_test::kAtOnce);
    ExpectAnsweringWhileHeld(dialog, "Connect", *dialog.PanelProgress);
    EXPECT_TRUE(dialog.cmdCancel->isEnabled());
    EXPECT_FALSE(dialog.cmdOk->isEnabled());
    LeaveAndRelease(dialog, [&] { closeBox ? void(dialog.close()) : dialog.cmdCancel->click(); });
    EXPECT_TRUE(dialog.Cancelado());
    EXPECT_FALSE(sinchronize.IsConnected());
    EXPECT_EQ(sinchronize.Url(), "");
    EXPECT_EQ(sinchronize.UsrId(), "");
    EXPECT_EQ(sinchronize.Password(), "");
    EXPECT_GE(CallsOf("Connect"), 1u);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(logger.calls.empty());
  }
}

// Each server call of a publication stalled in turn, in both languages: Close closes the
// dialog at once, the user is told whether the server may have the version, and only a
// document that reached the server is stored there. Given up before the document was sent, the
// document and its file stay as they were; given up while it was sent, the document keeps the
// record of the process (a new process's record saved with it) and the server's late answer
// completes the record.
TEST_F(RepositoryStall, APublicationGivenUpAtAnyStepStoresNothingHere) {
  struct Case {
    const char* operation;
    bool known;
    bool update;
    bool sending;
  };
  const Case cases[] = {{"BusinessProcessGetNewPngId", false, false, false},
                        {"BusinessProcessGetNewVersionId", false, false, false},
                        {"BusinessProcessAdd", false, false, true},
                        {"BusinessProcessGetNewVersionId", true, false, false},
                        {"BusinessProcessUpdateNewVersion", true, false, true},
                        {"BusinessProcessUpdate", true, true, true}};
  for (const char* language : kLanguages) {
    UseLanguage(language, testkit::DataPath("languages"));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + ", " + c.operation +
                   (c.known ? " over a record" : " of a new process"));
      server.Restore();
      ui.messages.clear();
      ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
      std::unique_ptr<cDocument> document = OpenExample(c.known);
      const std::string before = document->GetDocumentAsXML();
      const std::string file = testkit::ReadAll(path);
      const size_t stored = server.Store().versions.size();
      // The first activation lists the versions of a known process, and asks for the
      // organisations of a new one.
      const char* first = c.known ? "BusinessProcessGetOneAllVersions" : "OrganizationsGetAll";
      const size_t firstCalls = CallsOf(first);
      auto dialog = std::make_unique<frmSynchronize>();
      dialog->oSinchronize = &sinchronize;
      dialog->oDocument = document.get();
      dialog->show();
      WaitFor([&] {
        return CallsOf(first) > firstCalls && !dialog->Waiting() &&
               !dialog->findChild<frmSynOrganizations*>();
      });
      server.Hold(c.operation);
      if (c.update) dialog->dtProcess->setCurrentCell(0, 0);
      const Clock::time_point clicked = Clock::now();
      (c.update ? dialog->cmdUpdateVersion : dialog->cmdNewVersion)->click();
      EXPECT_LT(Clock::now() - clicked, studio_test::kAtOnce);
      ExpectAnsweringWhileHeld(*dialog, c.operation, *dialog->PanelProgress);
      if (c.sending && !c.known) {
        // A first publication keeps its record, unconfirmed, from the moment it is sent.
        const std::shared_ptr<cServer> sending =
            document->GetBusinessProcess()->GetServers()->GetServer(server.Url());
        ASSERT_NE(sending, nullptr);
        EXPECT_TRUE(sending->GetXMLNode().hasAttribute("Unconfirmed"));
      } else {
        // Nothing half-written while the server stalls.
        EXPECT_EQ(document->GetDocumentAsXML(), before);
      }
      EXPECT_FALSE(dialog->cmdNewVersion->isEnabled());
      EXPECT_TRUE(dialog->cmdCancel->isEnabled());
      const repotest::ReceivedCall sent = server.Calls().back();
      LeaveAndRelease(*dialog, [&] { dialog->cmdCancel->click(); });

      EXPECT_TRUE(dialog->Cancelado());
      EXPECT_EQ(server.Store().versions.size(), stored + (c.sending && !c.update ? 1 : 0));
      ASSERT_EQ(ui.messages.size(), 1u);
      std::string notice = studio_test::LanguageText(
          "frmSynchronize", c.sending ? "msgPublishCancelledSending" : "msgPublishCancelledUnsent");
      if (c.sending) {
        // The process and version the server was asked to store.
        // The updates send the version after the document.
        const std::string& version = sent.arguments.at(c.known ? 5 : 3);
        for (size_t at; (at = notice.find("%1")) != std::string::npos;)
          notice.replace(at, 2, sent.arguments.at(2));
        notice.replace(notice.find("%2"), 2, version);
        const std::shared_ptr<cServer> record =
            document->GetBusinessProcess()->GetServers()->GetServer(server.Url());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::to_string(record->GetPngId()), sent.arguments[2]);
        EXPECT_EQ(std::to_string(record->GetVersionId()), version);
        EXPECT_FALSE(record->GetXMLNode().hasAttribute("Unconfirmed"));
        // A new process's record went to the file at once; a known one's file is as it was.
        EXPECT_EQ(testkit::ReadAll(path) == file, c.known);
        if (!c.known) {
          EXPECT_NE(testkit::ReadAll(path).find("Unconfirmed=\"1\""), std::string::npos);
        }
      } else {
        EXPECT_EQ(document->GetDocumentAsXML(), before);
        EXPECT_EQ(testkit::ReadAll(path), file);
      }
      EXPECT_EQ(ui.messages[0].text, notice);
      EXPECT_FALSE(ui.messages[0].text.empty());
      EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description;
    }
  }
}

// The listing of the publish dialog, the organisations dialog's list and the version manager's
// refreshes, each stalled: the window paints and leaves at once, and shows nothing of the late
// answer.
TEST_F(RepositoryStall, AStalledListingLeavesAtOnce) {
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  {
    SCOPED_TRACE("the publish dialog's versions");
    std::unique_ptr<cDocument> document = OpenExample(true);
    server.Hold("BusinessProcessGetOneAllVersions");
    frmSynchronize dialog;
    dialog.oSinchronize = &sinchronize;
    dialog.oDocument = document.get();
    dialog.show();
    ExpectAnsweringWhileHeld(dialog, "BusinessProcessGetOneAllVersions", *dialog.PanelProgress);
    LeaveAndRelease(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.dtProcess->rowCount(), 0);
  }
  {
    SCOPED_TRACE("the organisations dialog");
    server.Hold("OrganizationsGetAll");
    frmSynOrganizations dialog;
    dialog.oSinchronize = &sinchronize;
    dialog.oOrganizations = std::make_shared<cBPOrganizations>();
    dialog.oOrganizations->MakeOrganizationsXML();
    dialog.oProfiles = std::make_shared<cProfiles>();
    dialog.show();
    ExpectAnsweringWhileHeld(dialog, "OrganizationsGetAll", *dialog.PanelProgress);
    LeaveAndRelease(dialog, [&] { dialog.cmdCancel->click(); });
    EXPECT_TRUE(dialog.Cancelado());
    EXPECT_EQ(dialog.treeOrgs->topLevelItemCount(), 0);
  }
  for (const char* refresh : {"", "ID_RefreshProcess", "ID_RefreshVersions"}) {
    SCOPED_TRACE(*refresh ? refresh : "the version manager's first listing");
    server.Restore();
    frmManageProcess window;
    window.oSinchronize = &sinchronize;
    const std::string held = std::string(refresh) == "ID_RefreshVersions" ? "BusinessProcessGetOneAllVersions"
                                                                          : "BusinessProcessGetAll45";
    if (!*refresh) server.Hold(held);
    window.show();
    if (*refresh) {
      WaitFor([&] { return !window.Waiting() && window.TreeProcess->topLevelItemCount() == 1; });
      window.TreeProcess->setCurrentItem(window.TreeProcess->topLevelItem(0)->child(0));
      server.Hold(held);
      window.findChild<QAction*>(refresh)->trigger();
    }
    ExpectAnsweringWhileHeld(window, held, *window.PanelProgress);
    EXPECT_TRUE(window.cmdCancel->isEnabled());
    EXPECT_FALSE(window.TreeProcess->isEnabled());
    // No tool acts meanwhile, not even one triggered from elsewhere.
    const size_t calls = server.Calls().size();
    window.findChild<QAction*>("ID_RefreshProcess")->trigger();
    EXPECT_TRUE(window.Waiting());
    EXPECT_TRUE(window.PanelProgress->isVisible());
    EXPECT_EQ(server.Calls().size(), calls);
    LeaveAndRelease(window, [&] { window.cmdCancel->click(); });
    EXPECT_FALSE(window.Waiting());
    EXPECT_TRUE(ui.messages.empty());
  }
}

// A first publication given up while its document is sent, the server storing it, and the
// document published again: the server holds one process whatever became of the first
// answer, and the document's record names it. The answer is lost on its way back (the record
// stays unconfirmed and the next publication finds the process on the server), or let through
// after the cancel (it completes the record), or still held while the document is published
// again (the same process and version are sent again, and only one of the two is stored).
TEST_F(RepositoryStall, AFirstPublicationGivenUpWhileSentLeavesOneProcess) {
  enum class Late { Lost, LetThrough, StillHeld };
  for (const Late late : {Late::Lost, Late::LetThrough, Late::StillHeld}) {
    SCOPED_TRACE(late == Late::Lost         ? "answer lost"
                 : late == Late::LetThrough ? "answer let through"
                                            : "still held");
    server.Restore();
    server.Edit([](repotest::RepositoryStore& store) { store = repotest::SampleStore(); });
    ui.messages.clear();
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
    const size_t pngIdsAsked = CallsOf("BusinessProcessGetNewPngId");
    const size_t adds = CallsOf("BusinessProcessAdd");
    std::unique_ptr<cDocument> document = OpenExample(false);
    const auto record = [&] { return document->GetBusinessProcess()->GetServers()->GetServer(server.Url()); };
    const auto publish = [&](const std::function<void(frmSynchronize&)>& whilePublishing) {
      const size_t organisations = CallsOf("OrganizationsGetAll");
      const size_t listings = CallsOf("BusinessProcessGetOneAllVersions");
      auto dialog = std::make_unique<frmSynchronize>();
      dialog->oSinchronize = &sinchronize;
      dialog->oDocument = document.get();
      dialog->show();
      WaitFor([&] {
        return (CallsOf("OrganizationsGetAll") > organisations ||
                CallsOf("BusinessProcessGetOneAllVersions") > listings) &&
               !dialog->Waiting() && !dialog->findChild<frmSynOrganizations*>();
      });
      dialog->cmdNewVersion->click();
      whilePublishing(*dialog);
    };

    server.Hold("BusinessProcessAdd");
    if (late == Late::Lost) server.LoseAnswer("BusinessProcessAdd");
    publish([&](frmSynchronize& dialog) {
      WaitFor([&] { return server.WaitUntilHeld("BusinessProcessAdd", milliseconds(0)); });
      studio_test::ExpectGoneAtOnce(dialog, [&] { dialog.cmdCancel->click(); });
    });
    const int32_t pngId = server.Store().lastIssuedPngId;
    ASSERT_GT(pngId, 5);
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(record()->GetPngId(), pngId);
    EXPECT_TRUE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(std::to_string(pngId)), std::string::npos) << ui.messages[0].text;
    xml::Document file;
    ASSERT_TRUE(file.load(path));
    EXPECT_EQ(file.selectSingleNode("//Synchronize/Servers/Server[last()]/PngId").text(),
              std::to_string(pngId));
    if (late != Late::StillHeld) {
      studio_test::ReleaseAndSettle(server);
      EXPECT_EQ(record()->GetXMLNode().hasAttribute("Unconfirmed"), late == Late::Lost);
      server.Restore();
    }

    publish([&](frmSynchronize& dialog) {
      if (late == Late::StillHeld) {
        // The second sending waits beside the first; then the server answers both.
        WaitFor([&] { return CallsOf("BusinessProcessAdd") == adds + 2; });
        studio_test::ReleaseAndSettle(server);
      }
      WaitFor([&] { return !dialog.Waiting(); });
    });
    studio_test::ReleaseAndSettle(server);
    std::set<int32_t> processes;
    size_t versions = 0;
    for (const repotest::StoredVersion& version : server.Store().versions)
      if (version.pngId != 5) {
        processes.insert(version.pngId);
        versions += version.pngId == pngId;
      }
    EXPECT_EQ(processes, std::set<int32_t>{pngId});
    EXPECT_EQ(versions, late == Late::StillHeld ? 1u : 2u);
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(record()->GetPngId(), pngId);
    if (late != Late::StillHeld) {
      EXPECT_FALSE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
      EXPECT_EQ(record()->GetVersionId(), 2);
    }
    EXPECT_EQ(CallsOf("BusinessProcessGetNewPngId"), pngIdsAsked + 1);
  }
}

}  // namespace
