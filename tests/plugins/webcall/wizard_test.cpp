// The web-service wizard driven offscreen by its control names against a loopback WSDL server:
// the load with its waiting look, the checks of pages 1 and 2, Back and the refilled grid, what
// the finish writes into the definition and the script it makes, and a stored definition opened
// again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Encode.h"
#include "attribute_choice_delegate.h"
#include "cRobot.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "fresh_deployment_key.h"
#include "frmWizardNuevo.h"
#include "generated_wsdl.h"
#include "generation_support.h"
#include "kit/PluginState.h"
#include "no_service_addresses.h"
#include "plugin_window_setup.h"
#include "qt_wait.h"
#include "script/script_engine.h"
#include "soap/http_transport.h"
#include "soap/wsdl.h"
#include "soap_test_server.h"
#include "spyne_server.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "wsdl_download.h"
#include "wsdl_peer.h"
#include "xml/xml.h"

namespace {

using VireoWebCall::frmWizardNuevo;

constexpr const char* kExchange =
    "<DataExchange><Definition><Operation>0</Operation><Result>0</Result><Description/>"
    "<Language>English</Language><LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/>"
    "<FunctionsAppId>0</FunctionsAppId><Attributes><AtrId><![CDATA[Code]]></AtrId><AtrId><![CDATA[Qty]]></"
    "AtrId>"
    "</Attributes><Profiles/><ExtraProperties><ExecutionEngine/></ExtraProperties>"
    "<DataConnection><Url/><UsrId/><Pwd/></DataConnection></Definition></DataExchange>";

using testkit::WaitFor;

// The text of the element at `pPath` under `pNode`; "<missing>" when there is none.
std::string At(const xml::Node& pNode, const std::string& pPath) {
  const xml::Node found = pNode.selectSingleNode(pPath);
  return found ? found.text() : "<missing>";
}

class WizardTest : public testing::Test {
 public:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    peer.Serve(testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl")));
    state.oDataParser.SetDataExchangeXMLByString(kExchange);
    state.strPathData = testkit::DataPath("plugins/VireoWebCall");
    state.strLanguageId = "English";
    state.strLogErrorPath = home.path() + "/errors";
    ASSERT_TRUE(freeDefinition.load(testkit::DataPath("plugins/VireoWebCall/DefaultScript.xml")));
    state.oFreeDefinition = freeDefinition.documentElement();
    Open();
  }
  void TearDown() override {
    wizard.reset();
    dialogs::SetUiServicesSource({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  void Open() {
    wizard.reset();
    wizard = std::make_unique<frmWizardNuevo>(state);
  }
  template <class Control>
  Control& Find(const char* name) {
    auto* control = wizard->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  QLineEdit& Box(const char* name) { return Find<QLineEdit>(name); }
  std::string Text(const char* name) { return Box(name).text().toStdString(); }
  void Click(const char* name) { Find<QPushButton>(name).click(); }
  std::string English(const char* key) { return Texts().at(key); }
  // The texts of the wizard's section in `pLanguage`.
  std::map<std::string, std::string> Texts(const std::string& pLanguage = "English") {
    std::map<std::string, std::string> texts;
    bool inSection = false;
    for (const QString& line :
         QString::fromStdString(testkit::ReadAll(state.strPathData + "/languages/" + pLanguage + ".lng"))
             .split('\n')) {
      const QString trimmed = line.trimmed();
      if (trimmed.startsWith('[')) inSection = trimmed == "[frmWizardNuevo]";
      const qsizetype equals = trimmed.indexOf('=');
      if (inSection && equals > 0)
        texts[trimmed.left(equals).toStdString()] = trimmed.mid(equals + 1).toStdString();
    }
    return texts;
  }

  void Load(const std::string& pAddress) {
    Box("txtWsdlUrl").setText(QString::fromStdString(pAddress));
    Click("cmdLoad");
    ASSERT_TRUE(WaitFor([&] { return Find<QPushButton>("cmdLoad").isEnabled(); }));
  }
  void SelectMethod(const char* pMethod) {
    const auto found =
        Find<QTreeWidget>("tvSoapComponent").findItems(pMethod, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << pMethod;
    found.front()->setSelected(true);
  }
  // Loads the fixture service, takes method Get and goes on to page `pPage`.
  void ToPage(int pPage) {
    Load(peer.Url("/stock"));
    SelectMethod("Get");
    while (wizard->CurrentPage() < pPage) {
      const int page = wizard->CurrentPage();
      Click("cmdNext");
      ASSERT_EQ(wizard->CurrentPage(), page + 1) << (ui.messages.empty() ? "" : ui.messages.back().text);
    }
  }
  QTableWidget& Grid() { return Find<QTableWidget>("dtMethodsParameters"); }
  std::string Cell(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item ? item->text().toStdString() : "<no cell>";
  }
  void SetCell(int row, int column, const char* text) { Grid().item(row, column)->setText(text); }
  // Finishes from page 5 and answers the definition made.
  xml::Node Finish() {
    Click("cmdNext");
    EXPECT_FALSE(wizard->EvalCode().empty());
    return wizard->Definition();
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  webcalltest::WsdlPeer peer;
  ui::RecordingUiServices ui;
  kit::PluginState state;
  xml::Document freeDefinition;
  std::unique_ptr<frmWizardNuevo> wizard;
};

TEST_F(WizardTest, TheLoadListsTheTypedMethodsWhileTheWindowWaitsAndRunsOn) {
  bool waitingLook = false;
  peer.Answer([text = testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl"))](const httplib::Request&,
                                                                                     httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    r.set_content(text, "text/xml");
  });
  QTimer::singleShot(150, [&] {
    waitingLook = !Find<QPushButton>("cmdLoad").isEnabled() && !Find<QPushButton>("cmdNext").isEnabled() &&
                  !Find<QPushButton>("cmdBrowse").isEnabled() &&
                  Find<QProgressBar>("progbarWsdlLoad").isVisibleTo(wizard.get());
  });
  Load("  " + peer.Url("/stock") + " ");
  EXPECT_TRUE(waitingLook) << "the timer ticks during the download, with the buttons disabled";
  EXPECT_FALSE(Find<QProgressBar>("progbarWsdlLoad").isVisibleTo(wizard.get()));
  ASSERT_EQ(peer.targets().size(), 1u);
  EXPECT_EQ(peer.targets().front().rfind("/stock?WSDL", 0), 0u) << peer.targets().front();
  QTreeWidget& tree = Find<QTreeWidget>("tvSoapComponent");
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  // The service's port, by its own name, with every method: Reset returns nothing and is called
  // without taking a result.
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "StockSoap");
  ASSERT_EQ(tree.topLevelItem(0)->childCount(), 3);
  EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), "Get");
  EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), "GetAll");
  EXPECT_EQ(tree.topLevelItem(0)->child(2)->text(0), "Reset");
}

// A large description is parsed and read off the window's thread: from the moment the server
// hands it over until the tree starts to fill, the window's timers keep ticking. Parsed, its
// 17 MB take 170 MB, which only a raised answer limit lets one read take.
TEST_F(WizardTest, ALargeDescriptionIsReadWhileTheWindowRunsOn) {
  using Clock = std::chrono::steady_clock;
  constexpr int kOperations = 20000;
  const std::string text = soaptest::GeneratedWsdl(kOperations);
  soap::SetMaxAnswerBytes(256 << 20);
  const auto restore = qScopeGuard([] { soap::SetMaxAnswerBytes(0); });
  // What parsing and reading it take on one thread here.
  Clock::time_point start = Clock::now();
  {
    xml::Document document;
    ASSERT_TRUE(document.loadXML(text));
    ASSERT_EQ(soap::ReadDescription(document).services.size(), 1u);
  }
  const Clock::duration reading = Clock::now() - start;
  std::atomic<Clock::rep> served{0};
  peer.Answer([&](const httplib::Request&, httplib::Response& r) {
    served = Clock::now().time_since_epoch().count();
    r.set_content(text, "text/xml");
  });
  std::vector<Clock::time_point> ticks;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ticks.push_back(Clock::now()); });
  ticker.start(10);
  QTreeWidget& tree = Find<QTreeWidget>("tvSoapComponent");
  Clock::time_point filling{};
  QObject::connect(tree.model(), &QAbstractItemModel::rowsAboutToBeInserted, [&filling] {
    if (filling == Clock::time_point{}) filling = Clock::now();
  });
  Load(peer.Url("/large"));
  ticker.stop();
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), kOperations);
  ASSERT_NE(served.load(), 0);
  ASSERT_NE(filling, Clock::time_point{});
  const Clock::time_point handedOver{Clock::duration(served.load())};
  // The longest stretch without a tick between the hand-over and the filling.
  Clock::time_point last = handedOver;
  Clock::duration longest{};
  for (const Clock::time_point tick : ticks)
    if (tick > handedOver && tick < filling) {
      longest = std::max(longest, tick - last);
      last = tick;
    }
  longest = std::max(longest, filling - last);
  EXPECT_LT(longest, reading / 2) << "the longest stretch without a tick: "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                                  << " ms; parsing and reading take "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(reading).count()
                                  << " ms";
}

// A service that spyne describes with two parameters whose names differ only in case, which the
// script takes for one name: the finish gives each a getter of its own with its own default, the
// call asks for both, and the script passes the check.
TEST_F(WizardTest, ParametersOfOneScriptNameGetGettersOfTheirOwn) {
  ASSERT_TRUE(testkit::SpyneServer::Available()) << "/usr/bin/python3 cannot import spyne";
  testkit::SpyneServer spyne(FLOWQUILL_SPYNE_SERVICES);
  ASSERT_TRUE(spyne.WaitUntilAnswering("/Soap11?wsdl")) << "the spyne services did not start";
  Load(spyne.base() + "/Soap11");
  SelectMethod("Pair");
  for (int page = 1; page < 3; ++page) Click("cmdNext");
  ASSERT_EQ(wizard->CurrentPage(), 3) << (ui.messages.empty() ? "" : ui.messages.back().text);
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Cell(0, 0), "Code");
  EXPECT_EQ(Cell(1, 0), "code");
  SetCell(0, 3, "first");
  SetCell(1, 3, "second");
  for (int page = 3; page < 5; ++page) Click("cmdNext");
  ASSERT_EQ(wizard->CurrentPage(), 5);
  const xml::Node definition = Finish();
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition.selectNodes("Method/Parameters/Parameter").size(), 2u);
  webcalltest::ExpectOwnGettersForPair(wizard->EvalCode());
}

// A parameter that can be neither sent empty nor left out (an rpc/literal date) stops Next on
// the parameters page, naming it, until it has a default or an attribute; "End the activity"
// is offered for the simple result only, and a repeated result shows as such with the option
// disabled and its tool tip saying why.
TEST_F(WizardTest, ADateThatCannotGoEmptyAsksForAValueAndOnlySimpleResultsEndTheActivity) {
  ASSERT_TRUE(testkit::SpyneServer::Available()) << "/usr/bin/python3 cannot import spyne";
  testkit::SpyneServer spyne(FLOWQUILL_SPYNE_SERVICES);
  ASSERT_TRUE(spyne.WaitUntilAnswering("/Rpc?wsdl")) << "the spyne services did not start";
  Load(spyne.base() + "/Rpc");
  SelectMethod("NextDay");
  for (int page = 1; page < 3; ++page) Click("cmdNext");
  ASSERT_EQ(wizard->CurrentPage(), 3) << (ui.messages.empty() ? "" : ui.messages.back().text);
  ASSERT_EQ(Grid().rowCount(), 1);
  ui.messages.clear();
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().text, webcalltest::Placed(English("msgNeedsValue"), "day"));
  EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
  // An attribute does, and so does a default.
  SetCell(0, 2, "Code");
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 4);
  EXPECT_TRUE(Find<QCheckBox>("chkACE").isEnabled()) << "a date is a simple result";
  Click("cmdBack");
  SetCell(0, 2, "[none]");
  SetCell(0, 3, "2026-12-31");
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 4);

  for (const char* method : {"Names", "GetItem"}) {
    SCOPED_TRACE(method);
    Open();
    Load(spyne.base() + (method == std::string("Names") ? "/Extras" : "/Soap11"));
    SelectMethod(method);
    for (int page = 1; page < 3; ++page) Click("cmdNext");
    if (Grid().rowCount() > 0) SetCell(0, 3, "A1");
    Click("cmdNext");
    ASSERT_EQ(wizard->CurrentPage(), 4) << (ui.messages.empty() ? "" : ui.messages.back().text);
    const std::string type = Text("txtReturnType2");
    EXPECT_EQ(type, method == std::string("Names") ? "string[]" : "Item");
    QCheckBox& ace = Find<QCheckBox>("chkACE");
    EXPECT_FALSE(ace.isEnabled());
    EXPECT_FALSE(ace.isChecked());
    EXPECT_EQ(ace.toolTip().toStdString(), webcalltest::Placed(English("msgObjectResult"), type));
    Click("cmdNext");
    const xml::Node definition = Finish();
    ASSERT_TRUE(definition);
    EXPECT_EQ(At(definition, "WebService/ACE"), "0");
    EXPECT_NE(wizard->EvalCode().find("Set varResult = objSOAP." + std::string(method) + "("),
              std::string::npos)
        << wizard->EvalCode();
  }
}

// A server that accepts the request and never answers holds nobody: the window keeps running
// while it waits, and Cancel ends the download at once and closes the wizard.
TEST_F(WizardTest, CancelEndsALoadThatWaitsOnAStalledServer) {
  std::atomic<bool> released{false};
  peer.Answer([&released](const httplib::Request&, httplib::Response& r) {
    for (int i = 0; i < 400 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    r.set_content("<late/>", "text/xml");
  });
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(20);
  int ticksBeforeCancel = 0;
  QTimer::singleShot(400, [&] {
    ticksBeforeCancel = ticks;
    Click("cmdCancel");
  });
  const auto started = std::chrono::steady_clock::now();
  Box("txtWsdlUrl").setText(QString::fromStdString(peer.Url("/stock")));
  Click("cmdLoad");
  const auto waited = std::chrono::steady_clock::now() - started;
  released = true;
  EXPECT_GE(ticksBeforeCancel, 5) << "the window's timers tick while it waits";
  EXPECT_LT(waited, std::chrono::seconds(2));
  EXPECT_TRUE(wizard->Cancelado());
  EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
}

// The buttons answer again as soon as the load is over, not only at the timer's next tick: a
// Next clicked right after the load leaves page 1.
TEST_F(WizardTest, TheButtonsAnswerAsSoonAsTheLoadIsOver) {
  Box("txtWsdlUrl").setText(QString::fromStdString(peer.Url("/stock")));
  Click("cmdLoad");
  for (const char* button : {"cmdLoad", "cmdNext", "cmdBrowse"})
    EXPECT_TRUE(Find<QPushButton>(button).isEnabled()) << button;
  EXPECT_FALSE(Find<QProgressBar>("progbarWsdlLoad").isVisibleTo(wizard.get()));
  EXPECT_FALSE(wizard->findChild<QTimer*>("timSoapLoadWsdl")->isActive());
  SelectMethod("Get");
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 2);
}

// The reader finds the types by their namespaces, so the load page no longer asks for the
// schema's prefixes: the box and its caption stay hidden, the box keeps its old value, and a
// description with prefixes of its own still lists its methods.
TEST_F(WizardTest, TheLoadPageAsksForNoPrefixes) {
  wizard->show();
  EXPECT_FALSE(Find<QLabel>("lblPrefijos").isVisibleTo(wizard.get()));
  EXPECT_FALSE(Box("txtPrefijos").isVisibleTo(wizard.get()));
  EXPECT_EQ(Text("txtPrefijos"), "xsd,xsi,xs,s");
  EXPECT_TRUE(Find<QTreeWidget>("tvSoapComponent").isVisibleTo(wizard.get()));
  Load(peer.Url("/stock"));
  SelectMethod("Get");
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 2);
}

TEST_F(WizardTest, NextOnTheFirstPageNeedsALoadedServiceAndAMethod) {
  struct Case {
    const char* name;
    const char* served;
    const char* message;
    const char* reason;  // a load that gave no service: the stop box tells the reader's reason
  };
  for (const Case& c : {Case{"nothing loaded", nullptr, "msgstrCargar", nullptr},
                        Case{"a document without a service", "<html><body/></html>", "msgNoService",
                             "The document is not a WSDL document"},
                        Case{"no method selected", "", "msgstrMetodo", nullptr}}) {
    SCOPED_TRACE(c.name);
    Open();
    ui.messages.clear();
    if (c.served && *c.served) peer.Serve(c.served);
    if (c.served) Load(peer.Url("/stock"));
    peer.Serve(testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl")));
    Click("cmdNext");
    EXPECT_EQ(wizard->CurrentPage(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    if (c.reason) {
      EXPECT_EQ(ui.messages.front().text, webcalltest::Placed(English(c.message), c.reason));
      EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
      continue;
    }
    EXPECT_EQ(ui.messages.front().text, English(c.message));
    EXPECT_EQ(ui.messages.front().icon, ui::Icon::Information);
  }
}

// A description whose imports would take more memory parsed than one read may (the answer
// limit) gives no service, and the wizard says so in the interface language, the limit
// named, at once and on Next.
TEST_F(WizardTest, ADescriptionTooLargeInMemoryIsRefusedInTheInterfaceLanguage) {
  webcalltest::ServeCostlyImports(peer);
  soap::SetMaxAnswerBytes(1 << 20);
  const auto restore = qScopeGuard([] { soap::SetMaxAnswerBytes(0); });
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    state.strLanguageId = language;
    Open();
    ui.messages.clear();
    Load(peer.Url("/costly"));
    const std::map<std::string, std::string> texts = Texts(language);
    const std::string expected =
        webcalltest::Placed(texts.at("msgNoService"),
                            webcalltest::Placed(texts.at("msgReasonTooCostly"),
                                                VireoWebCall::WsdlAddress(peer.Url("/costly")), "1 MB"));
    EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), expected);
    EXPECT_EQ(Find<QTreeWidget>("tvSoapComponent").topLevelItemCount(), 0);
    Click("cmdNext");
    EXPECT_EQ(wizard->CurrentPage(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.front().text, expected);
  }
}

// An address that gives no service says why on the message line at once and in a stop box on
// Next, in the interface language end to end (in Spanish the reader's reason too); a password
// typed in it shows nowhere. The service address typed without "?wsdl" is asked for its
// description.
TEST_F(WizardTest, AnAddressWithoutAServiceTellsTheReadersReason) {
  webcalltest::ServeNoServiceCases(peer, testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl")));
  for (const char* language : {"Spanish", "English"}) {
    state.strLanguageId = language;
    const std::string noService =
        webcalltest::SectionTexts(state.strPathData + "/languages/" + language + ".lng", "frmWizardNuevo")
            .at("msgNoService");
    for (const webcalltest::NoServiceCase& c : webcalltest::NoServiceCases(peer, soaptest::RefusedPort())) {
      SCOPED_TRACE(std::string(language) + " " + c.name);
      Open();
      ui.messages.clear();
      Load(c.address);
      const std::string told = Find<QLabel>("lblMsg").text().toStdString();
      if (language == std::string("Spanish")) {
        EXPECT_EQ(told, webcalltest::Placed(noService, c.spanish));
      } else {
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(told.rfind(webcalltest::Placed(noService, ""), 0), 0u) << told;
      }
      Click("cmdNext");
      EXPECT_EQ(wizard->CurrentPage(), 1);
      ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.front().text << " / " << ui.messages.back().text
                                        << " / " << int(ui.messages.back().icon);
      EXPECT_EQ(ui.messages.front().text, told);
      EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
      std::string shown = webcalltest::WindowTexts(*wizard);
      for (const auto& message : ui.messages) shown += "\n" + message.caption + "\n" + message.text;
      shown += webcalltest::FilesUnder(home.path());
      EXPECT_EQ(shown.find(webcalltest::kTypedPassword), std::string::npos) << shown;
    }
  }
  Open();
  Load(peer.Url("/svc"));
  SelectMethod("Get");
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 2) << "the service address without ?wsdl is read";
  // An address that gives a service with a password in it: the review page hides the password,
  // the definition keeps the address the calls need.
  Open();
  const std::string withPassword =
      "http://bob:" + std::string(webcalltest::kTypedPassword) + "@" + peer.Url("/svc").substr(7);
  Load(withPassword);
  SelectMethod("Get");
  for (int page = 1; page < 5; ++page) Click("cmdNext");
  ASSERT_EQ(wizard->CurrentPage(), 5) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_EQ(Text("txtWsdlUrl2"), "http://bob:***@" + peer.Url("/svc").substr(7));
  EXPECT_EQ(webcalltest::WindowTexts(*wizard).find(webcalltest::kTypedPassword), std::string::npos);
  const xml::Node definition = Finish();
  ASSERT_TRUE(definition);
  EXPECT_EQ(At(definition, "WebService/Path"), withPassword);
}

// A default value with a line break, which no script text carries, is named in a stop box at
// the finish, in the interface language; the wizard stays on its last page and hands over
// nothing until the value is written on one line.
TEST_F(WizardTest, TheFinishNamesADefaultValueWithALineBreak) {
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    state.strLanguageId = language;
    const std::string said =
        webcalltest::SectionTexts(state.strPathData + "/languages/" + language + ".lng", "frmWizardNuevo")
            .at("msgLineBreak");
    Open();
    ui.messages.clear();
    ToPage(3);
    SetCell(0, 3, "A-1\nA-2");
    ToPage(5);
    Click("cmdNext");
    EXPECT_EQ(wizard->CurrentPage(), 5);
    EXPECT_TRUE(wizard->EvalCode().empty());
    EXPECT_FALSE(wizard->Definition());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.front().text, webcalltest::Placed(said, "code"));
    EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
    SetCell(0, 3, "A-1 A-2");
    EXPECT_EQ(At(Finish(), "Method/Parameters/Parameter[Name='code']/DefValue"), "A-1 A-2");
  }
}

TEST_F(WizardTest, TheReviewPageShowsTheMethodAndItsChecksStopWithTheLastFailingText) {
  ToPage(2);
  EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), English("msgReviewWsdlData"));
  EXPECT_EQ(Text("txtWsdlUrl2"), peer.Url("/stock"));
  EXPECT_EQ(Text("txtServiceName2"), "Stock");
  // The class is the port the WSDL really has.
  EXPECT_EQ(Text("txtClassName"), "StockSoap");
  EXPECT_EQ(Text("txtMethodName"), "Get");
  EXPECT_EQ(Text("txtReturnType"), "string");
  EXPECT_TRUE(Find<QPushButton>("cmdBack").isVisibleTo(wizard.get()));
  struct Case {
    std::vector<const char*> emptied;
    const char* message;
  };
  for (const Case& c : {Case{{"txtWsdlUrl"}, "msgNoWsdlUrl"}, Case{{"txtClassName"}, "msgNoClass"},
                        Case{{"txtWsdlUrl", "txtClassName", "txtMethodName"}, "msgNoMethod"}}) {
    SCOPED_TRACE(c.message);
    const std::map<const char*, QString> kept = {
        {"txtWsdlUrl", Box("txtWsdlUrl").text()}, {"txtClassName", "Stock"}, {"txtMethodName", "Get"}};
    for (const char* box : c.emptied) Box(box).clear();
    ui.messages.clear();
    Click("cmdNext");
    EXPECT_EQ(wizard->CurrentPage(), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.front().text, English(c.message));
    EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
    EXPECT_EQ(ui.messages.front().caption, wizard->windowTitle().toStdString()) << "no msgTitle: the caption";
    for (const auto& [box, text] : kept) Box(box).setText(text);
  }
}

TEST_F(WizardTest, TheGridListsTheParametersWithTheAttributeChoicesAndBackThenNextRefillsIt) {
  ToPage(3);
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Grid().horizontalHeaderItem(2)->text().toStdString(), English("msgCol2"));
  const std::vector<std::vector<std::string>> rows = {{Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3)},
                                                      {Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(1, 3)}};
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"code", "string", "[none]", ""},
                                                         {"count", "int", "[none]", ""}}));
  Grid().setCurrentCell(0, 2);
  Grid().editItem(Grid().item(0, 2));
  auto* choice = Grid().findChild<QComboBox*>("cboAttributeChoice");
  ASSERT_NE(choice, nullptr);
  QStringList items;
  for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
  EXPECT_EQ(items, (QStringList{"[none]", "Code", "Qty"}));
  choice->setCurrentText("Code");
  Grid().setCurrentCell(1, 0);
  EXPECT_EQ(Cell(0, 2), "Code");
  Click("cmdBack");
  EXPECT_EQ(wizard->CurrentPage(), 2);
  EXPECT_EQ(Find<QPushButton>("cmdNext").text().toStdString(), English("msgNext"));
  EXPECT_EQ(Find<QLabel>("lblMsg").text().toStdString(), English("msgReviewWsdlData"));
  Click("cmdNext");
  EXPECT_EQ(wizard->CurrentPage(), 3);
  EXPECT_EQ(Cell(0, 2), "[none]") << "the grid is read again from the WSDL";
}

// What the finish stores for what the analyst did on the pages; the script always passes the
// syntax check.
TEST_F(WizardTest, TheFinishStoresThePagesAndMakesACheckedScript) {
  struct Case {
    const char* name;
    std::function<void(WizardTest&)> beforeReview;
    std::function<void(WizardTest&)> onPages;
    std::map<std::string, std::string> stored;
  };
  const auto proxy = [](WizardTest& t, double timeout) {
    t.Find<QCheckBox>("chkProxySetting").setChecked(true);
    t.Find<QCheckBox>("chkUseProxy").setChecked(true);
    t.Box("txtProxyServer").setText("proxy.local");
    t.Box("txtProxyPort").setText("8080");
    t.Find<QDoubleSpinBox>("pvTimeOut").setValue(timeout);
  };
  const std::vector<Case> cases = {
      {"mapped rows",
       {},
       [](WizardTest& t) {
         t.SetCell(0, 2, "Code");
         t.SetCell(0, 3, "A-1");
         t.SetCell(1, 0, "");
       },
       {{"count(Method/Parameters/Parameter)", "1"},
        {"Method/Parameters/Parameter/Name", "code"},
        {"Method/Parameters/Parameter/Type", "string"},
        {"Method/Parameters/Parameter/AtrId", "Code"},
        {"Method/Parameters/Parameter/DefValue", "A-1"},
        {"WebService/Path", ""},
        {"WebService/ServiceName", "Stock"},
        {"WebService/ClassName", "StockSoap"},
        {"Method/Name", "Get"}}},
      {"time-out 2.5",
       {},
       [&](WizardTest& t) { proxy(t, 2.5); },
       {{"Proxy/Timeout", "2"},
        {"Proxy/UseProxy", "1"},
        {"Proxy/Server", "proxy.local"},
        {"Proxy/Port", "8080"}}},
      {"time-out 3.5", {}, [&](WizardTest& t) { proxy(t, 3.5); }, {{"Proxy/Timeout", "4"}}},
      {"proxy cleared",
       {},
       [&](WizardTest& t) {
         proxy(t, 1);
         t.Find<QCheckBox>("chkUseSSL").setChecked(true);
         t.Box("txtProxyUser").setText("me");
         t.Find<QCheckBox>("chkProxySetting").setChecked(false);
       },
       {{"Proxy/UseProxy", "0"},
        {"Proxy/UseSSL", "0"},
        {"Proxy/Server", ""},
        {"Proxy/Port", ""},
        {"Proxy/User", ""},
        {"Proxy/Password", ""}}},
      {"End Activity to an attribute",
       {},
       [](WizardTest& t) {
         t.Find<QCheckBox>("chkACE").setChecked(true);
         t.Find<QComboBox>("pvAttributesReturn").setCurrentText("Qty");
       },
       {{"WebService/ACE", "1"}, {"Method/Return/AtrId", "Qty"}, {"Method/Return/Type", "string"}}},
      {"End Activity to no attribute",
       {},
       [](WizardTest& t) { t.Find<QCheckBox>("chkACE").setChecked(true); },
       {{"WebService/ACE", "1"}, {"Method/Return/AtrId", ""}}},
      {"method without a return type",
       [](WizardTest& t) {
         t.Find<QTreeWidget>("tvSoapComponent").clearSelection();
         t.SelectMethod("Reset");
       },
       [](WizardTest& t) {
         EXPECT_TRUE(t.Find<QLabel>("lblMen1").isVisibleTo(t.wizard.get()));
         EXPECT_FALSE(t.Find<QCheckBox>("chkACE").isEnabled());
         t.Find<QCheckBox>("chkACE").setChecked(true);
       },
       {{"WebService/ACE", "0"}, {"Method/Return/Type", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Load(peer.Url("/stock"));
    SelectMethod("Get");
    if (c.beforeReview) c.beforeReview(*this);
    for (int page = 1; page < 5; ++page) {
      if (page == 4) c.onPages(*this);
      Click("cmdNext");
    }
    ASSERT_EQ(wizard->CurrentPage(), 5);
    EXPECT_EQ(Find<QPushButton>("cmdNext").text().toStdString(), English("msgFinish"));
    const xml::Node definition = Finish();
    ASSERT_TRUE(definition);
    for (const auto& [path, value] : c.stored) {
      if (path.rfind("count(", 0) == 0) {
        const std::string inner = path.substr(6, path.size() - 7);
        EXPECT_EQ(std::to_string(definition.selectNodes(inner).size()), value) << path;
      } else if (path == "WebService/Path") {
        EXPECT_EQ(At(definition, path), peer.Url("/stock"));
      } else {
        EXPECT_EQ(At(definition, path), value) << path;
      }
    }
    script::VBScriptEngine engine;
    const script::ScriptError error = script::CheckScript(engine, wizard->EvalCode());
    EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << wizard->EvalCode();
  }
}

TEST_F(WizardTest, ACancelledBrowseLeavesTheAddress) {
  std::vector<std::string> shown;
  dialogs::SetModalWindowListener([&](QWidget& window) {
    shown.push_back(window.objectName().toStdString());
    window.findChild<QPushButton*>("cmdCancel")->click();
  });
  Box("txtWsdlUrl").setText("http://typed/service");
  Click("cmdBrowse");
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(shown, std::vector<std::string>{"frmUDDIExplorer"});
  EXPECT_EQ(Text("txtWsdlUrl"), "http://typed/service");
}

TEST_F(WizardTest, OnlyTheLastPageFinishes) {
  ToPage(2);
  wizard->accept();
  EXPECT_EQ(wizard->CurrentPage(), 2);
  EXPECT_TRUE(wizard->EvalCode().empty());
  EXPECT_TRUE(wizard->Cancelado());
}

TEST_F(WizardTest, ACancelledWizardHandsOverNothing) {
  ToPage(5);
  Click("cmdCancel");
  EXPECT_TRUE(wizard->EvalCode().empty());
  EXPECT_FALSE(wizard->Definition());
  EXPECT_TRUE(wizard->Cancelado());
}

// A finished definition stored in the free definition comes back into a new wizard; once the
// WSDL is loaded again, the stored mappings go to the rows of the same names.
TEST_F(WizardTest, AStoredDefinitionComesBackIntoThePages) {
  ToPage(3);
  SetCell(0, 2, "Code");
  SetCell(1, 3, "7");
  Click("cmdNext");
  Find<QCheckBox>("chkACE").setChecked(true);
  Find<QComboBox>("pvAttributesReturn").setCurrentText("Qty");
  Click("cmdNext");
  Find<QCheckBox>("chkProxySetting").setChecked(true);
  Find<QCheckBox>("chkUseSSL").setChecked(true);
  Box("txtProxyServer").setText("proxy.local");
  Box("txtProxyPort").setText("3128");
  Box("txtProxyUser").setText("me");
  Find<QDoubleSpinBox>("pvTimeOut").setValue(9);
  const xml::Node definition = Finish();
  ASSERT_TRUE(definition);
  VireoWebCall::cRobot robot;
  robot.SetFreeDefinition(state.oFreeDefinition);
  robot.SetAdditionalDefinition(definition.xml());

  Open();
  EXPECT_TRUE(wizard->blnDefLoadFromDispatcher);
  EXPECT_EQ(wizard->CurrentPage(), 1);
  EXPECT_EQ(Text("txtWsdlUrl"), peer.Url("/stock"));
  EXPECT_TRUE(Find<QCheckBox>("chkACE").isChecked());
  EXPECT_TRUE(Find<QGroupBox>("frameACE").isEnabled());
  EXPECT_EQ(Find<QComboBox>("pvAttributesReturn").currentText(), "Qty");
  EXPECT_TRUE(Find<QCheckBox>("chkProxySetting").isChecked());
  EXPECT_FALSE(Find<QCheckBox>("chkUseProxy").isChecked());
  EXPECT_TRUE(Find<QCheckBox>("chkUseSSL").isChecked());
  EXPECT_EQ(Text("txtProxyServer"), "proxy.local");
  EXPECT_EQ(Text("txtProxyPort"), "3128");
  EXPECT_EQ(Text("txtProxyUser"), "me");
  EXPECT_EQ(Find<QDoubleSpinBox>("pvTimeOut").value(), 9);
  EXPECT_EQ(Grid().rowCount(), 0) << "the stored definition holds no WSDL text";

  ToPage(3);
  ASSERT_EQ(Grid().rowCount(), 2);
  EXPECT_EQ(Cell(0, 2), "Code");
  EXPECT_EQ(Cell(1, 2), "[none]");
  EXPECT_EQ(Cell(1, 3), "7");
  EXPECT_EQ(Find<QComboBox>("pvAttributesReturn").currentText(), "Qty");
}

// On a fresh install the settings name no deployment key: the finish makes it for the proxy
// password, tells once in the wizard's own text where it is and stores the password sealed with
// it; a new wizard shows the password again, and its finish tells nothing more.
TEST_F(WizardTest, AProxyPasswordOnAFreshInstallMakesTheKeyAndTellsWhereItIs) {
  ASSERT_EQ(plugintest::FreshKeyHome::KeyFile(), "");
  ToPage(5);
  Find<QCheckBox>("chkProxySetting").setChecked(true);
  Find<QCheckBox>("chkUseProxy").setChecked(true);
  Box("txtProxyServer").setText("proxy.local");
  Box("txtProxyPassword").setText("pr0xy-Pwd");
  const xml::Node definition = Finish();
  ASSERT_TRUE(definition);
  const std::string keyFile = plugintest::MadeDeploymentKey();
  std::string notice = English("msgDeploymentKeyMade");
  notice.replace(notice.find("%1"), 2, keyFile);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, notice);
  EXPECT_EQ(Encode(keyFile).Decrypt(At(definition, "Proxy/Password")), "pr0xy-Pwd");
  EXPECT_EQ(definition.xml().find("pr0xy-Pwd"), std::string::npos);
  VireoWebCall::cRobot robot;
  robot.SetFreeDefinition(state.oFreeDefinition);
  robot.SetAdditionalDefinition(definition.xml());

  Open();
  EXPECT_EQ(Text("txtProxyPassword"), "pr0xy-Pwd");
  ToPage(5);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(ui.messages.size(), 1u) << "told once";
}

// Shown modally as the engine and the editor show it, the wizard is driven once its modal run
// has started; the finish ends the run with the script.
TEST_F(WizardTest, TheFinishEndsTheModalRun) {
  dialogs::SetModalWindowListener([&](QWidget& window) {
    if (window.objectName() != "frmWizardNuevo") return;
    QTimer::singleShot(0, &window, [&] {
      Load(peer.Url("/stock"));
      SelectMethod("Get");
      for (int page = 1; page <= 5; ++page) Click("cmdNext");
    });
  });
  wizard->ShowModal();
  dialogs::SetModalWindowListener({});
  EXPECT_FALSE(wizard->EvalCode().empty());
  EXPECT_FALSE(wizard->Cancelado());
}

}  // namespace
