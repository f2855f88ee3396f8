// The external-process wizard driven offscreen by its control names against the test repository
// server: the page checks with their texts, Next and Back, Cancel, the expiry units, and a whole
// run from the connection to Finish, whose script is checked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "ConnectPage.h"
#include "Encode.h"
#include "MappingPage.h"
#include "ProcessPage.h"
#include "TraceCtl.h"
#include "WizardTexts.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "fresh_deployment_key.h"
#include "frmPreviewProcess.h"
#include "frmWizardNuevo.h"
#include "kit/PluginState.h"
#include "launch_store.h"
#include "launch_test_support.h"
#include "qt_app.h"
#include "repository_call.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "xml/xml.h"

namespace {

using launchtest::WaitFor;

using VireoLaunch::frmWizardNuevo;

constexpr const char* kExchange =
    "<DataExchange><Definition><Operation>0</Operation><Result>0</Result><Description/>"
    "<Language>Fixture</Language><LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/>"
    "<FunctionsAppId>0</FunctionsAppId><Attributes><AtrId><![CDATA[1]]></AtrId><AtrId><![CDATA[12]]></AtrId>"
    "</Attributes><Profiles/><ExtraProperties><ExecutionEngine/></ExtraProperties>"
    "<DataConnection><Url/><UsrId/><Pwd/></DataConnection></Definition></DataExchange>";

// The text of message key `key` in the fixture language.
std::string Fixture(const char* key) { return std::string("[") + key + "]"; }

constexpr const char* kLaunchPassword = "launch-Pwd&1";

// Ticks the node of `pTree` that shows `pText`.
void Tick(QWidget& pWizard, const char* pTree, const char* pText) {
  auto* tree = pWizard.findChild<QTreeWidget*>(pTree);
  ASSERT_NE(tree, nullptr) << pTree;
  const QList<QTreeWidgetItem*> found = tree->findItems(pText, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << pTree << " " << pText;
  found.front()->setCheckState(0, Qt::Checked);
}

class WizardTest : public testing::Test {
 protected:
  void SetUp() override {
    launchtest::BeginWindowHome(ui);
    std::filesystem::copy(
        testkit::DataPath("plugins/VireoLaunch"), data.path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy(testkit::Fixture("plugins/wizard/languages/Fixture.lng"),
                          data.file("languages/Fixture.lng"));
    state.oDataParser.SetDataExchangeXMLByString(kExchange);
    state.strPathData = data.path();
    state.strLanguageId = "Fixture";
    state.strLogErrorPath = home.path() + "/errors";
    wizard = std::make_unique<frmWizardNuevo>(state);
    wizard->SetNodeAttSource(state.oDataParser.GetAttributes());
  }
  void TearDown() override {
    wizard.reset();
    launchtest::EndWindowHome();
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = wizard->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  int Page() const { return wizard->ssTabWizard->currentIndex(); }
  void Next() { wizard->cmdNext->click(); }
  // Connects page 1 to the test server; a success moves the wizard on by itself.
  void Connect() {
    Find<QComboBox>("cmbURL").setEditText(QString::fromStdString(server.Url()));
    Find<QLineEdit>("txtUser").setText("ana");
    Find<QLineEdit>("txtPassword").setText("s3cret");
    Find<QPushButton>("cmdConnect").click();
    ASSERT_TRUE(WaitFor([&] { return Page() == 1; }))
        << Find<QTextEdit>("txtErrors").toPlainText().toStdString();
  }
  // Answers the browser with the choice of `chosen` (process 7 version 3 for Sales and Clerk, or
  // process 9 version 1 for Shop and Seller) and the preview with the initial activity.
  void AnswerTheDialogs() {
    dialogs::SetModalWindowListener([this](QWidget& window) {
      if (auto* browser = dynamic_cast<VireoLaunch::frmManageProcess*>(&window)) {
        ASSERT_TRUE(WaitFor([&] { return !browser->Waiting(); }));
        const bool claims = chosen == 7;
        const std::string version = claims ? "VERSION|3|Claims" : "VERSION|1|Orders";
        launchtest::Check(*browser, claims ? "PROCESS|7|Claims" : "PROCESS|9|Orders");
        launchtest::Check(*browser, version);
        launchtest::Check(*browser, claims ? "ORGANIZATION|12|Sales|3" : "ORGANIZATION|20|Shop|2", version);
        launchtest::Check(*browser, claims ? "PROFILE|Clerk" : "PROFILE|Seller", version);
        browser->cmdOk->click();
      } else if (auto* preview = dynamic_cast<frmPreviewProcess*>(&window)) {
        ASSERT_TRUE(WaitFor([&] { return !preview->Waiting(); }));
        emit preview->Trace->EntityClick(1, 2, "Initial_Activity");
        preview->cmdOk->click();
      }
    });
  }
  // Chooses the process and its initial activity on page 2.
  void ChooseProcess(int32_t pPngId) {
    chosen = pPngId;
    Find<QPushButton>("cmdSelectBusinessProcess").click();
    Find<QPushButton>("cmdSelectInitialActivity").click();
  }
  // The launch pairs the definition holds, as "source>dest".
  std::vector<std::string> LaunchPairs() const {
    std::vector<std::string> pairs;
    for (const xml::Node& pair : wizard->oNodeData.selectNodes("Mapper/SetAttrsLaunch/SetAttr"))
      pairs.push_back(pair.selectSingleNode("AttrIdSource").text() + ">" +
                      pair.selectSingleNode("AttrIdDest").text());
    return pairs;
  }

  // Maps attribute 1 onto 23 and 12 onto 3 on the launch mapping page.
  void MapTwoPairs() {
    Tick(*wizard, "tvAttrSource", "1");
    Tick(*wizard, "tvAttrDest", "23");
    Find<QPushButton>("cmdAdd").click();
    Tick(*wizard, "tvAttrSource", "12");
    Tick(*wizard, "tvAttrDest", "3");
    Find<QPushButton>("cmdAdd").click();
  }

  // The analyst's whole run: connect, choose process, version, organisation, profile and initial
  // activity in the two dialogs, map two attributes out and one back, give the launch user and
  // finish with the proxy settings off.
  void RunToFinish() {
    AnswerTheDialogs();
    Connect();
    ChooseProcess(7);
    EXPECT_EQ(Find<QLineEdit>("txtOrgUo").text().toStdString(), " 12 - Sales - 3");
    EXPECT_EQ(Find<QLineEdit>("txtBusinessProcess").text().toStdString(), " Claims");
    ASSERT_EQ(Find<QLineEdit>("txtActId").text().toStdString(), "12");
    dialogs::SetModalWindowListener({});
    Next();
    ASSERT_EQ(Page(), 2) << Box();
    MapTwoPairs();
    Next();
    ASSERT_EQ(Page(), 3);
    Tick(*wizard, "tvAtrDesRet", "3");
    Tick(*wizard, "tvAtrSourceRet", "12");
    Find<QPushButton>("btnAdd").click();
    Next();
    wizard->txtUserProcess->setText("launcher");
    wizard->txtPwdProcess->setText(kLaunchPassword);
    wizard->chkGraphicTrace->setChecked(true);
    wizard->pvTimeExpires->setValue(2);
    wizard->cmbUnit->setCurrentIndex(6);
    Next();
    ASSERT_EQ(Page(), 5);
    wizard->pvTimeOut->setValue(30);
    wizard->chkUseSSL->setChecked(true);
    wizard->txtProxyServer->setText("proxy.example");
    Next();
  }

  // The one box shown since the last call, as "title|text"; "" when none.
  std::string Box() {
    std::string shown;
    if (!ui.messages.empty()) shown = ui.messages.back().caption + "|" + ui.messages.back().text;
    EXPECT_LE(ui.messages.size(), 1u);
    ui.messages.clear();
    return shown;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;
  ui::RecordingUiServices ui;
  repotest::RepositoryTestServer server{launchtest::LaunchStore()};
  kit::PluginState state;
  std::unique_ptr<frmWizardNuevo> wizard;
  int32_t chosen = 7;
};

TEST_F(WizardTest, EachPageStaysWithTheLastFailedChecksText) {
  EXPECT_EQ(wizard->windowTitle().toStdString(), " Fixture Wizard");
  EXPECT_EQ(wizard->lblMsg->text().toStdString(), Fixture("msgInfoConnectServer"));
  EXPECT_TRUE(wizard->cmdBack->isHidden());
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoConnection"));
  EXPECT_EQ(Page(), 0);

  Connect();
  EXPECT_EQ(wizard->lblMsg->text().toStdString(), Fixture("msgInfoSelectProcess"));
  EXPECT_FALSE(wizard->cmdBack->isHidden());
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoInitialAct"));
  for (const char* box : {"txtBusinessProcess", "txtProfile", "txtActId"}) Find<QLineEdit>(box).setText(" x");
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoVersionId"));
  EXPECT_EQ(Page(), 1);

  wizard->cmdBack->click();
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(wizard->cmdBack->isHidden());
  EXPECT_EQ(wizard->cmdNext->text().toStdString(), Fixture("msgNext"));
  EXPECT_EQ(wizard->lblMsg->text().toStdString(), Fixture("msgInfoConnectServer"));

  wizard->ssTabWizard->setCurrentIndex(4);
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoPwd"));
  wizard->txtPwdProcess->setText("pw");
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoUser"));
  EXPECT_EQ(Page(), 4);
  EXPECT_EQ(wizard->txtPwdProcess->echoMode(), QLineEdit::Password);
}

TEST_F(WizardTest, CancelEndsWithoutAScriptAndNoConnection) {
  Connect();
  wizard->cmdCancel->click();
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(wizard->EvalCode(), "");
  wizard->Unload();
  EXPECT_TRUE(ui.messages.empty());
}

// A log-on the server holds: the wizard paints with its progress moving, with Connect, Back and
// Next off and Cancel on; Cancel closes it at once and the late answer connects nothing. A wizard
// destroyed while the server holds its log-on goes without waiting.
TEST_F(WizardTest, AStalledLogOnIsGivenUpAtOnce) {
  auto* page = wizard->findChild<VireoLaunch::ConnectPage*>("ConnectPage");
  ASSERT_NE(page, nullptr);
  const auto connectHeld = [&] {
    server.Hold("Connect");
    wizard->show();
    page->cmbURL->setEditText(QString::fromStdString(server.Url()));
    page->txtUser->setText("ana");
    page->txtPassword->setText("s3cret");
    page->cmdConnect->click();
    return WaitFor([&] { return server.WaitUntilHeld("Connect", std::chrono::milliseconds(0)); });
  };
  ASSERT_TRUE(connectHeld());
  studio_test::ExpectAnsweringWhileWaiting(*wizard, *page->PanelProgress);
  EXPECT_TRUE(wizard->cmdCancel->isEnabled());
  EXPECT_FALSE(wizard->cmdNext->isEnabled());
  EXPECT_FALSE(page->cmdConnect->isEnabled());
  const std::string log = page->ErrorLog();
  studio_test::ExpectGoneAtOnce(*wizard, [&] { wizard->cmdCancel->click(); });
  EXPECT_TRUE(wizard->Cancelado());
  EXPECT_FALSE(page->Busy());
  studio_test::ReleaseAndSettle(server);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(page->ErrorLog(), log);
  EXPECT_TRUE(ui.messages.empty());

  ASSERT_TRUE(connectHeld());
  studio_test::ExpectDestroyedAtOnce(wizard);
  studio_test::ReleaseAndSettle(server);
}

TEST_F(WizardTest, TheExpiryUnitsAreListedUnchosenAndCodedByIndex) {
  EXPECT_EQ(wizard->cmbUnit->count(), 8);
  EXPECT_EQ(wizard->cmbUnit->currentIndex(), -1);
  EXPECT_EQ(wizard->cmbUnit->itemText(6).toStdString(), Fixture("labelQuarter"));
  const std::pair<int16_t, const char*> codes[] = {{0, "s"}, {1, "n"}, {2, "h"}, {3, "d"}, {4, "w"},
                                                   {5, "m"}, {6, "q"}, {7, "y"}, {-1, ""}, {8, ""}};
  for (const auto& [index, code] : codes) EXPECT_EQ(VireoLaunch::FormatUnit(index), code) << index;
}

TEST_F(WizardTest, TheProxySwitchesEnableTheirControls) {
  EXPECT_FALSE(wizard->pvTimeOut->isEnabled());
  wizard->chkProxySetting->setChecked(true);
  EXPECT_TRUE(wizard->pvTimeOut->isEnabled());
  EXPECT_TRUE(wizard->chkUseSSL->isEnabled());
  EXPECT_FALSE(wizard->txtProxyServer->isEnabled());
  wizard->chkUseProxy->setChecked(true);
  EXPECT_TRUE(wizard->txtProxyServer->isEnabled());
  EXPECT_EQ(wizard->txtProxyPassword->echoMode(), QLineEdit::Password);
}

// The whole run. The script names what was chosen, the connected address and the launch's GUID,
// and holds the passwords only sealed.
TEST_F(WizardTest, AWholeRunGivesTheScriptOfWhatWasChosen) {
  ASSERT_TRUE(launchtest::UseDeploymentKey(home.file("BPSettings.xml"), home.file("deployment.key")));
  ASSERT_NO_FATAL_FAILURE(RunToFinish());
  const std::string box = Box();
  ASSERT_TRUE(box.empty()) << box;

  const std::string script = wizard->EvalCode();
  ASSERT_FALSE(script.empty());
  const auto has = [&](const std::string& text) { return script.find(text) != std::string::npos; };
  EXPECT_TRUE(has(server.Url())) << "the connected address";
  for (const char* chosen : {"7", "3", "12", "\"Clerk\"", "\"launcher\"", "\"q\""})
    EXPECT_TRUE(has(chosen)) << chosen;
  for (const char* pair : {"' 1 --> 23", "' 12 --> 3"}) EXPECT_TRUE(has(pair)) << pair;
  const std::string guid = wizard->oNodeData.selectSingleNode("BpSelect/Guid").text();
  ASSERT_EQ(guid.size(), 32u);
  EXPECT_TRUE(has(guid));
  // The proxy settings are off: the server's defaults, whatever page 6 shows.
  EXPECT_TRUE(has("dblSoapTimeOut = 0\r\n"));
  EXPECT_TRUE(has("blnSoapUseSSL = False\r\n"));
  EXPECT_TRUE(has("strSoapServer = \"\"\r\n"));
  EXPECT_FALSE(has("proxy.example"));
  EXPECT_FALSE(has(kLaunchPassword));
  EXPECT_FALSE(has("s3cret"));
  const xml::Node returned = wizard->oNodeData.selectSingleNode("Mapper/SetAttrsReturn/SetAttr");
  ASSERT_TRUE(returned);
  EXPECT_EQ(returned.selectSingleNode("AttrIdSource").text(), "3");
  EXPECT_FALSE(wizard->isVisible());
}

// On a fresh install the settings name no deployment key: Finish makes it for the launch
// password, tells once in the wizard's own text where it is, and seals the password with it.
TEST_F(WizardTest, AWholeRunOnAFreshInstallMakesTheKeyAndTellsWhereItIs) {
  ASSERT_EQ(plugintest::FreshKeyHome::KeyFile(), "");
  ASSERT_NO_FATAL_FAILURE(RunToFinish());
  const std::string keyFile = plugintest::MadeDeploymentKey();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgDeploymentKeyMade") + " " + keyFile);
  const std::string script = wizard->EvalCode();
  std::smatch sealed;
  ASSERT_TRUE(std::regex_search(script, sealed, std::regex("strPwd = \"(sealed1:[A-Za-z0-9+/=]+)\"")))
      << script;
  EXPECT_EQ(Encode(keyFile).Decrypt(sealed[1]), kLaunchPassword);
  EXPECT_FALSE(wizard->isVisible());
}

// Another process chosen after the pairs were made clears the initial activity; the next Next
// reads the new version's attributes and keeps only the pairs whose attributes are still there.
TEST_F(WizardTest, AnotherProcessClearsTheActivityAndDropsThePairsItCannotKeep) {
  AnswerTheDialogs();
  Connect();
  ChooseProcess(7);
  Next();
  MapTwoPairs();
  ASSERT_EQ(LaunchPairs(), (std::vector<std::string>{"1>23", "12>3"}));
  wizard->cmdBack->click();
  chosen = 9;
  Find<QPushButton>("cmdSelectBusinessProcess").click();
  EXPECT_EQ(Find<QLineEdit>("txtBusinessProcess").text().toStdString(), " Orders");
  EXPECT_EQ(Find<QLineEdit>("txtActId").text().toStdString(), "");
  Next();
  EXPECT_EQ(Box(), Fixture("msgTitle") + "|" + Fixture("msgNoInitialAct"));
  Find<QPushButton>("cmdSelectInitialActivity").click();
  Next();
  ASSERT_EQ(Page(), 2);
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(LaunchPairs(), (std::vector<std::string>{"1>23"}));
  EXPECT_EQ(Find<QTreeWidget>("lstAttrs").topLevelItemCount(), 1);
  const QList<QTreeWidgetItem*> five =
      Find<QTreeWidget>("tvAttrDest").findItems("5", Qt::MatchExactly | Qt::MatchRecursive);
  EXPECT_EQ(five.size(), 1) << "the launched version's attributes";
}

}  // namespace
