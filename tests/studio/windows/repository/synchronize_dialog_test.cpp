// The publish dialog offscreen against the test repository server, through the real repository
// engine: its version list, its tools, the organisations dialog it opens and a publication.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../document_home.h"
#include "../../repository_session.h"
#include "General.h"
#include "cBusinessProcess.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "frmDisplayProfilesOrgs.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "qt_app.h"
#include "repository_test_server.h"
#include "watching_ui.h"

namespace {

// The tests open an example document, show the dialog over it, click its tools, and compare the
// grid, the document's server record, the file on disk and the test server's store. The usual
// order is OpenExample, ShowDialog, a click, then Settle, because the dialog works on a plain
// pointer to the document and gets its answers asynchronously. The organisations dialog opens
// modally during those steps, so a timer started in SetUp answers it from inside its event loop,
// as acceptOrganisations says. Boxes collect in ui, or in a WatchingUiServices when a test looks
// behind an open box.
constexpr const char* kRefusal = "The repository is down for maintenance.";
constexpr const char* kServerSource = "Repo.Versions";

// Holds one server, session, document and dialog per test. The document and session are declared
// before the dialog, which keeps plain pointers to both, and TearDown resets the dialog while they
// still exist.
class SynchronizeDialog : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    studio_test::App();
    DocumentHome::SetUp();
    // The setting is static and would outlast the test, so TearDown puts 250 back.
    dialogs::FrameDialog::SetCloseSpeed(0);
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()))
        << sinchronize.GetErrorDescription();
    // Every organisations dialog is answered as soon as its list is up, and counted.
    connect_ = QObject::connect(&poll_, &QTimer::timeout, [this] {
      // Other modal windows are left alone, so the display of a version's organisations can be
      // answered by the test that opens it. The name check is also what the static_cast below
      // relies on.
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal->objectName() != "frmSynOrganizations") return;
      auto* organisations = static_cast<frmSynOrganizations*>(modal);
      // It is answered once its list has arrived.
      if (organisations->Waiting()) return;
      // Counted on the tick that answers the dialog, not on the ticks that found it still waiting,
      // so one dialog adds one however long its list takes.
      ++organisationDialogs;
      if (acceptOrganisations)
        organisations->accept();
      else
        organisations->reject();
    });
    poll_.start(5);
  }
  void TearDown() override {
    // The timer's handler reads members of the fixture, so it is stopped and disconnected before
    // anything is taken down.
    poll_.stop();
    QObject::disconnect(connect_);
    dialog.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    DocumentHome::TearDown();
  }

  // The example opened, its first record naming this server for process 5 at `recordVersion`
  // (none: the record stays another server's, so the process was never published here).
  void OpenExample(std::optional<int> recordVersion) {
    // Only the first Server record is changed. With recordVersion 2 it names this server's URL,
    // process 5 and version 2, which makes the dialog list process 5 and select version 2.
    path = Example("Claims.wfz", [&](xml::Document& document) {
      if (!recordVersion) return;
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText(std::to_string(*recordVersion));
    });
    // Destroys the document opened before, so a dialog still showing it has to be reset first, as
    // the tests that loop over languages do.
    document = Open(path);
  }

  // The dialog as the publish command shows it, once its first activation has run.
  void ShowDialog() {
    dialog = std::make_unique<frmSynchronize>();
    dialog->oSinchronize = &sinchronize;
    dialog->oDocument = document.get();
    dialog->show();
    // Lets the first activation run. Settle alone could return at once if the dialog had not yet
    // started to wait.
    QTest::qWait(30);
    Settle();
  }
  // Waits until the dialog has its answer from the server.
  void Settle() const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->Waiting(); }, 5000));
  }

  QTableWidget& Grid() const { return *dialog->dtProcess; }
  // The cell must exist, because the item is used without a test for null; tests assert the row
  // count before reading cells.
  std::string Text(int row, int column) const { return Grid().item(row, column)->text().toStdString(); }
  // The first cell shows one description but keeps all of them in its user data, separated by
  // tabs, as in "1 - Orders\t2 - Pedidos".
  std::string EntryList(int row) const {
    return Grid().item(row, 0)->data(Qt::UserRole).toString().toStdString();
  }
  bool HasPicture(int row, int column) const { return !Grid().item(row, column)->icon().isNull(); }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (int i = 0; i < Grid().columnCount(); ++i)
      headings.push_back(Grid().horizontalHeaderItem(i)->text().toStdString());
    return headings;
  }
  // The order is new version, update, organisations; the expected triples in the tests follow it.
  std::vector<bool> ToolsOn() const {
    return {dialog->cmdNewVersion->isEnabled(), dialog->cmdUpdateVersion->isEnabled(),
            dialog->cmdProfilesOrganizations->isEnabled()};
  }
  // Looks the record up by this server's URL and gives null while the process has not been
  // published here, which the refusal tests use to show that nothing was recorded.
  std::shared_ptr<cServer> Record() {
    return document->GetBusinessProcess()->GetServers()->GetServer(server.Url());
  }
  size_t Listings() const {
    size_t count = 0;
    for (const repotest::ReceivedCall& call : server.Calls())
      count += call.operation == "BusinessProcessGetOneAllVersions";
    return count;
  }
  // Process id and version id together identify a version; the result is a copy, or empty if the
  // store has no such pair.
  std::optional<repotest::StoredVersion> Stored(int32_t pngId, int32_t versionId) const {
    for (const auto& version : server.Store().versions)
      if (version.pngId == pngId && version.versionId == versionId) return version;
    return std::nullopt;
  }
  // Ready again: enabled, the progress hidden, no busy pointer left behind.
  void ExpectReady() const {
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_FALSE(dialog->PanelProgress->isVisible());
    EXPECT_FALSE(dialog->tmrSyncro->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  repotest::RepositoryTestServer server;
  cSinchronize sinchronize;
  std::string path;
  std::unique_ptr<cDocument> document;
  std::unique_ptr<frmSynchronize> dialog;
  int organisationDialogs = 0;
  // Read on each tick, so it has to be set before the step that opens the organisations dialog. By
  // default that dialog is rejected.
  bool acceptOrganisations = false;

 private:
  QTimer poll_;
  QMetaObject::Connection connect_;
};

// The example's record belongs to another server, so there is no process id to list: no listing is
// sent, and the organisations dialog opens on the first activation instead. The timer rejects it,
// and the tools still come on, except for update, which has no row to work on.
TEST_F(SynchronizeDialog, AProcessNeverPublishedHereListsNothingAndAsksForItsOrganisationsAtOnce) {
  OpenExample(std::nullopt);
  ShowDialog();

  EXPECT_EQ(organisationDialogs, 1);
  EXPECT_EQ(Grid().rowCount(), 0);
  EXPECT_EQ(ToolsOn(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Listings(), 0u);
  const std::string description = document->GetBusinessProcess()->GetDefaultDescription();
  EXPECT_EQ(dialog->lblConnection->text().toStdString(), "Active Connection: " + server.Url());
  // There is no id yet, so nothing stands between the colon and the dash; once published, the id
  // appears there.
  EXPECT_EQ(dialog->lblBusinessProcess->text().toStdString(), "Business Process: - " + description);
  EXPECT_TRUE(ui.messages.empty());
  ExpectReady();

  // A later activation neither lists again nor asks again.
  dialog->hide();
  dialog->show();
  QTest::qWait(30);
  Settle();
  EXPECT_EQ(organisationDialogs, 1);
}

TEST_F(SynchronizeDialog, ListsEveryVersionWithItsDescriptionsActiveMarkDateAndUser) {
  OpenExample(2);
  ShowDialog();

  EXPECT_EQ(organisationDialogs, 0);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Description", "Version", "Active", "Last Update", "User",
                                                  "Organizations", "OrgData"}));
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Text(0, 0), "1 - Orders");
  EXPECT_EQ(EntryList(0), "1 - Orders\t2 - Pedidos");
  EXPECT_EQ(EntryList(1), "1 - Orders");
  // Two rows are joined into one string, so a failure prints both values together.
  EXPECT_EQ(Text(0, 1) + "|" + Text(1, 1), "1|2");
  // Version 2 is the active one, so the mark is expected in the second row only.
  EXPECT_FALSE(HasPicture(0, 2));
  EXPECT_TRUE(HasPicture(1, 2));
  // Compared as a date and time rather than as text, so the display format of the locale does not
  // matter.
  EXPECT_EQ(Grid().item(0, 3)->data(Qt::DisplayRole).toDateTime(),
            QDateTime(QDate(2023, 3, 15), QTime(12, 0, 0)));
  EXPECT_EQ(Grid().item(1, 3)->data(Qt::DisplayRole).toDateTime(),
            QDateTime(QDate(2023, 3, 16), QTime(6, 0, 0)));
  EXPECT_EQ(Text(0, 4) + "|" + Text(1, 4), "Lopez,Ana|Lopez,Ana");
  EXPECT_EQ(Text(0, 5), "Show");
  for (int column : {0, 1, 3, 4, 5}) EXPECT_TRUE(HasPicture(0, column)) << column;
  // Column 6 keeps its heading but stays out of the user's sight.
  EXPECT_TRUE(Grid().isColumnHidden(6));
  // The row of the record's version is selected.
  EXPECT_EQ(dialog->CurrentRow(), 1);
  EXPECT_EQ(ToolsOn(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(dialog->lblBusinessProcess->text().toStdString(),
            "Business Process: 5 - " + document->GetBusinessProcess()->GetDefaultDescription());
  EXPECT_EQ(Listings(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  ExpectReady();
}

TEST_F(SynchronizeDialog, TheOrganisationsButtonOfARowShowsThatVersionsOrganisations) {
  OpenExample(2);
  ShowDialog();
  ASSERT_EQ(Grid().rowCount(), 2);
  std::vector<std::string> shown;
  // Has to be arranged before the click, because the click does not return until the modal dialog
  // is closed.
  studio_test::AnswerNext<QDialog>([&](QDialog& modal) {
    if (auto* display = dynamic_cast<frmDisplayProfilesOrgs*>(&modal)) {
      for (int i = 0; i < display->treeOrg->topLevelItemCount(); ++i)
        shown.push_back(display->treeOrg->topLevelItem(i)->text(0).toStdString());
    }
    // Rejected whatever dialog turned up, so a wrong one fails the comparison below instead of
    // blocking the test.
    modal.reject();
  });
  auto* button = Grid().cellWidget(0, 5)->findChild<QToolButton*>("cmdShowOrganizations");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(shown, (std::vector<std::string>{"Acme - OrgId: 1 - UOId: 2"}));
  // The record had selected row 1; pressing the button in row 0 also moves the current row there.
  EXPECT_EQ(dialog->CurrentRow(), 0);
}

TEST_F(SynchronizeDialog, ARefusedListingIsOneBoxAndLeavesTheToolsOffWhileCloseStillWorks) {
  OpenExample(2);
  server.Fail("BusinessProcessGetOneAllVersions", {-2147220900, kRefusal, kServerSource});
  ShowDialog();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(kRefusal), std::string::npos) << ui.messages[0].text;
  ASSERT_FALSE(logger.calls.empty());
  const std::string source = logger.calls.back().source;
  // The logged source is a chain with the server's part first and the dialog's step last, so its
  // two ends are checked and the middle is left open.
  EXPECT_TRUE(source.starts_with(kServerSource)) << source;
  EXPECT_TRUE(source.ends_with(" frmSinchronize.FillVersions() ")) << source;
  EXPECT_EQ(organisationDialogs, 0);
  EXPECT_EQ(Grid().rowCount(), 0);
  EXPECT_EQ(ToolsOn(), (std::vector<bool>{false, false, false}));
  ExpectReady();

  // The tools stay off for the dialog's life, even once the server lists again.
  server.Restore();
  // Lists again by a direct call. The rows now arrive, but the earlier refusal still decides the
  // tools, and no second box appears.
  dialog->FillVersions();
  Settle();
  EXPECT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(ToolsOn(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(ui.messages.size(), 1u);

  ExpectReady();
  dialog->cmdCancel->click();
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SynchronizeDialog, PublishingANewProcessAddsItsRecordSavesTheFileAndSelectsTheNewRow) {
  OpenExample(std::nullopt);
  // Set ahead of ShowDialog, because the organisations are asked for during the first activation
  // and the publication needs them accepted.
  acceptOrganisations = true;
  ShowDialog();
  ASSERT_EQ(organisationDialogs, 1);
  dialog->chkSetAsActive->click();
  dialog->cmdNewVersion->click();
  Settle();

  ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
  const std::shared_ptr<cServer> record = Record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetPngId(), 6);  // the sample store holds process 5
  EXPECT_EQ(record->GetVersionId(), 1);
  EXPECT_EQ(record->GetUser()->GetCompleteUserName(), "Lopez,Ana");
  const std::optional<repotest::StoredVersion> stored = Stored(6, 1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->active, 1);
  // The definition held by the server already carries the new process id, so the record was filled
  // in before the document was sent.
  EXPECT_NE(stored->definition.find("<PngId>6</PngId>"), std::string::npos);
  // The file equals the document in memory, so it was saved after the record had been added.
  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());

  ASSERT_EQ(Grid().rowCount(), 1);
  EXPECT_EQ(Text(0, 1), "1");
  EXPECT_EQ(dialog->CurrentRow(), 0);
  // Update is on now that there is a row to overwrite.
  EXPECT_EQ(ToolsOn(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(dialog->lblBusinessProcess->text().toStdString(),
            "Business Process: 6 - " + document->GetBusinessProcess()->GetDefaultDescription());
  ExpectReady();
}

TEST_F(SynchronizeDialog, UpdateAsksForARowFirstAndOverwritesTheChosenVersion) {
  OpenExample(2);
  ShowDialog();
  ASSERT_EQ(Grid().rowCount(), 2);
  const std::string before = testkit::ReadAll(path);

  // Takes away the selection the record's version gave at opening, so update has no row and must
  // refuse without a call or a change to the file.
  Grid().clearSelection();
  dialog->cmdUpdateVersion->click();
  Settle();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Must select Business Process To Update first.");
  EXPECT_EQ(testkit::ReadAll(path), before);
  for (const repotest::ReceivedCall& call : server.Calls())
    EXPECT_NE(call.operation, "BusinessProcessUpdate");
  ExpectReady();

  // Row 0 is version 1 while the record names version 2. The chosen row wins: version 1 is
  // overwritten and the record moves from 2 to 1.
  Grid().setCurrentCell(0, 0);
  dialog->cmdUpdateVersion->click();
  Settle();
  // Still the one box from the refusal, so the second click raised none.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Record()->GetVersionId(), 1);
  // The server holds the document, whose record already names the version it overwrote.
  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(Stored(5, 1)->definition));
  EXPECT_EQ(sent.selectSingleNode("//Synchronize/Servers/Server[PngId='5']/VersionId").text(), "1");
  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());
  EXPECT_EQ(dialog->CurrentRow(), 0);
  ExpectReady();
}

// Publishing over a log-on whose answer holds no EMail: the user is told in the interface's
// language what is missing and what to do, and the server is asked for no id.
TEST_F(SynchronizeDialog, ALogOnWithoutAnEMailIsToldInTheInterfaceLanguageAndNoIdIsTaken) {
  // SetUp has already logged on with the full answer, so each pass of the loop connects again to
  // get the one without the EMail.
  server.Edit([](repotest::RepositoryStore& store) { store.users[0].answersEMail = false; });
  std::vector<std::string> told;
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    UseLanguage(language, testkit::DataPath("languages"));
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
    OpenExample(std::nullopt);
    acceptOrganisations = true;
    ShowDialog();
    const std::string before = testkit::ReadAll(path);
    // Counted after the dialog has settled, so only requests made by the click can raise the
    // number.
    const size_t calls = server.Calls().size();
    // Drops what the first activation raised; the next test shows that it gives the same refusal.
    ui.messages.clear();
    dialog->cmdNewVersion->click();
    Settle();

    ASSERT_EQ(ui.messages.size(), 1u);
    std::string expected = prefs::ReadWindowTexts("frmSynchronize")->Text("msgMissingLogOn");
    // The text must contain "%1" in both languages: without it find returns npos and replace
    // throws.
    expected.replace(expected.find("%1"), 2, "EMail");
    EXPECT_EQ(ui.messages[0].text, expected);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning);
    told.push_back(ui.messages[0].text);
    const std::vector<repotest::ReceivedCall> received = server.Calls();
    EXPECT_EQ(received.size(), calls) << received.back().operation;
    EXPECT_EQ(Record(), nullptr);
    EXPECT_EQ(testkit::ReadAll(path), before);
    ExpectReady();
    // The dialog goes before the next pass opens a new document in place of the one it points to.
    dialog.reset();
  }
  // The expected text is read from the same language files the dialog uses, so this comparison is
  // what shows that the two languages really give different messages.
  EXPECT_NE(told[0], told[1]);
}

// The first publication of a process over a log-on without an EMail, in both languages: the
// refusal comes before anything is asked of the server, on every step of that road (the
// organisations chosen at the first activation and with their tool, and the publication).
TEST_F(SynchronizeDialog, AnIncompleteLogOnIsRefusedBeforeTheServerIsAskedOnTheFirstPublication) {
  server.Edit([](repotest::RepositoryStore& store) { store.users[0].answersEMail = false; });
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    UseLanguage(language, testkit::DataPath("languages"));
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
    OpenExample(std::nullopt);
    acceptOrganisations = true;
    organisationDialogs = 0;
    // Taken before ShowDialog, unlike in the test above, so a request made during the first
    // activation would count too.
    const size_t calls = server.Calls().size();
    std::string refusal = prefs::ReadWindowTexts("frmSynchronize")->Text("msgMissingLogOn");
    refusal.replace(refusal.find("%1"), 2, "EMail");
    // The buttons behind each box are off while it is open.
    studio_test::WatchingUiServices watching;
    std::vector<bool> behind;
    // Uses the fixture's dialog when a box opens, not now; ShowDialog has created it by then.
    watching.onMessage = [&] {
      for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
               dialog->cmdNewVersion, dialog->cmdProfilesOrganizations, dialog->cmdCancel})
        behind.push_back(button->isEnabled());
    };
    VireoStudio::General::SetServices({nullptr, &watching, &logger});
    ShowDialog();
    // The null entry stands for the first activation, which ShowDialog has already caused, so that
    // step only checks. The two tools then follow in the order a user would try them.
    for (QToolButton* tool :
         {static_cast<QToolButton*>(nullptr), dialog->cmdProfilesOrganizations, dialog->cmdNewVersion}) {
      if (tool) tool->click();
      Settle();
      SCOPED_TRACE(tool ? tool->objectName().toStdString() : "the first activation");
      ASSERT_EQ(watching.messages.size(), 1u);
      EXPECT_EQ(watching.messages[0].text, refusal);
      EXPECT_EQ(behind, std::vector<bool>(3, false));
      EXPECT_TRUE(dialog->cmdNewVersion->isEnabled());
      EXPECT_EQ(server.Calls().size(), calls);
      EXPECT_EQ(organisationDialogs, 0);
      EXPECT_EQ(Record(), nullptr);
      ExpectReady();
      // Both collections are emptied after each step, so one box and three button states are
      // expected every time, while the call count stays measured from the start.
      watching.messages.clear();
      behind.clear();
    }
    // The fixture's ui returns before watching is destroyed at the end of this pass, since the
    // services hold its address.
    VireoStudio::General::SetServices({nullptr, &ui, &logger});
    dialog.reset();
  }
}

}  // namespace
