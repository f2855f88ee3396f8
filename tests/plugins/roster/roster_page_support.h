#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PrfOrgChartCtl.h"
#include "dialog_ui.h"
#include "engines.h"
#include "frame_dialog.h"
#include "frmProfiles.h"
#include "kit/PluginState.h"
#include "modal_steps.h"
#include "plugin_window_setup.h"
#include "repository_test_server.h"
#include "roster_page_steps.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "xml/xml.h"

// What the tests of the profile page and of the runs that show it share: a config folder whose
// settings know one server and name a deployment key, the organisation-chart service of the test
// repository server reached through the real proxy engine, a data folder with the shipped
// template and language texts of this file's own; the analyst's steps on the page are in
// roster_page_steps.h.
namespace rostertest {

// The page's texts, each telling which it is; "%1" twice to show every one is replaced.
constexpr const char* kTexts =
    "[frmProfiles]\n"
    "Caption=Pick Profiles\n"
    "cmdNext=Onward\n"
    "msgNext=Again onward\n"
    "msgFinish=Done\n"
    "msgConnectError=connect failed\n"
    "msgProgress=connecting\n"
    "msgConnectFirst=connect first\n"
    "msgUrlIncomplete=address incomplete\n"
    "msgWrongParent=wrong parent\n"
    "msgNotSelected=nothing ticked\n"
    "msgDuplicatedInLevel=level %1 twice (%1)\n"
    "msgErrorInCode=check failed\n";

class RosterPageFixture : public testing::Test, protected plugintest::ModalSteps {
 protected:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    proxies::RegisterEngines();
    server.Edit([](repotest::RepositoryStore& store) { store.orgChartProfiles = kChart; });
    testkit::CopyTree(testkit::DataPath("plugins/VireoRoster"), data.path());
    testkit::WriteAll(data.file("languages/English.lng"), kTexts);
    testkit::WriteAll(home.file("deployment.key"), "0123456789abcdef0123456789abcdef");
    std::filesystem::permissions(home.file("deployment.key"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    testkit::WriteAll(home.file("BPSettings.xml"), Settings());
    state.strPathData = data.path();
    state.strLanguageId = "English";
    state.strLogErrorPath = home.file("roster");
  }
  void TearDown() override {
    dialogs::SetModalWindowListener({});
    dialogs::SetUiServicesSource({});
  }

  // The server's address as the settings list it, in lower case.
  std::string Known() const { return server.Url(); }

  // The settings file with `pConnection` as its connection's children after the time-out and
  // SSL switch; no proxy unless one is given.
  std::string Settings(const std::string& pConnection = kNoProxy) const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings><Paths><DeploymentKey>" +
           home.file("deployment.key") +
           "</DeploymentKey></Paths><Connection><TimeOut>20</TimeOut><UseSSL>0</UseSSL>" + pConnection +
           "</Connection><Servers><Server><Url><![CDATA[" + Known() +
           "]]></Url><FunctionFile>f.xml</FunctionFile></Server></Servers></Settings>";
  }
  static constexpr const char* kNoProxy =
      "<UseProxy>0</UseProxy><ProxyServer/><ProxyPort/><ProxyUser/><ProxyPassword/>";

  // The addresses the settings list now.
  std::vector<std::string> KnownServers() const {
    xml::Document dom;
    EXPECT_TRUE(dom.load(home.file("BPSettings.xml")));
    std::vector<std::string> urls;
    for (const xml::Node& url : dom.selectNodes("/Settings/Servers/Server/Url")) urls.push_back(url.text());
    return urls;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;
  repotest::RepositoryTestServer server;
  ui::RecordingUiServices ui;
  kit::PluginState state;
};

}  // namespace rostertest
