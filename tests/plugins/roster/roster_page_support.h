#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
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
#include "plugin_window_setup.h"
#include "repository_test_server.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "xml/xml.h"

// What the tests of the profile page and of the runs that show it share: a config folder whose
// settings know one server and name a deployment key, the organisation-chart service of the test
// repository server reached through the real proxy engine, a data folder with the shipped
// template and language texts of this file's own, and the analyst's steps on the page.
namespace rostertest {

// The chart the server answers, four levels deep:
//   Director > Manager > Clerk > Intern, Director > Manager > Cashier, Director > Auditor.
constexpr const char* kChart =
    "<Profiles>"
    "<Profile><PrfId>Director</PrfId><Parent/></Profile>"
    "<Profile><PrfId>Manager</PrfId><Parent>Director</Parent></Profile>"
    "<Profile><PrfId>Auditor</PrfId><Parent>Director</Parent></Profile>"
    "<Profile><PrfId>Clerk</PrfId><Parent>Manager</Parent></Profile>"
    "<Profile><PrfId>Cashier</PrfId><Parent>Manager</Parent></Profile>"
    "<Profile><PrfId>Intern</PrfId><Parent>Clerk</Parent></Profile>"
    "</Profiles>";

constexpr const char* kUser = "ana";
constexpr const char* kPassword = "s3cret";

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

class RosterPageFixture : public testing::Test {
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

  // Runs the steps given for a modal window's name once that window is shown, from its event
  // loop; every window shown is recorded.
  using Steps = std::function<void(QWidget&)>;
  void OnShown(std::map<std::string, Steps> pSteps) {
    dialogs::SetModalWindowListener([this, pSteps](QWidget& shown) {
      const std::string name = shown.objectName().toStdString();
      opened.push_back(name);
      const auto found = pSteps.find(name);
      if (found == pSteps.end()) return;
      QTimer::singleShot(0, &shown, [&shown, steps = found->second] { steps(shown); });
    });
  }
  void OnShown(const char* pWindow, Steps pSteps) { OnShown({{pWindow, std::move(pSteps)}}); }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;
  repotest::RepositoryTestServer server;
  ui::RecordingUiServices ui;
  kit::PluginState state;
  std::vector<std::string> opened;
};

template <class Control>
Control& Find(QWidget& pWindow, const char* pName) {
  auto* control = pWindow.findChild<Control*>(pName);
  if (control == nullptr) ADD_FAILURE() << "no control " << pName;
  return *control;
}

// Types the address, the user and the password and presses Connect.
inline void Connect(QWidget& pPage, const std::string& pUrl, const std::string& pUser = kUser,
                    const std::string& pPassword = kPassword) {
  Find<QComboBox>(pPage, "cmbURL").setEditText(QString::fromStdString(pUrl));
  Find<QLineEdit>(pPage, "txtUser").setText(QString::fromStdString(pUser));
  Find<QLineEdit>(pPage, "txtPassword").setText(QString::fromStdString(pPassword));
  Find<QPushButton>(pPage, "cmdConnect").click();
}

inline int PageShown(QWidget& pPage) { return Find<QStackedWidget>(pPage, "ssTabWizard").currentIndex(); }

inline QTreeWidget& Chart(QWidget& pPage) {
  return *Find<PrfOrgChartCtl>(pPage, "PrfOrgChartCtl1").findChild<QTreeWidget*>();
}

// The profiles of the chart, in tree order, with a "+" after each ticked one.
inline std::vector<std::string> ChartItems(QWidget& pPage) {
  std::vector<std::string> items;
  for (QTreeWidgetItemIterator it(&Chart(pPage)); *it; ++it)
    items.push_back((*it)->text(0).toStdString() + ((*it)->checkState(0) == Qt::Checked ? "+" : ""));
  return items;
}

// Ticks the profiles named, as the analyst does.
inline void Tick(QWidget& pPage, const std::vector<std::string>& pProfiles) {
  for (const std::string& profile : pProfiles) {
    const QList<QTreeWidgetItem*> found =
        Chart(pPage).findItems(QString::fromStdString(profile), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << profile;
    found.front()->setCheckState(0, Qt::Checked);
  }
}

// The PrfId texts of a `Profiles` element, in order.
inline std::vector<std::string> Chain(const xml::Node& pProfiles) {
  std::vector<std::string> ids;
  if (!pProfiles) return ids;
  for (const xml::Node& id : pProfiles.selectNodes("Profile/PrfId")) ids.push_back(id.text());
  return ids;
}

// Connects to `pUrl`, ticks `pProfiles`, sets the send-mail option and presses Finish.
inline void FinishWith(QWidget& pPage, const std::string& pUrl, const std::vector<std::string>& pProfiles,
                       bool pSendMail) {
  Connect(pPage, pUrl);
  ASSERT_EQ(PageShown(pPage), 1) << "connected and fetched";
  Tick(pPage, pProfiles);
  Find<QCheckBox>(pPage, "chkSendMail").setChecked(pSendMail);
  Find<QPushButton>(pPage, "cmdNext").click();
}

}  // namespace rostertest
