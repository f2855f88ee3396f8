// The process preview against the test repository server: the fetch of the version, the top net
// in the trace control, the activity clicks and the OK rules.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TraceCtl.h"
#include "cEngine.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "frame_dialog.h"
#include "frame_errors.h"
#include "frmPreviewProcess.h"
#include "launch_test_support.h"
#include "qt_app.h"
#include "repository_call.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using launchtest::WaitFor;

// The tests spell these two numbers out again as text, "7" and "3" in the fetch arguments and "7 -
// Claims" in the header, so a change here must be carried into those literals.
constexpr int32_t kPngId = 7;
constexpr int32_t kVersionId = 3;

// Text replacements applied to the preview fixture before it is stored as the version.
using Edits = std::vector<std::pair<std::string, std::string>>;

// Reads the fixture afresh on each call, so edits never leak from one test into another. They run
// in order, each on the result of the one before, and replace only the first match. A text that is
// not found fails the test but leaves the definition as it was, so the run goes on.
std::string PreviewDefinition(const Edits& pEdits = {}) {
  std::string text = testkit::ReadAll(testkit::Fixture("launch/preview_process.xml"));
  for (const auto& [from, to] : pEdits) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// Adds the version to those the sample store already has. Its process and version numbers are the
// ones `Show` asks for by default, so the two must stay in step.
repotest::RepositoryStore PreviewStore(const Edits& pEdits = {}) {
  repotest::RepositoryStore store = repotest::SampleStore();
  store.versions.push_back({kPngId,
                            kVersionId,
                            1,
                            {{"1", true, "Claims"}},
                            PreviewDefinition(pEdits),
                            "ana",
                            "",
                            {},
                            "45002",
                            "1"});
  return store;
}

// What reached the error reporter of the dialogs.
struct Reported {
  int32_t number;
  // The location text of the failure. The tests compare only its end, which names the method that
  // failed.
  std::string source;
};

class PreviewProcessTest : public testing::Test {
 protected:
  // The application must exist before a test builds its first widget. With the close speed at 0,
  // the tests can check `isVisible()` directly after a click that closes the window.
  void SetUp() override {
    studio_test::App();
    prefs::PrepareConfigFolder();
    dialogs::FrameDialog::SetCloseSpeed(0);
    // The reporter is shared by the dialogs and this lambda holds the fixture's `this`, which is
    // why `TearDown` has to replace it before the fixture is destroyed.
    dialogs::SetErrorReporter(
        [this](const com::ComError& e, const std::string& source, const std::string&, bool) {
          reports.push_back({e.number(), source});
        });
  }
  // Both settings outlive the fixture, so they are put back here for whatever test runs next in
  // the same process.
  void TearDown() override {
    dialogs::SetErrorReporter({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  // Starts the server over `pStore` and connects the synchronisation object to it.
  void Serve(repotest::RepositoryStore pStore = PreviewStore()) {
    // A second call within one test replaces the running server, which the tests that loop over
    // cases rely on. A failed ASSERT below leaves only this method, not the test that called it.
    server = std::make_unique<repotest::RepositoryTestServer>(std::move(pStore));
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server->Url()));
  }

  // A preview of version `pVersionId` in English, shown and done with its fetch.
  std::unique_ptr<frmPreviewProcess> Show(int32_t pVersionId = kVersionId) {
    // The properties are set before `show()`, because showing the window is what starts the fetch
    // and they name what to fetch. The blanks around the profile are deliberate: a test checks
    // that they are trimmed off.
    auto window = std::make_unique<frmPreviewProcess>(sinchronize, "English", Languages(), &ui);
    window->BusinessProcessId = kPngId;
    window->BusinessProcessDesc = "Claims";
    window->VersionId = pVersionId;
    window->ProfileToValidateTraceRight = " Clerk ";
    window->show();
    // An EXPECT rather than an ASSERT, since ASSERT returns without a value and this function has
    // to return the window.
    EXPECT_TRUE(WaitFor([&] { return !window->Waiting(); }));
    return window;
  }

  static std::string Languages() { return testkit::DataPath("plugins/VireoLaunch/languages"); }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  // The version reads that reached the server, each as its process and version arguments (the
  // server's address comes last).
  std::vector<std::vector<std::string>> Fetches() const {
    // Counts from the end of the arguments: with "7", "3" and the address as the last three, the
    // range from end-3 to end-1 copies "7" and "3" and drops the address. The size check keeps
    // end-3 inside the list. It needs a running server, so it cannot be used after
    // `server.reset()`.
    std::vector<std::vector<std::string>> fetches;
    for (const repotest::ReceivedCall& call : server->Calls())
      if (call.operation == "BusinessProcessGetOne" && call.arguments.size() >= 3)
        fetches.push_back({call.arguments.end() - 3, call.arguments.end() - 1});
    return fetches;
  }

  // The order of these members matters. `env` is built from `home.path()`, so `home` comes first,
  // and since members are destroyed in reverse, the variable is released before the folder. The
  // windows are locals of the tests and so go before `ui` and `sinchronize`, which they are given.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  std::vector<Reported> reports;
  std::unique_ptr<repotest::RepositoryTestServer> server;
  cSinchronize sinchronize;
};

// Keeps one entry for each node, repeated tags included, so the size of the result also serves as
// the node count of the drawn net.
std::vector<std::string> NodeTags(const diagram::FlowDiagram& pDiagram) {
  std::vector<std::string> tags;
  for (const diagram::FlowNode& node : pDiagram.nodes()) tags.push_back(node.Tag());
  return tags;
}

TEST_F(PreviewProcessTest, ShowsTheHeaderAndDrawsTheTopNetWithItsFinalActivity) {
  Serve();
  const auto window = Show();
  // The process number is padded on the left: six blanks stand before the 7.
  EXPECT_EQ(window->lbBusinessProcess->text().toStdString(), "      7 - Claims :");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Fetches(), (std::vector<std::vector<std::string>>{{"7", "3"}}));
  const std::vector<std::string> tags = NodeTags(window->Trace->diagram());
  // The count tells the nets of the fixture apart: the top net has 7 nodes, net 2 has 3.
  EXPECT_EQ(tags.size(), 7u);
  EXPECT_NE(std::find(tags.begin(), tags.end(), "FinalActivity"), tags.end());
  EXPECT_EQ(window->Trace->engine().ProfileId(), "Clerk") << "the profile reaches the trace trimmed";
  EXPECT_FALSE(window->PanelProgress->isVisible());
}

TEST_F(PreviewProcessTest, ANetChangeOfTheTraceDrawsThatNet) {
  Serve();
  const auto window = Show();
  // The test emits the trace control's own signal in place of a user's action. A count of 3 and
  // not 10 shows that the new net replaces the 7 nodes of the top one instead of joining them.
  emit window->Trace->GoToNet(2);
  EXPECT_EQ(NodeTags(window->Trace->diagram()).size(), 3u);
}

TEST_F(PreviewProcessTest, AnInitialActivityIsAccepted) {
  Serve();
  const auto window = Show();
  // The arguments are the net, the entity in it and the entity's type. The entity number is not
  // the activity number: entity 2 leads to activity 12 with subprocess 3, entity 4 to activity 14
  // with subprocess 4.
  emit window->Trace->EntityClick(1, 2, "Initial_Activity");
  EXPECT_EQ(window->txtActId->text().toStdString(), "12");
  // The box shows the description behind a leading blank, while the `ActDesc` result checked below
  // carries it without one.
  EXPECT_EQ(window->txtActDesc->text().toStdString(), " Check");
  EXPECT_EQ(window->rtfActDoc->toPlainText().trimmed().toStdString(), "Checks the claim.");
  // `isHidden()` reads the label's own flag, whereas `isVisible()` would also depend on the window
  // being shown.
  EXPECT_TRUE(window->lbNotIntialAct->isHidden());
  window->cmdOk->click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window->OkAction);
  EXPECT_EQ(window->ActId, 12);
  EXPECT_EQ(window->SubProId, 3);
  EXPECT_EQ(window->ActDesc, "Check");
  EXPECT_FALSE(window->isVisible());
}

// A plain activity still fills the boxes and `SubProId`; it is only OK that turns it down. With no
// English description, the box is left with just its leading blank.
TEST_F(PreviewProcessTest, APlainActivityShowsTheWarningAndItsMissingTexts) {
  Serve();
  const auto window = Show();
  emit window->Trace->EntityClick(1, 4, "Activity");
  EXPECT_FALSE(window->lbNotIntialAct->isHidden());
  EXPECT_EQ(window->lbNotIntialAct->text().toStdString(),
            "    The activity to assign must be an initial activity.-");
  EXPECT_EQ(window->txtActId->text().toStdString(), "14");
  EXPECT_EQ(window->txtActDesc->text().toStdString(), " ") << "no English description";
  EXPECT_TRUE(window->rtfActDoc->toPlainText().isEmpty());
  EXPECT_EQ(window->SubProId, 4);
}

// Each row clicks entities in order, then presses OK.
struct ClickCase {
  const char* name;
  // Entity number and type of each click, all in net 1. An empty list presses OK on a fresh
  // window.
  std::vector<std::pair<int32_t, std::string>> clicks;
  const char* refusal;  // the language key of the box OK shows; none: OK accepts
};

TEST_F(PreviewProcessTest, OkRefusesAnythingButAnInitialActivity) {
  // The last click decides. A state or the final activity drops an earlier choice, so OK says that
  // nothing is selected; a plain activity makes it say that the activity is invalid. The
  // "ACTIVITY" and "initial_activity" rows show that the case of the type does not matter, and the
  // last row that a good click makes up for a bad one.
  const ClickCase cases[] = {
      {"nothing clicked", {}, "msgNotActivitySelect"},
      {"a plain activity", {{4, "Activity"}}, "msgActivityInval"},
      {"a plain activity then a state", {{4, "Activity"}, {1, "State"}}, "msgNotActivitySelect"},
      {"an initial activity then the final one",
       {{2, "Initial_Activity"}, {5, "FinalActivity"}},
       "msgNotActivitySelect"},
      {"an initial activity then a plain one",
       {{2, "Initial_Activity"}, {4, "ACTIVITY"}},
       "msgActivityInval"},
      {"a plain activity then an initial one in small letters",
       {{4, "Activity"}, {2, "initial_activity"}},
       nullptr},
  };
  Serve();
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one recorder, so the boxes of the row before must go before they are counted.
    // The window is new for each row, so no choice carries over.
    ui.messages.clear();
    const auto window = Show();
    for (const auto& [entity, type] : c.clicks) emit window->Trace->EntityClick(1, entity, type);
    window->cmdOk->click();
    if (!c.refusal) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_TRUE(window->OkAction);
      EXPECT_EQ(window->ActId, 12);
      continue;
    }
    // The refusal is turned into a string because comparing two `const char*` would compare
    // addresses. The expected text is read from the window, so the test holds whatever the
    // language file says.
    const std::string expected = c.refusal == std::string("msgActivityInval") ? window->msgActivityInval
                                                                              : window->msgNotActivitySelect;
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, expected);
    EXPECT_EQ(ui.messages[0].caption, "Preview Process");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(window->OkAction);
    EXPECT_TRUE(window->isVisible());
  }
}

TEST_F(PreviewProcessTest, CancelKeepsTheResultsWithoutOk) {
  Serve();
  const auto window = Show();
  emit window->Trace->EntityClick(1, 2, "Initial_Activity");
  window->cmdCancel->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->OkAction);
  // The chosen activity stays readable after Cancel, so a caller has to look at `OkAction` before
  // it uses the results.
  EXPECT_EQ(window->ActId, 12);
  EXPECT_TRUE(window->Cancelado());
}

// A click on an activity whose numbers cannot be read fails with the click's location and
// leaves the chosen initial activity as it was.
TEST_F(PreviewProcessTest, AnActivityWithoutItsNumbersFailsTheClick) {
  // Each row damages only activity 14, which entity 4 stands for: its number, its whole engine
  // entry or its subprocess number. Activity 12 stays whole, so it can be chosen first.
  const std::pair<const char*, Edits> cases[] = {
      {"ActId no number", {{"<ActId>14</ActId>", "<ActId>x</ActId>"}}},
      {"no engine activity", {{"<Activity><ActId>14</ActId><SubProId>4</SubProId></Activity>", ""}}},
      {"SubProId no number", {{"<SubProId>4</SubProId>", "<SubProId></SubProId>"}}},
  };
  for (const auto& [name, edits] : cases) {
    SCOPED_TRACE(name);
    reports.clear();
    Serve(PreviewStore(edits));
    const auto window = Show();
    // The good click sets 12 and 3. The second must then fail without storing part of its result;
    // otherwise OK would refuse, or return numbers from two activities.
    emit window->Trace->EntityClick(1, 2, "Initial_Activity");
    emit window->Trace->EntityClick(1, 4, "Activity");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(testkit::EndsWith(reports[0].source, " frmPreviewProcess.Trace_EntityClick() "));
    window->cmdOk->click();
    EXPECT_TRUE(window->OkAction);
    EXPECT_EQ(window->ActId, 12);
    EXPECT_EQ(window->SubProId, 3);
  }
}

TEST_F(PreviewProcessTest, VersionZeroNeverAsksTheServer) {
  Serve();
  const auto window = Show(0);
  // The refusal is made in the window itself: the box appears and the window closes, but no
  // version read reaches the server and nothing goes to the error reporter.
  EXPECT_TRUE(Fetches().empty());
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{window->msgNoProcess});
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->OkAction);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PreviewProcessTest, AFailedFetchIsReportedAndTheWindowCloses) {
  Serve();
  // The server has to run first so that the connection succeeds. Dropping it afterwards leaves the
  // connected object with an address that no longer answers, so the fetch fails.
  server.reset();
  const auto window = Show();
  const std::vector<std::string> texts = MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  // `rfind` from position 0 can match only at the start, so a result of 0 means that the text
  // begins with the error message and a line break. The next check adds 1 for that break and asks
  // for at least one more character.
  EXPECT_EQ(texts[0].rfind(window->msgFetchError + "\n", 0), 0u) << texts[0];
  EXPECT_GT(texts[0].size(), window->msgFetchError.size() + 1) << "the reason follows";
  EXPECT_EQ(texts[1], window->msgNoProcess);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(testkit::EndsWith(reports[0].source, " frmPreviewProcess.FetchDefinition() "));
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(NodeTags(window->Trace->diagram()).empty());
}

TEST_F(PreviewProcessTest, AVersionTheServerLacksIsReported) {
  Serve();
  const auto window = Show(9);
  // Unlike version 0, an unknown number does go to the server, and the refusal comes out of its
  // answer.
  EXPECT_EQ(Fetches(), (std::vector<std::vector<std::string>>{{"7", "9"}}));
  const std::vector<std::string> texts = MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], window->msgNoProcess);
  EXPECT_FALSE(window->isVisible());
}

// The texts by the interface language: a language without a file keeps the built-in texts; the
// warning is indented whichever text it shows.
TEST_F(PreviewProcessTest, TheTextsComeFromThePlugInsLanguageFile) {
  struct TextCase {
    const char* language;
    const char* caption;
    const char* cancel;
    const char* description;
    const char* progress;
  };
  // The built-in warning is already Spanish, so both rows expect the same text for it. The other
  // texts differ between the rows and show whether the file was read.
  const TextCase cases[] = {
      {"Klingon", " Preview Process", "&Cancel", "Activity Description:", " "},
      {"Spanish", " Vista Previa del Proceso", "&Cancelar",
       "Descripción de la Actividad:", " Leyendo el proceso del servidor ..."},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.language);
    // The constructor alone sets the texts. The window is never shown, so there is no fetch and no
    // server is needed.
    frmPreviewProcess window(sinchronize, c.language, Languages(), &ui);
    EXPECT_EQ(window.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(window.cmdCancel->text().toStdString(), c.cancel);
    EXPECT_EQ(window.lbActDescription->text().toStdString(), c.description);
    EXPECT_EQ(window.lbNotIntialAct->text().toStdString(), "    La Actividad a asignar debe ser Inicial.-");
    EXPECT_EQ(window.PanelProgress->format().toStdString(), c.progress);
  }
}

// A fetch the server holds: the window paints with its progress moving and only Cancel on;
// Cancel or Escape closes it at once with no activity chosen, destroying it does not wait for
// the server, and the late answer draws and tells nothing.
TEST_F(PreviewProcessTest, AStalledFetchIsGivenUpAtOnce) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    Serve();
    // The hold must be in place before the window is shown, or the answer could come first. `Show`
    // cannot be used here, since it waits for the fetch to end.
    server->Hold("BusinessProcessGetOne");
    auto window = std::make_unique<frmPreviewProcess>(sinchronize, "English", Languages(), &ui);
    window->BusinessProcessId = kPngId;
    window->VersionId = kVersionId;
    window->show();
    // The zero timeout makes each call a mere look, so the waiting is done by `WaitFor` and not
    // inside the server.
    ASSERT_TRUE(WaitFor(
        [&] { return server->WaitUntilHeld("BusinessProcessGetOne", std::chrono::milliseconds(0)); }));
    studio_test::ExpectAnsweringWhileWaiting(*window, *window->PanelProgress);
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_FALSE(window->cmdOk->isEnabled());
    studio_test::ExpectGoneAtOnce(*window, [&] {
      escape ? QTest::keyClick(window.get(), Qt::Key_Escape) : window->cmdCancel->click();
    });
    EXPECT_TRUE(window->Cancelado());
    EXPECT_FALSE(window->OkAction);
    // The helper takes the owning pointer and destroys the window, so `window` must not be used
    // below this line.
    studio_test::ExpectDestroyedAtOnce(window);
    // The answer is let go only after the window is destroyed, so that it arrives with no window
    // to receive it. The checks below would prove nothing if they ran before it.
    studio_test::ReleaseAndSettle(*server);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(reports.empty());
  }
}

}  // namespace
