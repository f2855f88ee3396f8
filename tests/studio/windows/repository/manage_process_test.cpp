// The process and version manager against the test repository server, through the real
// repository engine and SOAP client: the process tree, its lazily loaded version folders, the
// version tools and the local copy of a version.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTest>
#include <QTime>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "General.h"
#include "cSinchronize.h"
#include "frmManageProcess.h"
#include "fs/files.h"
#include "qt_app.h"
#include "qt_translations.h"
#include "qt_ui_services.h"
#include "repository_home.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "window_texts.h"
#include "xml/xml.h"

namespace {

using repotest::RepositoryStore;
using repotest::StoredVersion;

// The file name differs from any that the copy tests choose, so finding the new path in a written
// copy proves it was replaced; the process number has to come through unchanged.
constexpr const char* kDefinition =
    "<BPDefinition><Properties><FileName><![CDATA[orders.wfz]]></FileName></Properties>"
    "<BusinessProcess><PngId>12</PngId></BusinessProcess></BPDefinition>";

// Process 12 with an inactive version 1 and an active version 3, both described "Orders".
RepositoryStore OrdersStore() {
  RepositoryStore store = repotest::SampleStore();
  store.versions.clear();
  // Buyer stands before Admin so that a test can tell stored order from sorted order.
  const repotest::StoredOrganization acme{"1", "Acme", "2", {"Buyer", "Admin"}};
  // The third field is the active flag. The last two texts form the date: a day number and the
  // decimal digits of the day's fraction, so "45001" with "25" means day 45001.25, six in the
  // morning.
  store.versions.push_back({12,
                            1,
                            0,
                            {{"1", true, "Orders"}, {"2", false, "Pedidos"}},
                            kDefinition,
                            "ana",
                            "",
                            {acme},
                            "45000",
                            "5"});
  store.versions.push_back(
      {12, 3, 1, {{"1", true, "Orders"}}, kDefinition, "ana", "", {acme}, "45001", "25"});
  return store;
}

class ManageProcess : public studio_test::RepositoryHome {
 protected:
  void SetUp() override {
    RepositoryHome::SetUp();
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()))
        << sinchronize.GetErrorDescription();
  }

  // The window shown over the connected synchronisation object, as the manage command shows it
  // but without its modal loop.
  std::unique_ptr<frmManageProcess> Open() {
    // The synchronisation object has to be set before show(), because showing the window starts
    // the process listing. The window only borrows the pointer; the fixture member outlives the
    // windows made in the tests.
    auto window = std::make_unique<frmManageProcess>();
    window->oSinchronize = &sinchronize;
    window->show();
    Settle(*window);
    return window;
  }

  // Waits until the window has its answer from the server.
  static void Settle(frmManageProcess& window) {
    // qWaitFor keeps the event loop turning, which the window needs to receive its answer. After
    // five seconds the test is marked as failed but goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Waiting(); }, 5000));
  }

  static QTreeWidgetItem* Process(frmManageProcess& window, const std::string& text) {
    // Without the recursive flag findItems looks at top-level items only, so a version or detail
    // with the same text is not found. The result is null when no process matches.
    const QList<QTreeWidgetItem*> found =
        window.TreeProcess->findItems(QString::fromStdString(text), Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }
  // The versions folder of process 12.
  static QTreeWidgetItem* Folder(frmManageProcess& window) {
    // Needs process 12 to be listed: a null from Process is dereferenced here.
    return Process(window, "12 - Orders")->child(0);
  }

  // `id` is the action's Qt object name, and an id that the window lacks would dereference null.
  static QAction& Tool(frmManageProcess& window, const char* id) { return *window.findChild<QAction*>(id); }
  // The result follows the order of this list, not that of the toolbar, so expected lists have to
  // be written in the same order.
  static std::vector<std::string> EnabledTools(frmManageProcess& window) {
    std::vector<std::string> enabled;
    for (const char* id : {"ID_LocalCopy", "ID_SetVersionAsActive", "ID_DeleteVersion", "ID_RefreshVersions",
                           "ID_RefreshProcess"})
      if (Tool(window, id).isEnabled()) enabled.push_back(id);
    return enabled;
  }

  // How often the server received `operation`.
  int CallsOf(const std::string& operation) const {
    // The record covers the server's whole life, across several windows, so a test that repeats an
    // action has to compare with an earlier count.
    const std::vector<repotest::ReceivedCall> calls = server.Calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(),
                      [&](const repotest::ReceivedCall& call) { return call.operation == operation; }));
  }
  // The stored version ids of process 12.
  std::vector<int32_t> StoredVersionIds() const {
    std::vector<int32_t> ids;
    for (const StoredVersion& version : server.Store().versions)
      if (version.pngId == 12) ids.push_back(version.versionId);
    return ids;
  }

  // Expands process 12's folder and selects its version `versionId`.
  static void SelectVersion(frmManageProcess& window, int32_t versionId) {
    QTreeWidgetItem* folder = Folder(window);
    folder->setExpanded(true);
    Settle(window);
    for (int i = 0; i < folder->childCount(); ++i)
      if (folder->child(i)->data(0, frmManageProcess::kTagRole).toInt() == versionId)
        window.TreeProcess->setCurrentItem(folder->child(i));
  }

  // One box from the central error reporter, the copy's location in the logged source, and the
  // window usable again; then the record is cleared for the next case.
  void ExpectCopyReported(frmManageProcess& window, const std::string& what) {
    EXPECT_EQ(ui.messages.size(), 1u) << what;
    // A fatal assertion in a helper leaves only the helper; the calling test carries on, and the
    // lists are then not cleared.
    ASSERT_FALSE(logger.calls.empty()) << what;
    EXPECT_NE(logger.calls.back().source.find(" frmManageProcess.LocalCopy() "), std::string::npos) << what;
    EXPECT_TRUE(window.isEnabled()) << what;
    EXPECT_FALSE(window.PanelProgress->isVisible()) << what;
    ui.messages.clear();
    logger.calls.clear();
  }

  // Declared before the synchronisation object, so it is destroyed after it and the server is
  // still there while the connection goes away.
  repotest::RepositoryTestServer server{OrdersStore()};
  cSinchronize sinchronize;
};

TEST_F(ManageProcess, ListsEachProcessWithAVersionsFolderLoadedOnlyWhenExpanded) {
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Manage Process");
  EXPECT_EQ(window->lblConnection->text().toStdString(), "Active Connection: " + server.Url());
  // The store holds two versions of process 12, yet the tree has one node: versions are grouped
  // under their process.
  ASSERT_EQ(window->TreeProcess->topLevelItemCount(), 1);
  QTreeWidgetItem* process = Process(*window, "12 - Orders");
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->data(0, frmManageProcess::kTagRole).toString(), "PROCESS");
  ASSERT_EQ(process->childCount(), 1);
  QTreeWidgetItem* folder = process->child(0);
  EXPECT_EQ(folder->text(0), "Versions");
  // On a folder this role tells whether its versions are loaded: 0 before, 1 after. On a version
  // the same role holds the active flag.
  EXPECT_EQ(folder->data(0, frmManageProcess::kDataRole).toInt(), 0);
  // The placeholder child gives the folder something to expand; the real versions take its place
  // on the first expansion.
  ASSERT_EQ(folder->childCount(), 1);
  EXPECT_EQ(folder->child(0)->text(0), "Loading Versions ...");
  // Opening the window lists processes only, and no version request goes out until a folder is
  // expanded.
  EXPECT_EQ(CallsOf("BusinessProcessGetOneAllVersions"), 0);
  EXPECT_EQ(EnabledTools(*window), std::vector<std::string>{"ID_RefreshProcess"});

  folder->setExpanded(true);
  Settle(*window);
  ASSERT_EQ(CallsOf("BusinessProcessGetOneAllVersions"), 1);
  EXPECT_EQ(server.Calls().back().arguments.at(2), "12");
  EXPECT_EQ(folder->data(0, frmManageProcess::kDataRole).toInt(), 1);
  EXPECT_EQ(folder->data(0, frmManageProcess::kPictureRole).toString(), "Open");
  ASSERT_EQ(folder->childCount(), 2);
  QTreeWidgetItem* inactive = folder->child(0);
  QTreeWidgetItem* active = folder->child(1);
  EXPECT_EQ(inactive->text(0), "Version: 1 - Orders");
  EXPECT_EQ(inactive->data(0, frmManageProcess::kDataRole).toInt(), 0);
  EXPECT_FALSE(inactive->font(0).bold());
  EXPECT_EQ(active->text(0), "(ACTIVE) Version: 3 - Orders");
  EXPECT_EQ(active->data(0, frmManageProcess::kDataRole).toInt(), 1);
  EXPECT_EQ(active->data(0, frmManageProcess::kPictureRole).toString(), "Active");
  EXPECT_TRUE(active->font(0).bold());
  EXPECT_EQ(active->foreground(0).color(), QColor(255, 0, 0));

  // The details of a version in their order, the organisation with its profiles.
  std::vector<std::string> details;
  for (int i = 0; i < inactive->childCount(); ++i)
    details.push_back(inactive->child(i)->text(0).toStdString());
  // Fatal, because the lines below index the four details directly.
  ASSERT_EQ(details.size(), 4u);
  EXPECT_EQ(details[0], "Descriptions");
  // rfind with position 0 tests for a prefix only; the date that follows depends on the locale and
  // has a test of its own.
  EXPECT_EQ(details[1].rfind("Last Update: ", 0), 0u);
  EXPECT_EQ(details[2], "User: Lopez,Ana");
  EXPECT_EQ(details[3], "Organizations");
  EXPECT_EQ(inactive->child(0)->child(1)->text(0), "2 - Pedidos");
  QTreeWidgetItem* organization = inactive->child(3)->child(0);
  EXPECT_EQ(organization->text(0), "Acme - OrgId: 1 - UOId: 2");
  ASSERT_EQ(organization->childCount(), 2);
  // Admin comes second, as stored, so profiles are not sorted in this tree.
  EXPECT_EQ(organization->child(1)->text(0), "Admin");

  // A loaded folder is not asked for again; Refresh Versions asks and rebuilds it.
  folder->setExpanded(false);
  folder->setExpanded(true);
  Settle(*window);
  EXPECT_EQ(CallsOf("BusinessProcessGetOneAllVersions"), 1);
  // Refresh Versions acts on the selected folder, so the folder is made current before the
  // trigger.
  window->TreeProcess->setCurrentItem(folder);
  Tool(*window, "ID_RefreshVersions").trigger();
  Settle(*window);
  EXPECT_EQ(CallsOf("BusinessProcessGetOneAllVersions"), 2);
  EXPECT_EQ(folder->childCount(), 2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ManageProcess, ToolsFollowTheSelectionAndNoneWorksOnThePlaceholder) {
  // The placeholder stays when the folder's load fails.
  server.Fail("BusinessProcessGetOneAllVersions", {-2147220000, "The store is down", "RepoServer.Versions"});
  auto window = Open();
  QTreeWidgetItem* folder = Folder(*window);
  folder->setExpanded(true);
  Settle(*window);
  EXPECT_EQ(ui.messages.size(), 1u);
  // A failed load leaves the flag at 0 and the placeholder in place, so the folder does not pass
  // for an empty but loaded one.
  EXPECT_EQ(folder->data(0, frmManageProcess::kDataRole).toInt(), 0);
  ASSERT_EQ(folder->childCount(), 1);
  window->TreeProcess->setCurrentItem(folder->child(0));
  EXPECT_EQ(window->TreeProcess->currentItem()->text(0), "Loading Versions ...");
  EXPECT_EQ(EnabledTools(*window), std::vector<std::string>{"ID_RefreshProcess"});
  ui.messages.clear();
  // Triggered although disabled: neither a request nor a question nor a file dialog may come of
  // it, which the cleared lists and the sum of zero calls show.
  for (const char* id : {"ID_LocalCopy", "ID_SetVersionAsActive", "ID_DeleteVersion"})
    Tool(*window, id).trigger();
  EXPECT_EQ(
      CallsOf("BusinessProcessDel") + CallsOf("BusinessProcessSetActive") + CallsOf("BusinessProcessGetOne"),
      0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.saveChoices.empty());

  window->TreeProcess->setCurrentItem(folder);
  EXPECT_EQ(EnabledTools(*window), (std::vector<std::string>{"ID_RefreshVersions", "ID_RefreshProcess"}));
  // Ends the failure set at the start; only then can the refresh load the versions that
  // SelectVersion needs.
  server.Restore();
  Tool(*window, "ID_RefreshVersions").trigger();
  Settle(*window);
  SelectVersion(*window, 3);
  EXPECT_EQ(EnabledTools(*window), (std::vector<std::string>{"ID_LocalCopy", "ID_SetVersionAsActive",
                                                             "ID_DeleteVersion", "ID_RefreshProcess"}));
  // The third child of a version is its user line. A detail is not a version itself, so the
  // version tools switch off again.
  window->TreeProcess->setCurrentItem(window->TreeProcess->currentItem()->child(2));
  EXPECT_EQ(EnabledTools(*window), std::vector<std::string>{"ID_RefreshProcess"});
  window->TreeProcess->setCurrentItem(Process(*window, "12 - Orders"));
  EXPECT_EQ(EnabledTools(*window), std::vector<std::string>{"ID_RefreshProcess"});
}

TEST_F(ManageProcess, DeleteAsksWithNoAsTheDefaultAndDeletesOnlyOnYes) {
  auto window = Open();
  SelectVersion(*window, 3);
  ui.answers = {ui::Answer::No};
  Tool(*window, "ID_DeleteVersion").trigger();
  Settle(*window);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  // No is the default button, so that pressing Enter by habit does not delete a version.
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  EXPECT_EQ(ui.messages[0].text, window->MsgDeleteVersion);
  EXPECT_EQ(CallsOf("BusinessProcessDel"), 0);
  EXPECT_EQ(StoredVersionIds(), (std::vector<int32_t>{1, 3}));

  ui.answers = {ui::Answer::Yes};
  Tool(*window, "ID_DeleteVersion").trigger();
  Settle(*window);
  // Version 3 is the active one, so being active does not protect a version from deletion.
  EXPECT_EQ(StoredVersionIds(), std::vector<int32_t>{1});
  QTreeWidgetItem* folder = Folder(*window);
  EXPECT_EQ(window->TreeProcess->currentItem(), folder);
  // One request from SelectVersion and one from the reload after the deletion; the refused attempt
  // adds none.
  EXPECT_EQ(CallsOf("BusinessProcessGetOneAllVersions"), 2);
  ASSERT_EQ(folder->childCount(), 1);
  EXPECT_EQ(folder->child(0)->text(0), "Version: 1 - Orders");
  // Both messages are the question, one per attempt; a successful deletion is not announced.
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(ManageProcess, SetActiveMakesTheVersionActiveAndReloadsTheFolder) {
  auto window = Open();
  SelectVersion(*window, 1);
  Tool(*window, "ID_SetVersionAsActive").trigger();
  Settle(*window);
  QTreeWidgetItem* folder = Folder(*window);
  EXPECT_EQ(window->TreeProcess->currentItem(), folder);
  // Activating version 1 also takes the mark from version 3, as at most one version is active. The
  // texts come from the reloaded folder, and no question is asked.
  EXPECT_EQ(folder->child(0)->text(0), "(ACTIVE) Version: 1 - Orders");
  EXPECT_EQ(folder->child(1)->text(0), "Version: 3 - Orders");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ManageProcess, AFolderWhoseProcessIsGoneTakesItsProcessNodeAway) {
  auto window = Open();
  window->TreeProcess->setCurrentItem(Folder(*window));
  // Empties the store behind the window's back, so the refresh gets no version for a process that
  // the tree still shows.
  server.Edit([](RepositoryStore& store) { store.versions.clear(); });
  Tool(*window, "ID_RefreshVersions").trigger();
  Settle(*window);
  // The process node goes together with its folder, so any item pointer into that branch would now
  // dangle; the test keeps none.
  EXPECT_EQ(window->TreeProcess->topLevelItemCount(), 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ManageProcess, ProcessNumberIsTheNumberTheProcessNodeStartsWith) {
  struct Case {
    const char* text;
    int32_t pngId;
  };
  // The number ends at the first character that is not a digit: a later hyphen does not matter,
  // leading blanks are skipped, and text without a leading number gives 0.
  for (const Case& c : {Case{"12 - Orders", 12}, Case{"12 - A-B", 12}, Case{"abc", 0}, Case{"  7-x", 7}}) {
    QTreeWidget tree;
    auto* process = new QTreeWidgetItem(&tree, QStringList{c.text});
    // Builds process, untitled folder and version. The version's own text holds a 3, so getting
    // the process's number proves that the method climbs to the top node. The tree owns and
    // deletes the items.
    auto* version = new QTreeWidgetItem(new QTreeWidgetItem(process), QStringList{"Version: 3 - Orders"});
    EXPECT_EQ(frmManageProcess::GetPngIdFromNode(process), c.pngId) << c.text;
    EXPECT_EQ(frmManageProcess::GetPngIdFromNode(version), c.pngId) << c.text;
  }
}

TEST_F(ManageProcess, AListingErrorIsReportedOnceWithTheServersSourceAndTheWindowsLocation) {
  server.Fail("BusinessProcessGetAll45", {-2147220000, "The store is down", "RepoServer.GetAll"});
  auto window = Open();
  EXPECT_EQ(window->TreeProcess->topLevelItemCount(), 0);
  EXPECT_EQ(ui.messages.size(), 1u);
  ASSERT_FALSE(logger.calls.empty());
  const std::string source = logger.calls.back().source;
  const std::string location = " frmManageProcess.FillProcess() ";
  ASSERT_GE(source.size(), location.size());
  EXPECT_EQ(source.substr(source.size() - location.size()), location);
  // The logged source is the engine's error source followed by the window's location, with nothing
  // between them. Cutting the known location off the end leaves exactly what the synchronisation
  // object reports.
  EXPECT_EQ(source.substr(0, source.size() - location.size()), sinchronize.GetErrorSource());
  EXPECT_NE(source.find("RepoServer.GetAll"), std::string::npos);
  EXPECT_NE(logger.calls.back().description.find("The store is down"), std::string::npos);
  // The window must not stay disabled or keep its progress panel after a failed listing, or the
  // user could not try again.
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(window->PanelProgress->isVisible());
}

TEST_F(ManageProcess, LocalCopyWritesTheVersionWithItsFullPathAndTheExtension) {
  struct Case {
    const char* typed;
    const char* written;
  };
  // A name without the extension gets it, and a different one is kept and extended, not replaced:
  // "copy.xml" becomes "copy.xml.wfz".
  for (const Case& c : {Case{"copy", "copy.wfz"}, Case{"copy.xml", "copy.xml.wfz"}}) {
    auto window = Open();
    SelectVersion(*window, 3);
    // Queues the path that the recording UI answers the save dialog with; the choices are cleared
    // because the loop expects one per pass.
    ui.files = {home.path() + "/" + c.typed};
    ui.saveChoices.clear();
    Tool(*window, "ID_LocalCopy").trigger();
    Settle(*window);
    ASSERT_EQ(ui.saveChoices.size(), 1u) << c.typed;
    // The suggested name is the version's description, not the file name inside the definition.
    EXPECT_EQ(ui.saveChoices[0].fileName, "Orders");
    EXPECT_EQ(ui.saveChoices[0].defaultSuffix, "wfz");
    ASSERT_EQ(ui.saveChoices[0].filters.size(), 1u);
    EXPECT_EQ(ui.saveChoices[0].filters[0].name, "KORVAN Files (*.wfz)");
    EXPECT_EQ(ui.saveChoices[0].filters[0].patterns, std::vector<std::string>{"*.wfz"});
    const std::string path = home.path() + "/" + c.written;
    xml::Document written;
    ASSERT_TRUE(written.load(path)) << path;
    // The full path as written, extension included, replaces the stored "orders.wfz".
    EXPECT_EQ(written.selectSingleNode("/BPDefinition/Properties/FileName").text(), path);
    EXPECT_EQ(written.selectSingleNode("/BPDefinition/BusinessProcess/PngId").text(), "12");
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(ManageProcess, ACancelledLocalCopyWritesNothingAndAFailingOneIsReported) {
  testkit::TempDir target;
  auto window = Open();
  SelectVersion(*window, 3);
  // No file is queued, so the save dialog counts as cancelled.
  Tool(*window, "ID_LocalCopy").trigger();
  Settle(*window);
  EXPECT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());

  ui.files = {target.path() + "/missing/copy"};
  Tool(*window, "ID_LocalCopy").trigger();
  Settle(*window);
  // The copy reports the missing folder and does not create it.
  EXPECT_FALSE(fs::FolderExists(target.path() + "/missing"));
  ExpectCopyReported(*window, "a folder that does not exist");

  // The last stored version is version 3, the one still selected in the window.
  server.Edit([](RepositoryStore& store) { store.versions.back().definition = "not a document"; });
  ui.files = {target.path() + "/copy"};
  Tool(*window, "ID_LocalCopy").trigger();
  Settle(*window);
  // Still two, from the cancelled and the missing-folder attempts: a definition that cannot be
  // parsed is reported before the user is asked for a file name.
  EXPECT_EQ(ui.saveChoices.size(), 2u);
  EXPECT_FALSE(fs::FileExists(target.path() + "/copy.wfz"));
  ExpectCopyReported(*window, "a version without a definition");
}

TEST_F(ManageProcess, ALocalCopyIntoAReadOnlyFolderIsReported) {
  // Permission bits do not hold root back, so the write would succeed and the test would fail for
  // no reason.
  if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the root user";
  testkit::TempDir target;
  auto window = Open();
  SelectVersion(*window, 3);
  ASSERT_EQ(chmod(target.path().c_str(), 0555), 0);
  ui.files = {target.path() + "/copy"};
  Tool(*window, "ID_LocalCopy").trigger();
  Settle(*window);
  // Write permission comes back before the checks, so the temporary folder can be removed whatever
  // they find.
  chmod(target.path().c_str(), 0755);
  EXPECT_FALSE(fs::FileExists(target.path() + "/copy.wfz"));
  ExpectCopyReported(*window, "a read-only folder");
}

// Closing the window while the server deletes a version or makes one active, by Close or by
// the close box, in both languages: the window goes at once, the user is told that the server
// may have done it, and the server does it. While it waits the active version's red is greyed
// with the rest of the tree.
TEST_F(ManageProcess, ClosingDuringAStalledChangeSaysTheServerMayHaveDoneIt) {
  struct Case {
    const char* tool;
    const char* operation;
    // A pointer to member, so the text is read from the window of the current pass, in that pass's
    // language.
    std::string frmManageProcess::*notice;
  };
  const Case cases[] = {
      {"ID_DeleteVersion", "BusinessProcessDel", &frmManageProcess::MsgDeleteMayBeDone},
      {"ID_SetVersionAsActive", "BusinessProcessSetActive", &frmManageProcess::MsgSetActiveMayBeDone}};
  for (const char* language : {"English", "Spanish"})
    for (const Case& c : cases)
      for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(std::string(language) + " " + c.tool +
                     (closeBox ? " closed by the close box" : " closed"));
        UseLanguage(language, testkit::DataPath("languages"));
        server.Restore();
        // Each pass starts from a full store, because the previous one ends by emptying it.
        server.Edit([](RepositoryStore& store) { store = OrdersStore(); });
        auto window = Open();
        SelectVersion(*window, 1);
        QTreeWidgetItem* active = Folder(*window)->child(1);
        ASSERT_EQ(active->data(0, frmManageProcess::kDataRole).toInt(), 1);
        EXPECT_EQ(active->foreground(0).color(), QColor(255, 0, 0));
        ui.messages.clear();
        // Answers the deletion question. Making a version active asks nothing, so there the answer
        // stays unused until the next assignment replaces the list.
        ui.answers = {ui::Answer::Yes};
        const int before = CallsOf(c.operation);
        server.Hold(c.operation);
        Tool(*window, c.tool).trigger();
        // The request has to be at the server before the window closes; otherwise the close could
        // come first and the case under test would not arise.
        ASSERT_TRUE(server.WaitUntilHeld(c.operation));
        EXPECT_EQ(active->foreground(0).color(),
                  window->TreeProcess->palette().color(QPalette::Disabled, QPalette::Text));
        // Counts what was shown before the closing: one question for a deletion, none for an
        // activation. The closing has to add exactly one message to either.
        const size_t asked = ui.messages.size();
        studio_test::ExpectGoneAtOnce(*window,
                                      [&] { closeBox ? void(window->close()) : window->cmdCancel->click(); });
        ASSERT_EQ(ui.messages.size(), asked + 1);
        // Rules out an empty text, which would make the comparison below hold without telling the
        // user anything.
        EXPECT_FALSE((*window.*c.notice).empty());
        EXPECT_EQ(ui.messages.back().text, *window.*c.notice);
        EXPECT_EQ(
            ui.messages.back().text,
            studio_test::LanguageText("frmManageProcess", c.notice == &frmManageProcess::MsgDeleteMayBeDone
                                                              ? "MsgDeleteMayBeDone"
                                                              : "MsgSetActiveMayBeDone"));
        studio_test::ReleaseAndSettle(server);
        // The operation reached the server exactly once: closing neither withdrew nor repeated it.
        EXPECT_EQ(CallsOf(c.operation), before + 1);
        if (c.operation == std::string("BusinessProcessDel")) {
          EXPECT_EQ(StoredVersionIds(), std::vector<int32_t>{3});
        } else {
          // Index 0 is version 1, the one selected, which was stored as inactive.
          EXPECT_EQ(server.Store().versions[0].active, 1);
        }
        window.reset();
        server.Edit([](RepositoryStore& store) { store.versions.clear(); });
        const int calls = static_cast<int>(server.Calls().size());
        // Closing while only a listing runs says nothing.
        window = std::make_unique<frmManageProcess>();
        // Built by hand and not through Open, whose Settle would wait in vain for the listing that
        // is held here.
        window->oSinchronize = &sinchronize;
        server.Hold("BusinessProcessGetAll45");
        window->show();
        ASSERT_TRUE(server.WaitUntilHeld("BusinessProcessGetAll45"));
        ui.messages.clear();
        studio_test::ExpectGoneAtOnce(*window, [&] { window->cmdCancel->click(); });
        studio_test::ReleaseAndSettle(server);
        EXPECT_TRUE(ui.messages.empty());
        // The one further call is the listing itself, so the closing sent nothing more.
        EXPECT_EQ(static_cast<int>(server.Calls().size()), calls + 1);
      }
}

// The version dates of the tree and the local-copy file dialog, with Qt's texts, follow the
// interface language, as the program sets it: Spanish and English read back from the windows.
TEST_F(ManageProcess, TheVersionDatesAndTheLocalCopyDialogFollowTheInterfaceLanguage) {
  struct Case {
    const char* language;
    const char* locale;
    const char* folderType;
  };
  testkit::TempDir start;
  // A single subfolder gives the file dialog exactly one row, whose type and date can then be read
  // by position.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(start.path() + "/sub")));
  const QDateTime modified = QFileInfo(QString::fromStdString(start.path() + "/sub")).lastModified();
  VireoStudio::QtUiServices boxes;
  VireoStudio::QtTranslations translations;
  for (const Case& c : {Case{"Spanish", "es_ES", "Carpeta"}, Case{"English", "en_US", "Folder"}}) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language, testkit::DataPath("languages"));
    translations.Use(c.language);
    const QLocale locale(c.locale);
    // Use also sets Qt's default locale, which is what the dates in the windows are formatted
    // with.
    EXPECT_EQ(QLocale().name(), locale.name());
    auto window = Open();
    SelectVersion(*window, 3);
    QTreeWidgetItem* version = window->TreeProcess->currentItem();
    ASSERT_NE(version, nullptr);
    // Day 45001 at a quarter of the day.
    const QString date = locale.toString(QDate(1899, 12, 30).addDays(45001), QLocale::ShortFormat) + " " +
                         locale.toString(QTime(6, 0), QLocale::ShortFormat);
    // Day 0 is 30 December 1899, so day 45001 is 16 March 2023, and 0.25 of a day is 6:00.
    EXPECT_EQ(version->child(1)->text(0).toStdString(),
              studio_test::LanguageText("frmManageProcess", "TreeLastUpdate") + date.toStdString());

    // The real Qt services replace the recording ones for this step, since only they open an
    // actual file dialog whose texts can be read.
    VireoStudio::General::SetServices({nullptr, &boxes, &logger});
    QString type;
    QString shownDate;
    bool shown = false;
    // Set up before the trigger, because the dialog may block until it is answered.
    studio_test::AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
      shown = true;
      dialog.setDirectory(QString::fromStdString(start.path()));
      // "treeView" is the object name of the detail list in Qt's own file dialog; a native dialog
      // has no such child.
      auto* list = dialog.findChild<QTreeView*>("treeView");
      ASSERT_NE(list, nullptr);
      QAbstractItemModel& files = *list->model();
      // Qt's file model fills in the background, so the row has to be awaited before it is read.
      EXPECT_TRUE(QTest::qWaitFor([&] { return files.rowCount(list->rootIndex()) == 1; }, 5000));
      const QModelIndex sub = files.index(0, 0, list->rootIndex());
      EXPECT_EQ(sub.data().toString(), "sub");
      // The columns are name, size, type and date modified, so 2 is the type and 3 the date.
      type = files.index(0, 2, list->rootIndex()).data().toString();
      shownDate = files.index(0, 3, list->rootIndex()).data().toString();
      dialog.reject();
    });
    Tool(*window, "ID_LocalCopy").trigger();
    Settle(*window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
    // Put back before the fatal check, so that an early return cannot leave the services pointing
    // at the local `boxes`.
    VireoStudio::General::SetServices({nullptr, &ui, &logger});
    ASSERT_TRUE(shown);
    EXPECT_EQ(type.toStdString(), c.folderType);
    EXPECT_EQ(shownDate, locale.toString(modified, QLocale::ShortFormat));
  }
  translations.Use("");
}

}  // namespace
