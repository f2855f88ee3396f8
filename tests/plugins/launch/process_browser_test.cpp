// The browser of the published processes: the tree built from the server's answers, the check
// rules and the choice OK accepts, and the window against the test repository server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTreeView>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PublishedProcessBrowser.h"
#include "cProcesses.h"
#include "cSinchronize.h"
#include "config_folder.h"
#include "frame_dialog.h"
#include "frame_errors.h"
#include "frmManageProcessLaunch.h"
#include "kit/PluginState.h"
#include "launch_test_support.h"
#include "process_tree_model.h"
#include "qt_app.h"
#include "repository_answers.h"
#include "repository_call.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using launchtest::Check;
using launchtest::FindKey;
using launchtest::WaitFor;
using VireoLaunch::ProcessNode;
using VireoLaunch::PublishedProcessBrowser;

// Gives each version two languages, of which the first is the default: "Claims" also yields
// "Claims (es)". The text of the tree nodes and keys comes from the default one.
repotest::StoredVersion Version(int32_t pPngId, int32_t pVersionId, int32_t pActive, const std::string& pText,
                                std::vector<repotest::StoredOrganization> pOrganizations) {
  return {pPngId,  pVersionId, pActive, {{"1", true, pText}, {"2", false, pText + " (es)"}},
          "<BP/>", "ana",      "",      std::move(pOrganizations),
          "38000", "25"};
}

// Process 7 with version 2 and the active version 3, each with the organisation Sales (12, unit
// 3) and its profiles; process 9 with one version.
repotest::RepositoryStore BrowserStore() {
  repotest::RepositoryStore store = repotest::SampleStore();
  // Replaces the sample store's versions but keeps its users. The tests reach nodes by position,
  // so the order counts: process 7 before 9, version 2 before 3. Sales has the same key in both
  // versions of process 7, so its key alone does not tell which of the two is meant; Audit is in
  // version 3 only.
  store.versions = {
      Version(7, 2, 0, "Claims", {{"12", "Sales", "3", {"Clerk", "Chief"}}}),
      Version(7, 3, 1, "Claims", {{"12", "Sales", "3", {"Clerk"}}, {"14", "Audit", "1", {"Boss"}}}),
      Version(9, 1, 1, "Orders", {{"20", "Shop", "2", {"Seller"}}})};
  return store;
}

std::shared_ptr<cProcesses> Answer(const std::string& pXml) {
  auto answer = std::make_shared<cProcesses>();
  answer->SetProcessesXML(pXml);
  return answer;
}

// Builds an answer from the stored versions that `pWanted` accepts, without any server, so the
// model tests can feed the tree either the whole list or the versions of one process.
std::shared_ptr<cProcesses> StoreAnswer(const std::function<bool(const repotest::StoredVersion&)>& pWanted) {
  const repotest::RepositoryStore store = BrowserStore();
  std::vector<repotest::StoredVersion> versions;
  for (const auto& version : store.versions)
    if (pWanted(version)) versions.push_back(version);
  return Answer(repotest::ProcessesXml(versions, store.users));
}

// A browser with the process list and the versions of process 7 loaded.
class BrowserModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Three stored versions give two process nodes, because the versions of process 7 share one.
    // The answer dies at the end of this statement while the tests go on using the tree, so the
    // tree must not depend on it.
    browser.FillProcess(StoreAnswer([](const auto&) { return true; }).get());
    ASSERT_EQ(browser.Root().children.size(), 2u);
    // The first child of a process is its versions branch. Until it is filled it holds a single
    // loading entry, which `FillVersions` replaces with the real versions.
    ProcessNode& branch = *browser.Root().children[0]->children[0];
    ASSERT_TRUE(browser.FillVersions(branch, *StoreAnswer([](const auto& v) { return v.pngId == 7; })));
  }

  // The node marked as the window marks it: the check rules, then the mark.
  ProcessNode& Mark(const std::string& pKey) {
    ProcessNode* node = FindKey(browser.Root(), pKey);
    EXPECT_NE(node, nullptr) << pKey;
    browser.DeshabilitarRadioButons(node->Kind());
    browser.HabilitarRadioButons(node->Kind(), *node);
    PublishedProcessBrowser::SetMark(*node);
    return *node;
  }

  // Both helpers walk the tree by position at each call. `Version3` needs the versions branch that
  // `SetUp` filled; its index 1 follows from version 2 being stored first.
  ProcessNode& Process7() { return *browser.Root().children[0]; }
  ProcessNode& Version3() { return *Process7().children[0]->children[1]; }

  PublishedProcessBrowser browser;
};

TEST_F(BrowserModelTest, NodesCarryTheirTextsKeysAndLooks) {
  ProcessNode& process = Process7();
  EXPECT_EQ(process.text, "7 - Claims");
  // A key joins the kind, the number and the text with bars. `SetInfo` later takes the choice
  // apart from these keys, so their layout is more than a label.
  EXPECT_EQ(process.key, "PROCESS|7|Claims");
  EXPECT_TRUE(process.checkable && process.checkEnabled);
  ProcessNode& branch = *process.children[0];
  EXPECT_EQ(branch.key, "VERSIONS");
  EXPECT_EQ(branch.number, 1);
  EXPECT_EQ(branch.picture, "Open");
  ASSERT_EQ(branch.children.size(), 2u);
  EXPECT_EQ(branch.children[0]->text, "Version: 2 - Claims");
  EXPECT_FALSE(branch.children[0]->bold);
  ProcessNode& active = Version3();
  // The active version stands out in four ways at once: the prefix of its text, the bold type, the
  // colour and the picture. Version 2 above is neither prefixed nor bold.
  EXPECT_EQ(active.text, "(ACTIVE) Version: 3 - Claims");
  EXPECT_EQ(active.key, "VERSION|3|Claims");
  EXPECT_TRUE(active.bold);
  EXPECT_EQ(active.colour, 255);
  EXPECT_EQ(active.picture, "Active");
  EXPECT_EQ(active.number, 1);
  // The children are used by position: 0 holds the descriptions by language, 1 the last update and
  // 3 the organisations.
  ASSERT_EQ(active.children.size(), 4u);
  EXPECT_EQ(active.children[0]->children[1]->text, "2 - Claims (es)");
  EXPECT_EQ(active.children[1]->text, "Last Update: 14/01/2004 06:00:00");
  ProcessNode& organization = *active.children[3]->children[0];
  EXPECT_EQ(organization.key, "ORGANIZATION|12|Sales|3");
  EXPECT_EQ(organization.text, "Sales - OrgId: 12 - UOId: 3");
  EXPECT_EQ(organization.children[0]->key, "PROFILE|Clerk");
  // An organisation cannot be checked until a version above it has been marked.
  EXPECT_FALSE(organization.checkEnabled);
  // The key "PROFILE|Clerk" holds no process number, so the 7 has to come from the nodes above it.
  EXPECT_EQ(PublishedProcessBrowser::GetPngIdFromNode(*organization.children[0]), 7);
}

TEST(BrowserListTest, AProcessWithoutVersionsIsListedAndTheListGoesOn) {
  PublishedProcessBrowser browser;
  // The three processes have no versions element, an empty one and one version. The first two must
  // neither be dropped nor end the loop before process 6.
  browser.FillProcess(
      Answer("<Processes><Process><PngId>4</PngId></Process>"
             "<Process><PngId>5</PngId><Versions/></Process>"
             "<Process><PngId>6</PngId><Versions><Version><VersionId>1</VersionId>"
             "<Description><Languages><Language><LanguageId>1</LanguageId><Default>1</Default>"
             "<Description>Six</Description></Language></Languages></Description>"
             "</Version></Versions></Process></Processes>")
          .get());
  std::vector<std::string> keys;
  for (const auto& node : browser.Root().children) keys.push_back(node->key);
  // Without a version there is no description, so the key ends in an empty part but keeps its bar:
  // "PROCESS|4|".
  EXPECT_EQ(keys, (std::vector<std::string>{"PROCESS|4|", "PROCESS|5|", "PROCESS|6|Six"}));
  EXPECT_EQ(browser.Root().children[2]->children[0]->children[0]->text, "Loading Versions ...");
  // Filling again replaces the tree instead of adding to it, so an empty answer leaves it empty.
  browser.FillProcess(Answer("<Processes/>").get());
  EXPECT_TRUE(browser.Root().children.empty());
}

TEST_F(BrowserModelTest, MarkingAProcessClearsTheLowerMarksAndEnablesOnlyItsVersions) {
  Mark("PROCESS|7|Claims");
  Mark("VERSION|3|Claims");
  Mark("ORGANIZATION|12|Sales|3");
  // The search starts at version 3, because version 2 has a Clerk profile too.
  ProcessNode* clerk = FindKey(Version3(), "PROFILE|Clerk");
  PublishedProcessBrowser::SetMark(*clerk);
  ProcessNode& other = *browser.Root().children[1];
  // The versions of process 9 are loaded before it is marked, since the rules can only enable
  // nodes that are already in the tree. Process 7's nodes are left alone, so the pointer to its
  // profile stays good.
  browser.FillVersions(*other.children[0], *StoreAnswer([](const auto& v) { return v.pngId == 9; }));
  Mark(other.key);
  for (ProcessNode* node : {&Version3(), clerk, FindKey(Version3(), "ORGANIZATION|12|Sales|3")}) {
    EXPECT_FALSE(node->checked) << node->key;
    EXPECT_FALSE(node->checkEnabled) << node->key;
  }
  EXPECT_FALSE(Process7().checked) << "radio-style among the processes";
  // Marking a process opens just the next level: version 9/1 can be checked, but its organisation
  // has to wait until that version is marked.
  ProcessNode* version9 = FindKey(other, "VERSION|1|Orders");
  EXPECT_TRUE(version9->checkEnabled);
  EXPECT_FALSE(FindKey(other, "ORGANIZATION|20|Shop|2")->checkEnabled);
}

TEST_F(BrowserModelTest, ACompleteChoiceIsReadFromTheKeys) {
  Mark("PROCESS|7|Claims");
  Mark("VERSION|3|Claims");
  // Sales is taken by position and the steps of `Mark` are repeated by hand, because its key
  // occurs in version 2 as well and the choice has to lie under version 3.
  ProcessNode& sales = *Version3().children[3]->children[0];
  browser.DeshabilitarRadioButons("ORGANIZATION");
  browser.HabilitarRadioButons("ORGANIZATION", sales);
  PublishedProcessBrowser::SetMark(sales);
  // Process, version and organisation are marked by now, and still no choice comes back: it needs
  // all four levels.
  EXPECT_FALSE(browser.SetInfo()) << "no profile";
  PublishedProcessBrowser::SetMark(*sales.children[0]);
  const auto choice = browser.SetInfo();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->PngId, 7);
  EXPECT_EQ(choice->PngDesc, "Claims");
  EXPECT_EQ(choice->VersionId, 3);
  // The key "ORGANIZATION|12|Sales|3" is the source of three results: id 12, description Sales and
  // unit 3.
  EXPECT_EQ(choice->OrgId, "12");
  EXPECT_EQ(choice->OrgDesc, "Sales");
  EXPECT_EQ(choice->UoId, "3");
  EXPECT_EQ(choice->ProfileId, "Clerk");
}

TEST_F(BrowserModelTest, AnOrganisationOfAnotherVersionCannotCompleteTheChoice) {
  Mark("PROCESS|7|Claims");
  ProcessNode& version2 = *Process7().children[0]->children[0];
  browser.DeshabilitarRadioButons("VERSION");
  browser.HabilitarRadioButons("VERSION", version2);
  PublishedProcessBrowser::SetMark(version2);
  ProcessNode& audit = *Version3().children[3]->children[1];
  // This is the condition that gives the test its point. Enabling does not keep the user away from
  // an organisation of version 3 while version 2 is marked, so `SetInfo` has to refuse the mix.
  ASSERT_TRUE(audit.checkEnabled) << "the versions after the marked one are enabled too";
  PublishedProcessBrowser::SetMark(audit);
  PublishedProcessBrowser::SetMark(*audit.children[0]);
  EXPECT_FALSE(browser.SetInfo());
}

class BrowserWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    studio_test::App();
    prefs::PrepareConfigFolder();
    dialogs::FrameDialog::SetCloseSpeed(0);
    dialogs::SetErrorReporter([this](const com::ComError& e, const std::string&, const std::string&, bool) {
      reports.push_back(e.number());
    });
    // The windows receive `state`, so the language and the plug-in's data folder must be set
    // before the first one is built.
    state.strLanguageId = "English";
    state.strPathData = testkit::DataPath("plugins/VireoLaunch");
  }
  void TearDown() override {
    dialogs::SetErrorReporter({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  std::unique_ptr<VireoLaunch::frmManageProcess> Show(repotest::RepositoryStore pStore = BrowserStore()) {
    server = std::make_unique<repotest::RepositoryTestServer>(std::move(pStore));
    // Uses EXPECT because the function returns a value, which an ASSERT cannot do. A failed
    // connection is noted and the window is still shown.
    EXPECT_TRUE(studio_test::ConnectToTestServer(sinchronize, server->Url()));
    auto window = std::make_unique<VireoLaunch::frmManageProcess>(sinchronize, state, &ui);
    window->show();
    // Showing the window starts the listing. The tests get it only when that has ended, so they
    // can read the tree at once.
    EXPECT_TRUE(WaitFor([&] { return !window->Waiting(); }));
    return window;
  }

  int Calls(const std::string& pOperation) const {
    int count = 0;
    // Each comparison adds 1 or 0. The log covers the current server only, so the count starts
    // again when a test makes a new one.
    for (const repotest::ReceivedCall& call : server->Calls()) count += call.operation == pOperation;
    return count;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  kit::PluginState state;
  std::vector<int32_t> reports;
  std::unique_ptr<repotest::RepositoryTestServer> server;
  cSinchronize sinchronize;
};

TEST_F(BrowserWindowTest, ListsTheProcessesOnceWithTheConnectionShown) {
  const auto window = Show();
  EXPECT_EQ(window->windowTitle().toStdString(), " Manage Process");
  EXPECT_EQ(window->lblConnection->text().toStdString(), "Active Connection: " + sinchronize.Url());
  EXPECT_EQ(window->TreeModel().rowCount(), 2);
  EXPECT_EQ(Calls("BusinessProcessGetAll"), 1);
  window->show();
  EXPECT_EQ(Calls("BusinessProcessGetAll"), 1) << "only the first showing fills the tree";
  // A refresh is the way to a second listing: the count goes from 1 to 2, while showing the window
  // again left it at 1.
  window->ssToolbarManage_ToolClick("ID_RefreshProcess");
  ASSERT_TRUE(WaitFor([&] { return !window->Waiting(); }));
  EXPECT_EQ(Calls("BusinessProcessGetAll"), 2);
}

TEST_F(BrowserWindowTest, AnEmptyListGivesAnEmptyTreeAndNoBox) {
  repotest::RepositoryStore store = BrowserStore();
  store.versions.clear();
  const auto window = Show(store);
  EXPECT_EQ(window->TreeModel().rowCount(), 0);
  // A list without processes is a valid answer, so it must raise neither a box nor an error
  // report.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(BrowserWindowTest, ABranchOpenedTwiceAsksOnceAndRefreshAsksAgain) {
  const auto window = Show();
  // The inner index is the first process, 7, and the outer one its first child, the versions
  // branch.
  const QModelIndex branch = window->TreeModel().index(0, 0, window->TreeModel().index(0, 0));
  window->TreeProcess->expand(branch);
  ASSERT_TRUE(WaitFor([&] { return !window->Waiting(); }));
  // Once loaded, the branch keeps its versions. Opening it again must find them in the tree, so
  // the count of calls stays at 1.
  window->TreeProcess->collapse(branch);
  window->TreeProcess->expand(branch);
  ASSERT_TRUE(WaitFor([&] { return !window->Waiting(); }));
  EXPECT_EQ(Calls("BusinessProcessGetOneAllVersions"), 1);
  EXPECT_EQ(window->TreeModel().rowCount(branch), 2);
  // Row 1 is version 3, the active one, whose bold look has to come through the model's font role.
  EXPECT_EQ(
      window->TreeModel().data(window->TreeModel().index(1, 0, branch), Qt::FontRole).value<QFont>().bold(),
      true);
  window->TreeProcess->setCurrentIndex(branch);
  // The refresh action follows the selected node: on for a versions branch, off for a process. An
  // ASSERT, because triggering a disabled action does nothing and the next count would fail for
  // the wrong reason.
  ASSERT_TRUE(window->ID_RefreshVersions->isEnabled());
  window->ID_RefreshVersions->trigger();
  ASSERT_TRUE(WaitFor([&] { return !window->Waiting(); }));
  EXPECT_EQ(Calls("BusinessProcessGetOneAllVersions"), 2);
  window->TreeProcess->setCurrentIndex(window->TreeModel().index(0, 0));
  EXPECT_FALSE(window->ID_RefreshVersions->isEnabled());
}

TEST_F(BrowserWindowTest, MarkingAProcessLoadsItsVersionsAndOkNeedsAProfile) {
  const auto window = Show();
  Check(*window, "PROCESS|7|Claims");
  // Marking a process loads its versions without the branch being opened, which is what makes the
  // version key below available.
  EXPECT_EQ(Calls("BusinessProcessGetOneAllVersions"), 1);
  Check(*window, "VERSION|3|Claims");
  // The extra key limits the search to version 3, since version 2 has an organisation with the
  // same key.
  Check(*window, "ORGANIZATION|12|Sales|3", "VERSION|3|Claims");
  // Everything but the profile is marked. OK must refuse with the box and keep the window open, so
  // that the profile can be added and OK pressed again.
  window->cmdOk->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, window->msgSelectPngOrgProf);
  EXPECT_FALSE(window->msgSelectPngOrgProf.empty());
  EXPECT_FALSE(window->OkActions);
  EXPECT_TRUE(window->isVisible());
  Check(*window, "PROFILE|Clerk", "VERSION|3|Claims");
  window->cmdOk->click();
  EXPECT_TRUE(window->OkActions);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->PngId, 7);
  EXPECT_EQ(window->VersionId, 3);
  // Joining the four results into one text compares them in a single check and shows them all when
  // it fails.
  EXPECT_EQ(window->OrgId + "|" + window->OrgDesc + "|" + window->UoId + "|" + window->ProfileId,
            "12|Sales|3|Clerk");
}

TEST_F(BrowserWindowTest, AServerErrorIsReportedAndLeavesTheTreeEmpty) {
  server = std::make_unique<repotest::RepositoryTestServer>(BrowserStore());
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server->Url()));
  // The failure has to be set between connecting and showing, which is why this test does not use
  // `Show`. The wait below also proves that an error ends the waiting state.
  server->Fail("BusinessProcessGetAll", {-5, "Repository down", "Srv"});
  VireoLaunch::frmManageProcess window(sinchronize, state, &ui);
  window.show();
  ASSERT_TRUE(WaitFor([&] { return !window.Waiting(); }));
  EXPECT_EQ(window.TreeModel().rowCount(), 0);
  EXPECT_EQ(reports.size(), 1u);
}

// A listing the server holds: the window paints with its progress moving and no tool acts;
// Cancel or Escape closes it at once, destroying it does not wait for the server, and the late
// answer changes nothing.
TEST_F(BrowserWindowTest, AStalledListingIsGivenUpAtOnce) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    server = std::make_unique<repotest::RepositoryTestServer>(BrowserStore());
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server->Url()));
    // Set before the window is shown, so that the first listing is sure to be caught. Each pass
    // has its own server, so a hold or a count from the first cannot affect the second.
    server->Hold("BusinessProcessGetAll");
    auto window = std::make_unique<VireoLaunch::frmManageProcess>(sinchronize, state, &ui);
    window->show();
    ASSERT_TRUE(WaitFor(
        [&] { return server->WaitUntilHeld("BusinessProcessGetAll", std::chrono::milliseconds(0)); }));
    studio_test::ExpectAnsweringWhileWaiting(*window, *window->PanelProgress);
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_FALSE(window->cmdOk->isEnabled());
    EXPECT_FALSE(window->TreeProcess->isEnabled());
    // The tool is called by its id, past any disabled button, so the window itself has to ignore
    // it while it waits. The held call is already in the log, hence the count of 1 and not 0.
    window->ssToolbarManage_ToolClick("ID_RefreshProcess");
    EXPECT_EQ(Calls("BusinessProcessGetAll"), 1);
    studio_test::ExpectGoneAtOnce(*window, [&] {
      escape ? QTest::keyClick(window.get(), Qt::Key_Escape) : window->cmdCancel->click();
    });
    EXPECT_TRUE(window->Cancelado());
    EXPECT_FALSE(window->OkActions);
    // Giving up ends the waiting state at once, although the server is still holding its answer.
    EXPECT_FALSE(window->Waiting());
    studio_test::ExpectDestroyedAtOnce(window);
    // Comes after the window is destroyed, so the late answer finds no window. Only then do the
    // empty messages and reports show that it was dropped.
    studio_test::ReleaseAndSettle(*server);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(reports.empty());
  }
}

}  // namespace
