// The stand-alone web-service wizard driven offscreen by its control names: opened without
// waiting through the plug-in's Engine entry, its WSDL fetched off the UI thread and finished by
// its timer, its page-1 checks, class and method taken from the node clicked, every named grid
// row written at the finish, and Finish hiding it while Cancel unloads it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cFormEngine.h"
#include "cRobot.h"
#include "com/com_error.h"
#include "com/dispatch.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "frame_errors.h"
#include "frmWizard.h"
#include "generation_support.h"
#include "kit/PluginState.h"
#include "no_service_addresses.h"
#include "plugin_window_setup.h"
#include "qt_wait.h"
#include "script/script_engine.h"
#include "soap/http_transport.h"
#include "soap_test_server.h"
#include "spyne_server.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "wsdl_download.h"
#include "wsdl_peer.h"
#include "xml/xml.h"

namespace {

using testkit::WaitFor;
using VireoWebCall::frmWizard;

constexpr const char* kExchange =
    "<DataExchange><Definition><Operation>0</Operation><Result>0</Result><Description/>"
    "<Language>English</Language><LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/>"
    "<FunctionsAppId>0</FunctionsAppId><Attributes><AtrId><![CDATA[Code]]></AtrId><AtrId><![CDATA[Qty]]></"
    "AtrId></Attributes><Profiles/><ExtraProperties><ExecutionEngine/></ExtraProperties>"
    "<DataConnection><Url/><UsrId/><Pwd/></DataConnection></Definition></DataExchange>";

// The generated script passes the script check.
void ExpectScriptPasses(const std::string& pScript) {
  script::VBScriptEngine check;
  const script::ScriptError error = script::CheckScript(check, pScript);
  EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << pScript;
}

std::string At(const xml::Node& pNode, const std::string& pPath) {
  const xml::Node found = pNode.selectSingleNode(pPath);
  return found ? found.text() : "<missing>";
}

// The texts of section `pSection` of the English language file in `pFolder`.
std::map<std::string, std::string> EnglishTexts(const std::string& pFolder, const QString& pSection) {
  std::map<std::string, std::string> texts;
  bool inSection = false;
  for (const QString& line :
       QString::fromStdString(testkit::ReadAll(pFolder + "/languages/English.lng")).split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith('[')) inSection = trimmed == "[" + pSection + "]";
    const qsizetype equals = trimmed.indexOf('=');
    if (inSection && equals > 0)
      texts[trimmed.left(equals).toStdString()] = trimmed.mid(equals + 1).toStdString();
  }
  return texts;
}

// The plug-in's engine alive with a new dispatcher's state, and the Engine entry that opens the
// stand-alone wizard on it.
class OldWizardTest : public testing::Test {
 public:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    peer.Serve(wsdl);
    engine = std::make_unique<VireoWebCall::cFormEngine>();
    kit::PluginState& state = engine->State();
    state.oDataParser.SetDataExchangeXMLByString(kExchange);
    state.strLogErrorPath = home.path() + "/errors";
    ASSERT_TRUE(freeDefinition.load(data + "/DefaultScript.xml"));
    state.oFreeDefinition = freeDefinition.documentElement();
    entry = com::CreateComponent("VireoWebCall.Engine");
    entry->Invoke("LngSet", {std::string("English"), data});
  }
  void TearDown() override {
    engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs::SetUiServicesSource({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  frmWizard& Show() {
    entry->Invoke("Show", {});
    EXPECT_NE(frmWizard::Shared(), nullptr);
    return *frmWizard::Shared();
  }
  template <class Control>
  Control& Find(const char* name) {
    auto* control = frmWizard::Shared()->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  QLineEdit& Box(const char* name) { return Find<QLineEdit>(name); }
  std::string Text(const char* name) { return Box(name).text().toStdString(); }
  void Click(const char* name) { Find<QPushButton>(name).click(); }
  std::string English(const char* key) { return EnglishTexts(data, "frmWizard").at(key); }
  void Load(const std::string& pAddress) {
    Box("txtWsdlUrl").setText(QString::fromStdString(pAddress));
    Click("cmdLoad");
    ASSERT_TRUE(WaitFor([&] { return Find<QPushButton>("cmdLoad").isEnabled(); }));
  }
  void ClickNode(const char* pText) {
    QTreeWidget& tree = Find<QTreeWidget>("tvSoapComponent");
    const auto found = tree.findItems(pText, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.empty()) << pText;
    emit tree.itemClicked(found.front(), 0);
  }
  QTableWidget& Grid() { return Find<QTableWidget>("dtMethodsParameters"); }
  // The wizard finished on the method Place with the grid as the service gives it.
  frmWizard& FinishPlace() {
    frmWizard& wizard = Show();
    Load(peer.Url("/orders"));
    ClickNode("Place");
    Next(5);
    EXPECT_TRUE(wizard.Definition());
    return wizard;
  }
  // `pDefinition` stored in the dispatcher's free definition as a finish stores it, and the
  // wizard dropped, so that the next Show makes a fresh one on it.
  void StoreAndDrop(const std::string& pDefinition) {
    VireoWebCall::cRobot robot;
    robot.SetFreeDefinition(engine->State().oFreeDefinition);
    robot.SetAdditionalDefinition(pDefinition);
    frmWizard::DropShared(engine->State());
  }
  void Next(int pTimes) {
    for (int i = 0; i < pTimes; ++i) Click("cmdNext");
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  const std::string data = testkit::DataPath("plugins/VireoWebCall");
  const std::string wsdl = testkit::ReadAll(testkit::Fixture("webcall/definition.wsdl"));
  webcalltest::WsdlPeer peer;
  ui::RecordingUiServices ui;
  xml::Document freeDefinition;
  std::unique_ptr<VireoWebCall::cFormEngine> engine;
  std::unique_ptr<com::Dispatch> entry;
};

TEST_F(OldWizardTest, ShowOpensTheWizardWithoutWaitingAndTheTimerFinishesTheLoad) {
  peer.Answer([this](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    r.set_content(wsdl, "text/xml");
  });
  frmWizard& wizard = Show();
  EXPECT_TRUE(wizard.isVisible());
  EXPECT_FALSE(wizard.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(wizard.windowTitle().toStdString(), " " + English("Caption"));
  EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), English("msgWsdlLoad"));
  EXPECT_FALSE(Find<QLineEdit>("txtPrefijos").isVisibleTo(&wizard));

  const std::string typed = peer.Url("/orders.xml");
  Box("txtWsdlUrl").setText(QString::fromStdString(typed));
  Click("cmdLoad");
  EXPECT_FALSE(Find<QPushButton>("cmdLoad").isEnabled()) << "the click returns while the fetch runs";
  EXPECT_FALSE(Find<QPushButton>("cmdNext").isEnabled());
  EXPECT_FALSE(Find<QPushButton>("cmdBrowse").isEnabled());
  EXPECT_TRUE(Find<QProgressBar>("progbarWsdlLoad").isVisibleTo(&wizard));
  int climbed = 0;
  ASSERT_TRUE(WaitFor([&] {
    climbed = std::max(climbed, Find<QProgressBar>("progbarWsdlLoad").value());
    return Find<QPushButton>("cmdLoad").isEnabled();
  }));
  EXPECT_GE(climbed, 2) << "the 100 ms timer animates the bar while the fetch runs";
  EXPECT_FALSE(Find<QProgressBar>("progbarWsdlLoad").isVisibleTo(&wizard));
  ASSERT_EQ(peer.targets().size(), 1u);
  EXPECT_EQ(peer.targets().front().rfind("/orders.xml?WSDL ", 0), 0u)
      << "asked for its description, as the other wizard asks: " << peer.targets().front();
  // Each port is offered by its own name, the class the calls go to.
  QTreeWidget& tree = Find<QTreeWidget>("tvSoapComponent");
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "OrdersSoapPortXYZ");
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "StockSoapPortXYZ");
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
}

// As in the other wizard: an address that gives no service says why on the message line and
// in a stop box on Next, in the interface language end to end, a password typed in it shows
// nowhere, and the service address typed without "?wsdl" is asked for its description.
TEST_F(OldWizardTest, AnAddressWithoutAServiceTellsTheReadersReason) {
  webcalltest::ServeNoServiceCases(peer, wsdl);
  for (const char* language : {"Spanish", "English"}) {
    entry->Invoke("LngSet", {std::string(language), data});
    const std::map<std::string, std::string> texts =
        webcalltest::SectionTexts(data + "/languages/" + language + ".lng", "frmWizard");
    Show();
    for (const webcalltest::NoServiceCase& c : webcalltest::NoServiceCases(peer, soaptest::RefusedPort())) {
      SCOPED_TRACE(std::string(language) + " " + c.name);
      ui.messages.clear();
      Load(c.address);
      const std::string told = Find<QLabel>("lblMsg").text().toStdString();
      if (language == std::string("Spanish")) {
        EXPECT_EQ(told, webcalltest::Placed(texts.at("msgNoService"), c.spanish));
      } else {
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(told.rfind(webcalltest::Placed(texts.at("msgNoService"), ""), 0), 0u) << told;
      }
      EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
      Click("cmdNext");
      ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.front().text;
      EXPECT_EQ(ui.messages.front().text, told);
      EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
      std::string shown = webcalltest::WindowTexts(*frmWizard::Shared());
      for (const auto& message : ui.messages) shown += "\n" + message.caption + "\n" + message.text;
      shown += webcalltest::FilesUnder(home.path());
      EXPECT_EQ(shown.find(webcalltest::kTypedPassword), std::string::npos) << shown;
    }
    Load(peer.Url("/svc"));
    EXPECT_GT(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0)
        << "the service address without ?wsdl is read";
    // The reason of the last failure goes once a load finds the service.
    EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), texts.at("msgWsdlLoad"));
    Click("cmdCancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// As in the other wizard: a description whose imports would take more memory parsed than one
// read may gives no service, the limit named.
TEST_F(OldWizardTest, ADescriptionTooLargeInMemoryIsRefusedWithTheLimit) {
  Show();
  webcalltest::ServeCostlyImports(peer);
  soap::SetMaxAnswerBytes(1 << 20);
  const auto restore = qScopeGuard([] { soap::SetMaxAnswerBytes(0); });
  Load(peer.Url("/costly"));
  EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(),
            webcalltest::Placed(English("msgNoService"),
                                webcalltest::Placed(English("msgReasonTooCostly"),
                                                    VireoWebCall::WsdlAddress(peer.Url("/costly")), "1 MB")));
  EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
}

TEST_F(OldWizardTest, ShowWithoutAnEngineOpensNothing) {
  engine.reset();
  EXPECT_EQ(testkit::Catch([&] { entry->Invoke("Show", {}); }).number(), com::kObjectNotSet);
  EXPECT_EQ(frmWizard::Shared(), nullptr);
}

// Page 1 needs the service name and a clicked method; the later failing check is shown, in a
// stop box titled with the caption since the language file has no msgTitle.
TEST_F(OldWizardTest, NextOnTheFirstPageNeedsAServiceAndAClickedMethod) {
  struct Case {
    const char* name;
    const char* served;  // nullptr: nothing loaded
    const char* clicked;
    const char* message;
  };
  std::string noService = wsdl;
  noService.replace(noService.find("<service name=\"OrderService\">"), 29, "<service>");
  std::vector<std::string> reported;
  dialogs::SetErrorReporter(
      [&](const com::ComError& e, const std::string& source, const std::string&, bool show) {
        reported.push_back(std::to_string(e.number()) + " " + source + (show ? " shown" : ""));
      });
  for (const Case& c : {Case{"nothing loaded", nullptr, nullptr, "msgNoMethod"},
                        Case{"no method clicked", "fixture", nullptr, "msgNoMethod"},
                        Case{"a class node clicked", "fixture", "OrdersSoapPortXYZ", "msgNoMethod"},
                        Case{"no service named", "no service", "Count", "msgNoServiceName"},
                        Case{"not well-formed", "<definitions>", nullptr, "msgNoService"},
                        Case{"reloaded after a click", "reload", nullptr, "msgNoMethod"}}) {
    SCOPED_TRACE(c.name);
    frmWizard::DropShared(engine->State());
    frmWizard& wizard = Show();
    ui.messages.clear();
    reported.clear();
    if (c.served) {
      const std::string served = c.served;
      peer.Serve(served == "fixture" || served == "reload" ? wsdl
                 : served == "no service"                  ? noService
                                                           : served);
      Load(peer.Url("/orders"));
      if (served == "reload") {
        ClickNode("Place");
        Load(peer.Url("/orders"));
      }
    }
    if (c.clicked) ClickNode(c.clicked);
    const size_t before = ui.messages.size();
    if (c.clicked && std::string(c.clicked) == "OrdersSoapPortXYZ") {
      ASSERT_EQ(reported.size(), 1u) << "a class node names no method: the click is reported";
      EXPECT_EQ(reported.front(), "91  frmWizard.tvSoapComponent_NodeClick()  shown");
    }
    Click("cmdNext");
    EXPECT_EQ(wizard.CurrentPage(), 1);
    ASSERT_EQ(ui.messages.size(), before + 1);
    // A document that gives no service is told with the reader's reason after the text.
    const std::string text = webcalltest::Placed(English(c.message), "");
    EXPECT_EQ(ui.messages.back().text.substr(0, text.size()), text);
    EXPECT_EQ(ui.messages.back().icon, ui::Icon::Critical);
    EXPECT_EQ(ui.messages.back().caption, wizard.windowTitle().toStdString());
  }
  dialogs::SetErrorReporter({});
  peer.Serve(wsdl);
}

TEST_F(OldWizardTest, TheClickedNodeGivesClassMethodGridAndReturnType) {
  frmWizard& wizard = Show();
  Load(peer.Url("/orders"));
  ClickNode("Place");
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Grid().item(0, 0)->text(), "customer");
  EXPECT_EQ(Grid().item(1, 1)->text(), "xsd:double");
  EXPECT_EQ(Text("txtReturnType"), "xsd:int");
  Next(1);
  ASSERT_EQ(wizard.CurrentPage(), 2);
  const std::map<std::string, std::string> review = {{"txtWsdlUrl2", peer.Url("/orders")},
                                                     {"txtServiceName2", "OrderService"},
                                                     {"txtClassName", "OrdersSoapPortXYZ"},
                                                     {"txtMethodName", "Place"},
                                                     {"txtReturnType", "xsd:int"}};
  for (const auto& [box, text] : review) EXPECT_EQ(Text(box.c_str()), text) << box;
  const std::string nextCaption = Find<QPushButton>("cmdNext").text().toStdString();
  Next(1);
  ASSERT_EQ(wizard.CurrentPage(), 3);
  EXPECT_EQ(Text("txtMethodName3"), "Place");
  EXPECT_EQ(Find<QPushButton>("cmdNext").text().toStdString(), English("msgNext"));
  Click("cmdBack");
  EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), English("msgMapParameters"))
      << "Back keeps the hint";
  EXPECT_FALSE(nextCaption.empty());
}

// The finish writes every grid row that has a name, whatever the reader found, and the decisions
// on the proxy, the time-out and the End Activity option hold here too.
TEST_F(OldWizardTest, TheFinishWritesEveryNamedRowAndHidesTheWizard) {
  frmWizard& wizard = Show();
  Load(peer.Url("/orders"));
  ClickNode("Place");
  Next(2);
  ASSERT_EQ(wizard.CurrentPage(), 3);
  Grid().item(0, 2)->setText("Code");
  Grid().item(1, 3)->setText("12.5");
  Grid().insertRow(2);
  Grid().setItem(2, 0, new QTableWidgetItem("extra"));
  Grid().setItem(2, 2, new QTableWidgetItem("Qty"));
  Grid().insertRow(3);
  Grid().setItem(3, 3, new QTableWidgetItem("unnamed"));
  Next(1);
  Find<QCheckBox>("chkACE").setChecked(true);
  Find<QComboBox>("pvAttributesReturn").setCurrentText("[none]");
  Next(1);
  ASSERT_EQ(wizard.CurrentPage(), 5);
  EXPECT_EQ(Find<QPushButton>("cmdNext").text().toStdString(), English("msgFinish"));
  Find<QCheckBox>("chkProxySetting").setChecked(true);
  Find<QCheckBox>("chkUseProxy").setChecked(true);
  EXPECT_TRUE(Box("txtProxyServer").isEnabled());
  Find<QCheckBox>("chkUseProxy").setChecked(false);
  EXPECT_FALSE(Box("txtProxyServer").isEnabled()) << "Use Proxy enables the proxy texts";
  Find<QCheckBox>("chkUseSSL").setChecked(true);
  Box("txtProxyServer").setText("proxy.local");
  Find<QDoubleSpinBox>("pvTimeOut").setValue(2.5);
  Find<QCheckBox>("chkProxySetting").setChecked(false);
  Next(1);
  EXPECT_FALSE(wizard.isVisible()) << "Finish hides the wizard";
  ASSERT_FALSE(wizard.EvalCode().empty());
  const xml::Node definition = wizard.Definition();
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition.selectNodes("Method/Parameters/Parameter").size(), 3u);
  const std::map<std::string, std::string> stored = {{"Method/Parameters/Parameter[1]/AtrId", "Code"},
                                                     {"Method/Parameters/Parameter[2]/DefValue", "12.5"},
                                                     {"Method/Parameters/Parameter[3]/Name", "extra"},
                                                     {"Method/Parameters/Parameter[3]/AtrId", "Qty"},
                                                     {"WebService/ClassName", "OrdersSoapPortXYZ"},
                                                     {"WebService/ServiceName", "OrderService"},
                                                     {"WebService/ACE", "1"},
                                                     {"Method/Return/AtrId", ""},
                                                     {"Proxy/UseProxy", "0"},
                                                     {"Proxy/UseSSL", "0"},
                                                     {"Proxy/Server", ""},
                                                     {"Proxy/Timeout", "2"}};
  for (const auto& [path, value] : stored) EXPECT_EQ(At(definition, path), value) << path;
  ExpectScriptPasses(wizard.EvalCode());

  frmWizard& again = Show();
  EXPECT_EQ(&again, &wizard) << "a later Show shows the same window";
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(again.CurrentPage(), 5);
  EXPECT_EQ(Find<QLineEdit>("txtProxyServer").text(), "proxy.local");
}

// A service that spyne describes with two parameters whose names differ only in case, which the
// script takes for one name: the finish gives each a getter of its own with its own default, the
// call asks for both, and the script passes the check.
TEST_F(OldWizardTest, ParametersOfOneScriptNameGetGettersOfTheirOwn) {
  ASSERT_TRUE(testkit::SpyneServer::Available()) << "/usr/bin/python3 cannot import spyne";
  testkit::SpyneServer spyne(FLOWQUILL_SPYNE_SERVICES);
  ASSERT_TRUE(spyne.WaitUntilAnswering("/Soap11?wsdl")) << "the spyne services did not start";
  frmWizard& wizard = Show();
  // This wizard fetches the address as it is typed: the description's own.
  Load(spyne.base() + "/Soap11?wsdl");
  ClickNode("Pair");
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Grid().item(0, 0)->text(), "Code");
  EXPECT_EQ(Grid().item(1, 0)->text(), "code");
  Next(2);
  ASSERT_EQ(wizard.CurrentPage(), 3);
  Grid().item(0, 3)->setText("first");
  Grid().item(1, 3)->setText("second");
  Next(3);
  ASSERT_FALSE(wizard.isVisible()) << "Finish hides the wizard";
  const xml::Node definition = wizard.Definition();
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition.selectNodes("Method/Parameters/Parameter").size(), 2u);
  webcalltest::ExpectOwnGettersForPair(wizard.EvalCode());
}

TEST_F(OldWizardTest, CancelUnloadsTheWizardAndShowMakesAFreshOne) {
  frmWizard& wizard = Show();
  Load(peer.Url("/orders"));
  ClickNode("Place");
  Next(2);
  Click("cmdCancel");
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_TRUE(wizard.EvalCode().empty());
  EXPECT_EQ(frmWizard::Shared(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmWizard& fresh = Show();
  EXPECT_EQ(fresh.CurrentPage(), 1);
  EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
  EXPECT_TRUE(Text("txtWsdlUrl").empty());
}

// A finished definition stored in the free definition comes back when Show makes a fresh
// wizard: the address, the class tree, the mappings, the End Activity option and the proxy.
TEST_F(OldWizardTest, AStoredDefinitionComesBackIntoAFreshWizard) {
  frmWizard& wizard = Show();
  Load(peer.Url("/orders"));
  ClickNode("Place");
  Next(2);
  Grid().item(0, 2)->setText("Code");
  Grid().item(1, 3)->setText("7");
  Next(1);
  Find<QCheckBox>("chkACE").setChecked(true);
  Find<QComboBox>("pvAttributesReturn").setCurrentText("Qty");
  Next(1);
  Find<QCheckBox>("chkProxySetting").setChecked(true);
  Find<QCheckBox>("chkUseSSL").setChecked(true);
  Box("txtProxyServer").setText("proxy.local");
  Find<QDoubleSpinBox>("pvTimeOut").setValue(9);
  Next(1);
  ASSERT_TRUE(wizard.Definition());
  StoreAndDrop(wizard.Definition().xml());
  const size_t boxes = ui.messages.size();
  frmWizard& reopened = Show();
  EXPECT_TRUE(reopened.blnDefLoadFromDispatcher);
  EXPECT_EQ(reopened.CurrentPage(), 1);
  // Page 1's checks ran on the stored definition and passed: the review page is filled already.
  EXPECT_EQ(ui.messages.size(), boxes);
  EXPECT_EQ(Text("txtWsdlUrl2"), peer.Url("/orders"));
  EXPECT_EQ(Text("txtMethodName"), "Place");
  EXPECT_EQ(Text("txtMethodName2"), "Place");
  EXPECT_FALSE(Text("txtClassName").empty());
  EXPECT_FALSE(Text("txtServiceName2").empty());
  EXPECT_FALSE(Find<QPushButton>("cmdBack").isVisibleTo(&reopened));
  EXPECT_EQ(Text("txtWsdlUrl"), peer.Url("/orders"));
  EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 2);
  EXPECT_TRUE(Find<QCheckBox>("chkACE").isChecked());
  EXPECT_EQ(Find<QComboBox>("pvAttributesReturn").currentText(), "Qty");
  EXPECT_TRUE(Find<QCheckBox>("chkUseSSL").isChecked());
  EXPECT_FALSE(Find<QCheckBox>("chkUseProxy").isChecked());
  EXPECT_EQ(Text("txtProxyServer"), "proxy.local");
  EXPECT_EQ(Find<QDoubleSpinBox>("pvTimeOut").value(), 9);
  Next(2);
  ASSERT_EQ(reopened.CurrentPage(), 3) << "the stored class and method pass pages 1 and 2";
  EXPECT_EQ(Grid().item(0, 2)->text(), "Code") << "the stored mappings stay";
  EXPECT_EQ(Grid().item(1, 3)->text(), "7");
}

// Another method chosen for a stored definition: the finish keeps the parameters of that
// method only, and the script calls it with them, not with those of the method stored before.
TEST_F(OldWizardTest, AnotherMethodChosenAgainTakesOnlyItsOwnParameters) {
  frmWizard& wizard = FinishPlace();
  ASSERT_EQ(wizard.Definition().selectNodes("Method/Parameters/Parameter").size(), 2u);
  StoreAndDrop(wizard.Definition().xml());
  frmWizard& reopened = Show();
  ClickNode("Count");
  Next(5);
  const xml::Node definition = reopened.Definition();
  ASSERT_TRUE(definition);
  EXPECT_EQ(At(definition, "Method/Name"), "Count");
  EXPECT_EQ(definition.selectNodes("Method/Parameters/Parameter").size(), 0u) << definition.xml();
  EXPECT_EQ(reopened.EvalCode().find("customer"), std::string::npos) << reopened.EvalCode();
  ExpectScriptPasses(reopened.EvalCode());
}

// A stored definition without its WSDL text has no service: page 1's checks, run while the
// definition loads, show "msgNoServiceName" before the window is shown, and the wizard stays on
// page 1 with the stored address and method.
TEST_F(OldWizardTest, AStoredDefinitionWithoutItsWsdlStopsOnTheServiceCheckAsItLoads) {
  frmWizard& wizard = FinishPlace();
  xml::Document stored;
  ASSERT_TRUE(stored.loadXML(wizard.Definition().xml()));
  const xml::Node wsdlText = stored.selectSingleNode("Definition/WebService/Wsdl");
  ASSERT_TRUE(wsdlText);
  while (xml::Node child = wsdlText.firstChild()) wsdlText.removeChild(child);
  StoreAndDrop(stored.documentElement().xml());
  ui.messages.clear();
  frmWizard& reopened = Show();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, English("msgNoServiceName"));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(reopened.CurrentPage(), 1);
  EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
  EXPECT_EQ(Text("txtWsdlUrl"), peer.Url("/orders"));
  EXPECT_TRUE(Text("txtMethodName").empty()) << "a failed check fills no review page";
}

// LngSet before any engine exists still gives the wizard its language and folder once an
// engine is alive.
TEST_F(OldWizardTest, ALanguageSetBeforeTheEngineExistsReachesTheWizard) {
  engine.reset();
  entry->Invoke("LngSet", {std::string("Spanish"), data});
  engine = std::make_unique<VireoWebCall::cFormEngine>();
  engine->State().oDataParser.SetDataExchangeXMLByString(kExchange);
  engine->State().oFreeDefinition = freeDefinition.documentElement();
  frmWizard& wizard = Show();
  EXPECT_EQ(wizard.windowTitle(), " Asistente de Servicio Web");
  EXPECT_EQ(engine->State().strPathData, data);
}

}  // namespace
