// What the external-process wizard's repository windows send to the server, byte for byte: the
// connection page's log-on, the process browser's listing, a process's versions and a refresh,
// and the preview's fetch of one version, each driven as the analyst drives it against the test
// repository server. The requests are compared with a recorded log, so that a change in how the
// windows call the server cannot change the calls, their order or their bodies.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ConnectPage.h"
#include "LaunchConnection.h"
#include "cSinchronize.h"
#include "frmManageProcessLaunch.h"
#include "frmPreviewProcess.h"
#include "kit/PluginState.h"
#include "launch_test_support.h"
#include "repository_call.h"
#include "repository_test_server.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using launchtest::WaitFor;

repotest::RepositoryStore WireStore() {
  repotest::RepositoryStore store = repotest::SampleStore();
  store.versions.push_back({7,
                            3,
                            1,
                            {{"1", true, "Claims"}},
                            testkit::ReadAll(testkit::Fixture("launch/preview_process.xml")),
                            "ana",
                            "",
                            {},
                            "45002",
                            "1"});
  return store;
}

class LaunchWire : public testing::Test {
 protected:
  void SetUp() override {
    launchtest::BeginWindowHome(ui);
    state.strLanguageId = "English";
    state.strPathData = testkit::DataPath("plugins/VireoLaunch");
  }
  void TearDown() override {
    launchtest::EndWindowHome();
    VireoStudio::RepositoryCall::WaitForAbandoned();
  }

  // The requests from `from` on as lines, the server's port replaced.
  std::string Log(size_t from) const {
    const std::string port = server.Url().substr(0, server.Url().find("/repo"));
    std::string log;
    const std::vector<repotest::SeenRequest> seen = server.Seen();
    for (size_t i = from; i < seen.size(); ++i) {
      std::string line = seen[i].method + " " + seen[i].path + " " + seen[i].soapAction + "\n";
      if (!seen[i].body.empty()) line += seen[i].body + "\n";
      for (size_t at = line.find(port); at != std::string::npos; at = line.find(port, at))
        line.replace(at, port.size(), "http://SERVER");
      log += line;
    }
    return log;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  kit::PluginState state;
  repotest::RepositoryTestServer server{WireStore()};
  VireoLaunch::LaunchConnection connection;
};

TEST_F(LaunchWire, TheWindowsSendWhatTheyAlwaysSent) {
  std::string log;
  size_t from = server.Seen().size();
  {
    QWidget window;
    const VireoLaunch::WizardTexts texts{{{"msgProgress", "Connecting ..."}}};
    VireoLaunch::ConnectPage page(window, connection, texts);
    page.cmbURL->setEditText(QString::fromStdString(server.Url()));
    page.txtUser->setText("ana");
    page.txtPassword->setText("s3cret");
    page.cmdConnect->click();
    ASSERT_TRUE(WaitFor([&] { return !page.Busy(); }));
    ASSERT_TRUE(connection.IsConnected());
  }
  log += "== connection page\n" + Log(from);

  {
    from = server.Seen().size();
    VireoLaunch::frmManageProcess browser(*connection.Sinchronize(), state, &ui);
    browser.show();
    // Each step waits for its two requests (the description, then the call) and its answer.
    const auto answered = [&](size_t requests) {
      return WaitFor(
          [&] { return server.Seen().size() == from + requests && !browser.PanelProgress->isVisible(); });
    };
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(browser.TreeModel().rowCount(), 2);
    const QModelIndex branch = browser.TreeModel().index(0, 0, browser.TreeModel().index(0, 0));
    browser.TreeProcess->expand(branch);
    ASSERT_TRUE(answered(4));
    browser.ssToolbarManage_ToolClick("ID_RefreshProcess");
    ASSERT_TRUE(answered(6));
    ASSERT_EQ(browser.TreeModel().rowCount(), 2);
    log += "== process browser\n" + Log(from);
  }

  {
    from = server.Seen().size();
    frmPreviewProcess preview(*connection.Sinchronize(), "English",
                              testkit::DataPath("plugins/VireoLaunch/languages"), &ui);
    preview.BusinessProcessId = 7;
    preview.BusinessProcessDesc = "Claims";
    preview.VersionId = 3;
    preview.show();
    ASSERT_TRUE(WaitFor([&] { return server.Seen().size() == from + 2; }));
    ASSERT_TRUE(WaitFor([&] { return !preview.PanelProgress->isVisible(); }));
    log += "== preview\n" + Log(from);
  }

  const std::string expected = testkit::ReadAll(testkit::Fixture("launch/wire_windows.txt"));
  const std::string sent = testing::TempDir() + "launch_wire_windows.txt";
  if (log != expected) testkit::WriteAll(sent, log);
  EXPECT_EQ(log, expected) << "what was sent is in " << sent;
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
