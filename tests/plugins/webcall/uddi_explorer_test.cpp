/*
 * Drives the UDDI explorer window through its own widgets against a fake registry that answers
 * from recorded fixtures. The settings name the registry's address, so they are written before the
 * window opens, and the answers are registered before the search or click that fetches them. The
 * buttons and clicks run their handlers before returning, so a test can read the tree, the
 * recorded requests and the message boxes right afterwards. The tests cover what the tree shows,
 * what the inquiries carry, how failures surface, and the options, trace, language and modal
 * behaviour; one leaves the window out and sends through the client over TLS.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UddiClient.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "frmOptions.h"
#include "frmUDDIExplorer.h"
#include "kit/PluginState.h"
#include "qt_app.h"
#include "soap/soap_client.h"
#include "test_certificate.h"
#include "testkit.h"
#include "uddi_registry.h"
#include "uddi_test_support.h"
#include "uddi_tree.h"
#include "ui/recording_ui_services.h"
#include "xml/xml.h"

namespace {

using VireoWebCall::frmUDDIExplorer;
namespace tree = VireoWebCall::uddi_tree;

std::string Fixture(const std::string& pName) {
  return testkit::ReadAll(testkit::Fixture("webcall/uddi/" + pName));
}

using webcalltest::FakeRegistry;

// The inquiry element of a recorded envelope, parsed.
xml::Node Inquiry(const std::string& pEnvelope) {
  // Static, so that the node handed back still has its document after the return. The next call
  // loads over it, so finish reading one inquiry before parsing another.
  static xml::Document document;
  EXPECT_TRUE(document.loadXML(pEnvelope)) << pEnvelope;
  // The body has to be the envelope's first child, and the check includes the literal "soap:"
  // prefix.
  const xml::Node body = document.documentElement().firstChild();
  EXPECT_EQ(body.nodeName(), "soap:Body");
  return body.firstChild();
}

// Looks at direct children by their full name, prefix included. Nested values need their parent
// passed in, as with findQualifiers for the findQualifier texts.
std::vector<std::string> Texts(const xml::Node& pInquiry, const std::string& pName) {
  std::vector<std::string> texts;
  for (const xml::Node& node : pInquiry.childNodes())
    if (node.nodeName() == pName) texts.push_back(node.text());
  return texts;
}

// Each node's text indented by depth, one line per node, in tree order.
void Outline(const QTreeWidgetItem& pNode, int pDepth, std::string& pOut) {
  // A node at depth 2 starts after four spaces. A node without text still gives a line, made of
  // its indentation alone.
  pOut += std::string(2 * pDepth, ' ') + pNode.text(0).toStdString() + "\n";
  for (int i = 0; i < pNode.childCount(); ++i) Outline(*pNode.child(i), pDepth + 1, pOut);
}

// SetUp opens no window, which leaves a test free to change the settings and register answers
// first. The helpers that look up controls go through `explorer`, so they need Open, or a window
// made by the test, before them.
class UddiExplorerTest : public uddi_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The starting point is tracing off and no trace path; a test that needs other settings writes
    // them again before Open.
    WriteSettings("0", "");
  }
  void TearDown() override {
    // The window was built on the inherited `state`, so it is destroyed before the base class
    // tears its part down.
    explorer.reset();
    WindowTest::TearDown();
  }
  // The values go into the XML as they are, so a path must hold no markup characters. The limit of
  // 25 rows is what the request tests expect back as maxRows.
  void WriteSettings(const std::string& pTrace, const std::string& pPath) {
    folders.WriteUser("<UddiSettings><Servers><Server><Address>" + registry.Url() +
                      "</Address><Default>1</Default></Server></Servers><Trace><State>" + pTrace +
                      "</State><Path>" + pPath +
                      "</Path></Trace><Search><MaxRows>25</MaxRows></Search></UddiSettings>");
  }
  // Opening again replaces the earlier window, so references to its controls or tree nodes must
  // not be used afterwards.
  frmUDDIExplorer& Open() {
    explorer = std::make_unique<frmUDDIExplorer>(state);
    explorer->show();
    return *explorer;
  }
  // The lookup needs both the object name and the class to match: the right name with an unrelated
  // control type finds nothing.
  template <class Control>
  Control& Find(const char* pName) {
    auto* control = explorer->findChild<Control*>(pName);
    EXPECT_NE(control, nullptr) << pName;
    return *control;
  }
  QTreeWidget& Tree() { return Find<QTreeWidget>("tvUDDIExplorer"); }
  void Search() { Find<QPushButton>("cmdSearch").click(); }
  std::string Outline() {
    std::string out;
    // The `::` is needed because this member hides the free function of the same name.
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) ::Outline(*Tree().topLevelItem(i), 0, out);
    return out;
  }
  // The node showing `pText`, wherever it is.
  QTreeWidgetItem& Node(const char* pText) {
    const QList<QTreeWidgetItem*> found = Tree().findItems(pText, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << pText;
    return *found.front();
  }
  // Clicks the node as the analyst does: it becomes the current one, then the click arrives.
  void Click(QTreeWidgetItem& pNode) {
    // Making a node current does not emit itemClicked, so the signal is emitted by hand.
    Tree().setCurrentItem(&pNode);
    emit Tree().itemClicked(&pNode, 0);
  }
  // Searches and opens the second business's first service.
  QTreeWidgetItem& OpenForecast() {
    // Both answers are in place before anything is sent. On return the registry has recorded two
    // requests, the search and the service's detail, and tests that count requests start from
    // there.
    registry.Answer("find_business", Fixture("businessList.xml"));
    registry.Answer("get_serviceDetail", Fixture("serviceDetail.xml"));
    Open();
    Search();
    QTreeWidgetItem& service = Node("Forecast");
    Click(service);
    return service;
  }

  // A fresh registry for each test, so the request counts start at zero.
  FakeRegistry registry;
  std::unique_ptr<frmUDDIExplorer> explorer;
};

TEST_F(UddiExplorerTest, ASearchShowsBusinessesTheirDescriptionsAndServiceGroups) {
  registry.Answer("find_business", Fixture("businessList.xml"));
  Open();
  EXPECT_EQ(explorer->Client().InquiryUrl(), registry.Url());
  Search();
  // The group row appears even with a count of zero, while a business without descriptions gets no
  // "Descriptions" row.
  EXPECT_EQ(Outline(),
            "Quote House\n"
            "  Descriptions\n"
            "    [en]  Stock quotes for everyone\n"
            "  Service Groups (0)\n"
            "Weather & Co\n"
            "  Service Groups (2)\n"
            "    Forecast\n"
            "    Alerts\n");
  const QTreeWidgetItem& alerts = Node("Alerts");
  // The key holds both kinds of quote and must come out of the answer unaltered.
  EXPECT_EQ(tree::Key(alerts), "S2'\"KEY");
  EXPECT_EQ(tree::Tag(alerts), "businessService");
  EXPECT_EQ(alerts.data(0, tree::kImageRole).toString(), "servicesin");
  // The first child differs between the two: "Quote House" has descriptions, so they come first,
  // while "Weather & Co" starts with its service groups.
  EXPECT_EQ(tree::Key(*Tree().topLevelItem(0)->child(0)), "B1-KEY-Desc");
  EXPECT_EQ(tree::Key(*Tree().topLevelItem(1)->child(0)), "B2-KEY-Svc");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(registry.ContentTypes().front(), "text/xml; charset=utf-8");
}

// An empty list is a valid answer, shown as a row in the tree and not as an error box.
TEST_F(UddiExplorerTest, AnEmptyListShowsOnlyNoMatches) {
  registry.Answer("find_business", Fixture("businessList_empty.xml"));
  Open();
  Search();
  EXPECT_EQ(Outline(), "No matches found.\n");
}

// The two flags are the states of the tick boxes, and an unticked box is what adds a qualifier.
// Empty `names` means the request has no name element, and an empty `dunsValue` means it has no
// identifier.
struct RequestCase {
  const char* name;
  const char* typedName;
  const char* typedDuns;
  bool ignoreCase;
  bool partialName;
  std::vector<std::string> qualifiers;
  std::vector<std::string> names;
  std::string dunsValue;
};

// Lets GoogleTest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RequestCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// The base is already a test fixture, so WithParamInterface adds just the parameter; TestWithParam
// would bring in a second testing::Test base.
class UddiSearchRequest : public UddiExplorerTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(UddiSearchRequest, CarriesTheBoxesAsTheAnalystSetThem) {
  const RequestCase& c = GetParam();
  registry.Answer("find_business", Fixture("businessList_empty.xml"));
  Open();
  Find<QLineEdit>("txtName").setText(c.typedName);
  Find<QLineEdit>("txtDuns").setText(c.typedDuns);
  Find<QCheckBox>("chkCase").setChecked(c.ignoreCase);
  Find<QCheckBox>("chkExact").setChecked(c.partialName);
  Search();
  ASSERT_EQ(registry.Requests().size(), 1u);
  const xml::Node inquiry = Inquiry(registry.Requests().front());
  EXPECT_EQ(inquiry.nodeName(), "find_business");
  EXPECT_EQ(inquiry.getAttribute("generic"), "2.0");
  EXPECT_EQ(inquiry.getAttribute("maxRows"), "25");
  // local-name() finds the element whatever namespace the inquiry declares. When both boxes are
  // ticked no qualifiers are expected, and a missing element counts as an empty list.
  const xml::Node qualifiers = inquiry.selectSingleNode("*[local-name()='findQualifiers']");
  EXPECT_EQ(qualifiers ? Texts(qualifiers, "findQualifier") : std::vector<std::string>(), c.qualifiers);
  EXPECT_EQ(Texts(inquiry, "name"), c.names);
  // Takes the first entry of the identifier bag. It is null when no DUNS was typed, which the next
  // check reads as an empty value.
  const xml::Node keyed = inquiry.selectSingleNode("*[local-name()='identifierBag']/*");
  EXPECT_EQ(keyed ? keyed.getAttribute("keyValue") : "", c.dunsValue);
  if (keyed) {
    EXPECT_EQ(keyed.getAttribute("tModelKey"), "uuid:8609C81E-EE1F-4D5A-B202-3EB13AD01823");
    EXPECT_EQ(keyed.getAttribute("keyName"), "");
  }
}

// The last two cases set the trimming rules apart: a name of two blanks sends no name at all, "
// Weather <&> Co " keeps its outer blanks, and " 12-345 " is sent as "12-345".
INSTANTIATE_TEST_SUITE_P(
    Boxes, UddiSearchRequest,
    testing::Values(
        RequestCase{
            "BothUnticked", "Acme", "", false, false, {"caseSensitiveMatch", "exactNameMatch"}, {"Acme"}, ""},
        RequestCase{"BothTicked", "Acme", "", true, true, {}, {"Acme"}, ""},
        RequestCase{"OnlyCaseTicked", "Acme", "", true, false, {"exactNameMatch"}, {"Acme"}, ""},
        RequestCase{"BlankNameNoDuns", "  ", "", true, true, {}, {}, ""},
        RequestCase{"NameAsTypedDunsTrimmed",
                    " Weather <&> Co ",
                    " 12-345 ",
                    true,
                    true,
                    {},
                    {" Weather <&> Co "},
                    "12-345"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST_F(UddiExplorerTest, AServiceIsFetchedOnceOnItsFirstClickWithItsKeyAsAnswered) {
  QTreeWidgetItem& service = OpenForecast();
  Click(service);
  // OpenForecast already clicked the service once, so a count still at two shows that the second
  // click fetched nothing.
  ASSERT_EQ(registry.Requests().size(), 2u);
  EXPECT_EQ(Texts(Inquiry(registry.Requests()[1]), "serviceKey"), std::vector<std::string>{"S1-KEY"});
  EXPECT_EQ(service.data(0, tree::kImageRole).toString(), "service");
  EXPECT_TRUE(service.isExpanded());
  std::string out;
  ::Outline(service, 0, out);
  // The second binding has no text, which is why one expected line is four spaces and nothing
  // else.
  EXPECT_EQ(out,
            "Forecast\n"
            "  Descriptions\n"
            "    [en]  Daily forecasts\n"
            "  Categories\n"
            "    Weather (54)\n"
            "  Bindings (2)\n"
            "    SOAP binding\n"
            "      http\n"
            "        HTTP://weather.example/Forecast.asmx\n"
            "      Binding Signature\n"
            "        uuid:TM-1\n"
            "          WSDL interface\n"
            "    \n"
            "      Redirector\n"
            "        BT1\n");
  EXPECT_EQ(tree::Key(Node("HTTP://weather.example/Forecast.asmx")), "BT1-access");
  EXPECT_EQ(tree::Key(Node("Binding Signature")), "BT1-sig-S1-KEY");
  EXPECT_EQ(tree::Key(Node("uuid:TM-1")), "uuid:TM-1-tmodel-1BT1");
  // The row shows the binding it redirects to, BT1, but its key is built from the binding that
  // owns it, BT2.
  EXPECT_EQ(tree::Key(Node("BT1")), "BT2-redirect");
  // A key with quotes travels unchanged.
  Click(Node("Alerts"));
  // The registry still answers with the Forecast detail here; what matters is the key in the third
  // request.
  ASSERT_EQ(registry.Requests().size(), 3u);
  EXPECT_EQ(Texts(Inquiry(registry.Requests()[2]), "serviceKey"), std::vector<std::string>{"S2'\"KEY"});
}

TEST_F(UddiExplorerTest, ATModelIsFetchedByItsKeyUntilOneFetchSucceeds) {
  OpenForecast();
  // The first fetch is made to fail. Unlike a failed search it opens no error box, and the node
  // keeps its "tModel" tag, so a later click tries again.
  registry.Answer("get_tModelDetail", Fixture("fault.xml"), 500);
  QTreeWidgetItem& instance = Node("uuid:TM-1");
  Click(instance);
  EXPECT_EQ(tree::Tag(instance), "tModel");
  EXPECT_TRUE(ui.messages.empty());
  registry.Answer("get_tModelDetail", Fixture("tModelDetail.xml"));
  Click(instance);
  // The successful fetch cleared the tag, so this third click must send nothing.
  Click(instance);
  // Search, service, the failed fetch and the one that succeeded.
  const std::vector<std::string> requests = registry.Requests();
  ASSERT_EQ(requests.size(), 4u);
  for (size_t i : {2u, 3u})
    EXPECT_EQ(Texts(Inquiry(requests[i]), "tModelKey"), std::vector<std::string>{"uuid:TM-1"});
  EXPECT_EQ(tree::Tag(instance), "");
  EXPECT_EQ(instance.data(0, tree::kImageRole).toString(), "signature");
  std::string out;
  ::Outline(instance, 0, out);
  // The fetched details are added below the "WSDL interface" row that came with the service, which
  // stays in place.
  EXPECT_EQ(out,
            "uuid:TM-1\n"
            "  WSDL interface\n"
            "  Forecast interface\n"
            "    Descriptions\n"
            "      [en]  The forecast port type\n"
            "    Overview\n"
            "      https://weather.example/Forecast.asmx?WSDL\n"
            "    Categories\n"
            "      types (wsdlSpec)\n");
  // The key joins the fetched model's key "uuid:TM-1", the clicked node's key
  // "uuid:TM-1-tmodel-1BT1" and the suffix "-ovr".
  EXPECT_EQ(tree::Key(Node("Overview")), "uuid:TM-1uuid:TM-1-tmodel-1BT1-ovr");
}

// An empty `fixture` stands for an empty response body, and `shown` is a fragment that the message
// must contain.
struct FailureCase {
  const char* name;
  const char* fixture;
  int status;
  std::string shown;
};

void PrintTo(const FailureCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class UddiSearchFailure : public UddiExplorerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(UddiSearchFailure, ShowsTheErrorBoxAndLeavesTheTreeEmpty) {
  // Tests for the empty name first, because Fixture("") would try to read the fixture folder
  // itself.
  registry.Answer("find_business", GetParam().fixture[0] ? Fixture(GetParam().fixture) : "",
                  GetParam().status);
  Open();
  Search();
  EXPECT_EQ(Tree().topLevelItemCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "error");
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
  EXPECT_NE(ui.messages[0].text.find(GetParam().shown), std::string::npos) << ui.messages[0].text;
}

// A Fault is reported under status 500 and 200 alike, a well-formed list is still refused under
// 503, and a 200 with an empty body fails for want of an envelope.
INSTANTIATE_TEST_SUITE_P(
    Answers, UddiSearchFailure,
    testing::Values(FailureCase{"SoapFault", "fault.xml", 500, "The registry is closed for maintenance."},
                    FailureCase{"FaultWithSuccessStatus", "fault.xml", 200, "E_fatalError"},
                    FailureCase{"NotFound", "", 404, "HTTP status 404"},
                    FailureCase{"ListWithServerError", "businessList.xml", 503, "HTTP status 503"},
                    FailureCase{"NoEnvelope", "", 200, "no SOAP envelope"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(UddiExplorerTest, SelectIsEnabledForWebAddressesInAnyCaseAndReturnsTheNodeText) {
  OpenForecast();
  auto& select = Find<QPushButton>("cmdSelect");
  // The address comes first and last, so the button is seen to go off again in between and is
  // enabled for the click that follows. "http" shows that the bare scheme name is not taken for an
  // address.
  const std::vector<std::pair<const char*, bool>> clicks{{"HTTP://weather.example/Forecast.asmx", true},
                                                         {"http", false},
                                                         {"Quote House", false},
                                                         {"HTTP://weather.example/Forecast.asmx", true}};
  for (const auto& [text, enabled] : clicks) {
    Click(Node(text));
    EXPECT_EQ(select.isEnabled(), enabled) << text;
  }
  select.click();
  EXPECT_FALSE(explorer->pubblnCancel);
  // The window is hidden but not destroyed, so its result can still be read, with the address in
  // the case the registry gave.
  EXPECT_EQ(explorer->pubstrUDDIAddressSelected, "HTTP://weather.example/Forecast.asmx");
  EXPECT_FALSE(explorer->isVisible());
}

TEST_F(UddiExplorerTest, CancelLeavesTheExplorerCancelled) {
  Open();
  Find<QPushButton>("cmdCancel").click();
  // Selecting hides the window as well, so this flag is what tells the two endings apart.
  EXPECT_TRUE(explorer->pubblnCancel);
  EXPECT_FALSE(explorer->isVisible());
}

TEST_F(UddiExplorerTest, TheTraceGoesToTheConfigFolderUnlessAPathIsSet) {
  registry.Answer("find_business", Fixture("businessList_empty.xml"));
  const std::string elsewhere = folders.data.file("elsewhere.trace");
  // An empty path stands for the default file in the home folder; the second pass sends the trace
  // to the named file.
  for (const std::string& path : {std::string(), elsewhere}) {
    WriteSettings("1", path);
    Open();
    Search();
    const std::string file = path.empty() ? folders.home.file("UddiTrace.log") : path;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string trace = testkit::ReadAll(file);
    // The first text comes from the request and the second from the answer, so both directions
    // must have been traced.
    EXPECT_NE(trace.find("find_business"), std::string::npos);
    EXPECT_NE(trace.find("businessList"), std::string::npos);
  }
  // The first pass left this file behind; it has to go before its absence can show that tracing is
  // off.
  std::filesystem::remove(folders.home.file("UddiTrace.log"));
  WriteSettings("0", "");
  Open();
  Search();
  EXPECT_FALSE(std::filesystem::exists(folders.home.file("UddiTrace.log")));
}

TEST_F(UddiExplorerTest, OptionsKeepCancelledEditsAndAConfirmedAddressIsAskedNext) {
  FakeRegistry other;
  other.Answer("find_business", Fixture("businessList_empty.xml"));
  Open();
  // Each showing of the options dialog is answered by `act`, as the analyst would answer it.
  std::function<void(QWidget&)> act;
  dialogs::SetModalWindowListener([&](QWidget& pWindow) {
    if (pWindow.objectName() == "frmOptions") act(pWindow);
  });
  std::string shownPath;
  // The first showing edits the path and cancels. The second must still show "/edited", then
  // clears it, types another registry's address and confirms.
  act = [&](QWidget& pWindow) {
    pWindow.findChild<QLineEdit*>("txtUddiTracePath")->setText("/edited");
    pWindow.findChild<QPushButton*>("cmdCancel")->click();
  };
  Find<QPushButton>("cmdOptions").click();
  act = [&](QWidget& pWindow) {
    shownPath = pWindow.findChild<QLineEdit*>("txtUddiTracePath")->text().toStdString();
    pWindow.findChild<QComboBox*>("pvUDDIAddress")->setEditText(QString::fromStdString(other.Url()));
    pWindow.findChild<QLineEdit*>("txtUddiTracePath")->clear();
    pWindow.findChild<QPushButton*>("cmdConfirm")->click();
  };
  Find<QPushButton>("cmdOptions").click();
  // The listener refers to locals of this test, so it is removed before they go out of scope.
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(shownPath, "/edited");
  // The confirmed address is added as the default (1), and the former default is kept but drops to
  // 0.
  EXPECT_EQ(folders.Servers(), registry.Url() + "=0;" + other.Url() + "=1;");
  // The explorer that is already open must ask the new address, without being opened again.
  Search();
  EXPECT_TRUE(registry.Requests().empty());
  EXPECT_EQ(other.Requests().size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UddiExplorerTest, SearchWithoutARowLimitIsReportedAndSendsNothing) {
  // The same settings as usual but without the Search section, so there is no MaxRows to read.
  folders.WriteUser(
      "<UddiSettings><Servers><Server><Address>" + registry.Url() +
      "</Address><Default>1</Default></Server></Servers><Trace><State>0</State></Trace></UddiSettings>");
  Open();
  Search();
  EXPECT_TRUE(registry.Requests().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_NE(ui.messages[0].text.find("frmUDDIExplorer.cmdSearch_Click()"), std::string::npos)
      << ui.messages[0].text;
}

TEST(UddiClientTransport, VerifiesHttpsAndRefusesOtherSchemes) {
  testkit::TempDir folder;
  const soaptest::Certificate local =
      soaptest::MakeCertificate(folder.path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
  FakeRegistry tls(std::make_unique<httplib::SSLServer>(local.cert.c_str(), local.key.c_str()), "https");
  tls.Answer("find_business", Fixture("businessList.xml"));
  VireoWebCall::UddiClient client;
  client.SetInquiryUrl(tls.Url());
  client.Send(VireoWebCall::uddi::FindBusiness{});
  EXPECT_NE(client.ErrorNumber(), 0);
  EXPECT_NE(client.ErrorText().find("certificate"), std::string::npos) << client.ErrorText();
  // The connection was refused during the TLS handshake, before any inquiry was sent.
  EXPECT_TRUE(tls.Requests().empty());

  // The server's own certificate is made the trusted one for a single call. The setting is not
  // tied to this client, so it is cleared at once to keep it from reaching other tests.
  soap::SetTrustedCaFile(local.cert);
  const VireoWebCall::uddi::Answer answer = client.Send(VireoWebCall::uddi::FindBusiness{});
  soap::SetTrustedCaFile({});
  EXPECT_EQ(client.ErrorNumber(), 0) << client.ErrorText();
  EXPECT_EQ(answer.businessList.businessInfos.size(), 2u);

  // The previous call succeeded and left the error number at zero, so a nonzero value now comes
  // from the refused scheme.
  client.SetInquiryUrl("file:///etc/passwd");
  client.Send(VireoWebCall::uddi::FindBusiness{});
  EXPECT_NE(client.ErrorNumber(), 0);
}

TEST_F(UddiExplorerTest, BothWindowsTakeTheirTextsFromTheirOwnSections) {
  // The language files and the language id must be in place before the window is built, since it
  // takes its texts from them.
  std::filesystem::copy(testkit::DataPath("plugins/VireoWebCall/languages"), folders.data.file("languages"));
  state.strLanguageId = "Spanish";
  Open();
  EXPECT_EQ(Find<QPushButton>("cmdSearch").text().toStdString(), "&Buscar");
  EXPECT_EQ(Find<QCheckBox>("chkExact").text().toStdString(), "Nombre parcial");
  EXPECT_EQ(explorer->windowTitle().toStdString(), " Explorador UDDI");
  VireoWebCall::frmOptions options(state);
  EXPECT_EQ(options.findChild<QPushButton*>("cmdConfirm")->text().toStdString(), "&Confirmar");
  EXPECT_EQ(options.findChild<QLabel*>("lblMaxRows")->text().toStdString(), "Máximo de filas por búsqueda");
}

// Shown modally, the explorer and its options dialog each announce themselves once: a driver
// that acts on an announcement acts once, even while it serves the queued events.
TEST_F(UddiExplorerTest, EachModalRunIsAnnouncedOnce) {
  registry.Answer("find_business", Fixture("businessList_empty.xml"));
  // Built directly and not through Open, which would already show the window without its modal
  // run.
  explorer = std::make_unique<frmUDDIExplorer>(state);
  std::map<std::string, int> announced;
  dialogs::SetModalWindowListener([&](QWidget& pWindow) {
    const std::string name = pWindow.objectName().toStdString();
    // Counted before the events are served, so a nested announcement would find the count already
    // raised.
    ++announced[name];
    // A second announcement already queued would arrive here.
    QCoreApplication::processEvents();
    // The check for the first announcement keeps a repeated one from opening the options again.
    // The options dialog announces itself to this same listener while the click is still running,
    // and is cancelled below before the search goes on.
    if (name == "frmUDDIExplorer" && announced[name] == 1) {
      Find<QPushButton>("cmdOptions").click();
      Search();
    }
    // Both windows name their button cmdCancel, so this line ends either one; without it the modal
    // run would not return.
    pWindow.findChild<QPushButton*>("cmdCancel")->click();
  });
  explorer->ShowModal();
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(announced, (std::map<std::string, int>{{"frmOptions", 1}, {"frmUDDIExplorer", 1}}));
  EXPECT_TRUE(explorer->pubblnCancel);
}

}  // namespace
