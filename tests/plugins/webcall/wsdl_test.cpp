/*
 * Checks how service descriptions are downloaded, limited and turned into the names, rows and
 * types that the wizards show. The WebServiceRead tests fetch their text over HTTP from a
 * WsdlPeer, while the WebServiceDefRead tests hand the text straight to the definition reader.
 * Both kinds set the selected method first, then load the parameters into a grid and a text box
 * that the test owns and the reader reaches through pointers. The trusted CA file and the answer
 * limit are settings of the whole process, so a test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WebService.h"
#include "WebServiceDef.h"
#include "com/com_error.h"
#include "generated_wsdl.h"
#include "qt_app.h"
#include "soap/http_transport.h"
#include "soap/soap_client.h"
#include "test_certificate.h"
#include "testkit.h"
#include "wsdl_download.h"
#include "wsdl_peer.h"

namespace {

using webcalltest::WsdlPeer;

std::string FixtureText(const char* name) {
  return testkit::ReadAll(testkit::Fixture(std::string("webcall/") + name));
}

TEST(WebServiceRead, DownloadsOnceWithTheHeaderAndReadsServiceMethodsAndTypes) {
  WsdlPeer peer;
  peer.Serve(FixtureText("prefixed_s.wsdl"));
  VireoWebCall::WebService ws;
  // An address without a query gets "?WSDL" added, and one that already has "?wsdl" keeps it as
  // typed.
  for (const char* suffix : {"", "?wsdl"}) {
    ws.strUrl = peer.Url("/stock.asmx") + suffix;
    EXPECT_EQ(ws.BuscarClasesWs(), "Stock") << ws.lastFailure;
  }
  // The whole list is compared, so a second download for either address would fail here, as would
  // a missing content type.
  EXPECT_EQ(peer.targets(), (std::vector<std::string>{"/stock.asmx?WSDL text/xml; charset=utf-8",
                                                      "/stock.asmx?wsdl text/xml; charset=utf-8"}));
  EXPECT_EQ(ws.SelectedWebService, "Stock");
  // The class is the port the calls go to.
  EXPECT_EQ(ws.SelectedClass, "StockSoap");
  // Every method is listed, whatever prefixes are typed: the schema is read by its namespace.
  EXPECT_EQ(ws.BuscarMedotosWs("xsd,xsi,xs,s"), "Get,GetAll,Reset,");
  EXPECT_EQ(ws.BuscarMedotosWs("xsd, s"), "Get,GetAll,Reset,");

  // Reset is among the listed methods, yet the read returns false for it, so a caller has to look
  // at the result before it uses ReturnType.
  ws.SelectedMethod = "Reset";
  EXPECT_FALSE(ws.BuscarParametrosRetorno());
  ws.SelectedMethod = "Get";
  ws.Prefijos = "xsd,xsi,xs,s";
  ASSERT_TRUE(ws.BuscarParametrosRetorno());
  EXPECT_EQ(ws.ReturnType, "string");
  VireoWebCall::ParameterGrid grid;
  VireoWebCall::TextBox returnType;
  ws.pubdtMethodsParameters = &grid;
  ws.pubtxtMethodReturnType = &returnType;
  ws.WebServiceMethodParametersInputLoad();
  // Stops the test here if the count is wrong, since the lines below index both rows.
  ASSERT_EQ(grid.rows.size(), 2u);
  EXPECT_EQ(grid.rows[0].parameter + ":" + grid.rows[0].type + ":" + grid.rows[0].attribute,
            "code:string:[none]");
  EXPECT_EQ(grid.rows[1].type, "int");
  // Loading leaves the first row current.
  EXPECT_EQ(grid.currentRow, 0);
  EXPECT_EQ(returnType.text, "string");
  EXPECT_EQ(ws.BuscarParametrosWs(), "<OPTION>code</OPTION><OPTION>count</OPTION>");
}

// The same service written in the WSDL's default namespace reads as the prefixed one does, and
// its types are shown without their prefixes.
TEST(WebServiceRead, DefaultNamespaceDocumentReadsAsThePrefixedOne) {
  WsdlPeer peer;
  peer.Serve(FixtureText("default_namespace.wsdl"));
  VireoWebCall::WebService ws;
  ws.strUrl = peer.Url("/stock.asmx");
  EXPECT_EQ(ws.BuscarClasesWs(), "Stock") << ws.lastFailure;
  EXPECT_EQ(ws.BuscarMedotosWs(""), "Get,GetAll,Reset,");
  ws.SelectedMethod = "GetAll";
  // Succeeds with Prefijos never set: the types of this document are found without any typed
  // prefix.
  ASSERT_TRUE(ws.BuscarParametrosRetorno());
  EXPECT_EQ(ws.ReturnType, "int");
}

// One bad answer and a fragment of the reason it has to give; only the fragment is compared, so
// the rest of the wording is free to change.
struct FailureCase {
  const char* name;
  httplib::Server::Handler answer;
  const char* reasonHas;
};

TEST(WebServiceRead, FailuresGiveTheEmptyResultWithAReasonWhileTimersTick) {
  // The binary's one application object: the window tests that run later use it too.
  studio_test::App();
  // "<a>" is never closed, so it arrives as a good answer but does not parse. The redirect to
  // /again meets the same handler again, so the chain has no end and only a bound on the number of
  // redirects stops it.
  const FailureCase cases[] = {
      {"500", [](const httplib::Request&, httplib::Response& r) { r.status = 500; }, "500"},
      {"not xml", [](const httplib::Request&, httplib::Response& r) { r.set_content("<a>", "text/xml"); },
       "XML"},
      {"redirect loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/again"); },
       "redirects"},
  };
  WsdlPeer peer;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    peer.Answer(c.answer);
    // A new reader for each case, so that a reason left by the case before cannot satisfy this
    // one.
    VireoWebCall::WebService ws;
    ws.strUrl = peer.Url("/s");
    EXPECT_EQ(ws.BuscarClasesWs(), "");
    EXPECT_NE(ws.lastFailure.find(c.reasonHas), std::string::npos) << ws.lastFailure;
  }
  // The answer takes 600 ms against the time-out of 200 ms given below, so the download has to
  // fail by time.
  peer.Answer([](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    r.set_content("<x/>", "text/xml");
  });
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(20);
  // The timer lives on this thread and fires only while its event loop runs, so ticks can rise
  // during this call only if the call keeps handling events as it waits.
  const VireoWebCall::WsdlDownload slow = VireoWebCall::DownloadWsdlOffUiThread(peer.Url("/s"), 200);
  EXPECT_FALSE(slow.ok);
  EXPECT_FALSE(slow.reason.empty());
  // A 20 ms timer could fire about ten times in the 200 ms wait; asking for three leaves room for
  // a loaded machine.
  EXPECT_GE(ticks, 3);
}

TEST(WebServiceRead, UntrustedCertificateAndHttpsToHttpRedirectAreRefused) {
  testkit::TempDir folder;
  const soaptest::Certificate local =
      soaptest::MakeCertificate(folder.path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
  WsdlPeer tls(std::make_unique<httplib::SSLServer>(local.cert.c_str(), local.key.c_str()));
  tls.Serve(FixtureText("prefixed_s.wsdl"));
  VireoWebCall::WebService ws;
  ws.strUrl = tls.Url("/s", "https");
  EXPECT_EQ(ws.BuscarClasesWs(), "");
  EXPECT_NE(ws.lastFailure.find("certificate"), std::string::npos) << ws.lastFailure;

  WsdlPeer plain;
  plain.Serve(FixtureText("prefixed_s.wsdl"));
  // Trusting the peer's own certificate lets the TLS connection succeed, so that the second
  // refusal comes from the redirect and not from the certificate again.
  soap::SetTrustedCaFile(local.cert);
  const std::string target = plain.Url("/s");
  tls.Answer([target](const httplib::Request&, httplib::Response& r) { r.set_redirect(target); });
  const VireoWebCall::WsdlDownload refused = VireoWebCall::DownloadWsdl(tls.Url("/s", "https"));
  // Put back before the checks, so the trust does not reach the tests that run later.
  soap::SetTrustedCaFile({});
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.reason.find("https to"), std::string::npos) << refused.reason;
  // No request was recorded, which shows that the redirect was refused before the plain peer was
  // contacted and not after its answer was read.
  EXPECT_TRUE(plain.targets().empty());
}

// The wizards' read of a description bounds the document and its imports as a whole: their
// sizes count together against the answer limit, and the time-out runs over the whole read.
TEST(WebServiceRead, TheDocumentAndItsImportsShareTheLimitAndTheTimeOut) {
  WsdlPeer peer;
  peer.Answer([](const httplib::Request& request, httplib::Response& r) {
    if (request.path == "/s") {
      // The locations are relative, so against /s they resolve to /a.xsd and /b.xsd, the paths the
      // rest of this handler answers.
      r.set_content("<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' targetNamespace='urn:s'>"
                    "<import namespace='urn:a' location='a.xsd'/><import namespace='urn:b' location='b.xsd'/>"
                    "</definitions>",
                    "text/xml");
      return;
    }
    // Only the second import is slow, so the time-out below runs out in the middle of a read whose
    // earlier requests were answered quickly.
    if (request.path == "/b.xsd") std::this_thread::sleep_for(std::chrono::milliseconds(700));
    r.set_content("<schema xmlns='http://www.w3.org/2001/XMLSchema'><annotation><documentation>" +
                      std::string(600 << 10, 'x') + "</documentation></annotation></schema>",
                  "text/xml");
  });
  // One schema holds 600 * 1024 = 614400 characters of filler and fits under 1048576 bytes, but
  // two make 1228800. The read can therefore fail only if the sizes are added together.
  soap::SetMaxAnswerBytes(1 << 20);
  const VireoWebCall::WsdlRead large = VireoWebCall::ReadWsdl(peer.Url("/s"));
  soap::SetMaxAnswerBytes(0);
  EXPECT_NE(large.reason.find("with its imports is larger than the limit of 1 MB"), std::string::npos)
      << large.reason;
  const auto started = std::chrono::steady_clock::now();
  const VireoWebCall::WsdlRead slow = VireoWebCall::ReadWsdl(peer.Url("/s"), 500);
  // The answer for b.xsd is held for 700 ms, so returning within 650 shows that the reader gave up
  // at its 500 ms and did not wait for it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(650));
  EXPECT_NE(slow.reason.find("timed out: the time-out of 500 ms bounds the whole read"), std::string::npos)
      << slow.reason;
}

// The definition reader with the tree, boxes and grid it fills.
struct DefinitionReader {
  // def keeps the addresses of the members beside it, so a copy of this struct would have a def
  // that still fills the original's tree, boxes and grid.
  DefinitionReader() {
    def.pubtvSoapComponent = &tree;
    def.pubtxtWsdlServiceName = &serviceName;
    def.pubdtMethodsParameters = &grid;
    def.pubtxtMethodReturnType = &returnType;
  }
  VireoWebCall::WebServiceDef def;
  VireoWebCall::ComponentTree tree;
  VireoWebCall::TextBox serviceName;
  VireoWebCall::ParameterGrid grid;
  VireoWebCall::TextBox returnType;
};

TEST(WebServiceDefRead, ClassesFromPortsMethodsFromBindingsAndTypedRows) {
  DefinitionReader reader;
  VireoWebCall::WebServiceDef& def = reader.def;
  VireoWebCall::ComponentTree& tree = reader.tree;
  VireoWebCall::ParameterGrid& grid = reader.grid;
  VireoWebCall::TextBox& returnType = reader.returnType;
  // The class is asked for by its older name, Orders, and the checks below find it as the node
  // OrdersSoapPortXYZ, with Place as the one selected method under it.
  def.WebServiceClassLoad(FixtureText("definition.wsdl"), "Orders", "Place");
  EXPECT_EQ(def.pubstrServiceName, "OrderService");
  ASSERT_EQ(tree.nodes.size(), 2u);
  // Each port is offered by its own name; its older class name still selects it.
  EXPECT_EQ(tree.nodes[0].text + "/" + tree.nodes[1].text, "OrdersSoapPortXYZ/StockSoapPortXYZ");
  EXPECT_TRUE(tree.nodes[0].selected);
  ASSERT_EQ(tree.nodes[0].children.size(), 2u);
  EXPECT_TRUE(tree.nodes[0].children[0].selected);
  EXPECT_FALSE(tree.nodes[0].children[1].selected);
  EXPECT_EQ(tree.nodes[1].children.size(), 1u);

  def.pubstrSelectedClass = "Orders";
  def.pubstrSelectedMethod = "Place";
  def.WebServiceMethodParametersInputLoad();
  ASSERT_EQ(grid.rows.size(), 2u);
  // This reader keeps the prefix of a type, giving "xsd:double", where WebService above gives a
  // bare "int".
  EXPECT_EQ(grid.rows[1].parameter + ":" + grid.rows[1].type, "amount:xsd:double");
  EXPECT_EQ(returnType.text, "xsd:int");

  EXPECT_COM_ERROR(def.WebServiceClassLoad("<definitions/>"), com::kObjectNotSet,
                   " WebServiceDef.WebServiceClassLoad() ");
  // The two nodes of the earlier load are gone, so a failed load leaves no stale choices to pick
  // from.
  EXPECT_TRUE(tree.nodes.empty());
}

// A generated service of many operations, two of which also have messages of the older
// "<class>.<method>" layout: the tree lists every method in the binding's order, and each
// choice, in any order and again, gives the rows and the return type of its own operation, the
// older messages first where they are.
TEST(WebServiceDefRead, AServiceOfManyOperationsGivesEachChoiceItsOwnRows) {
  constexpr int kOperations = 2000;
  // The older messages use other part names and types than the generated ones, so the rows alone
  // tell which layout was read.
  std::string older;
  for (const char* method : {"Operation7", "Operation300"})
    older += "<message name=\"BenchSoap." + std::string(method) +
             "\"><part name=\"amount\" type=\"xsd:double\"/><part name=\"when\" type=\"xsd:date\"/></message>"
             "<message name=\"BenchSoap." +
             method + "Response\"><part name=\"total\" type=\"xsd:long\"/></message>";
  DefinitionReader reader;
  // The operations are numbered from 0, so Operation1999 is the last of the 2000 and the selection
  // has to reach the end of the list.
  reader.def.WebServiceClassLoad(soaptest::GeneratedWsdl(kOperations, older), "BenchSoap", "Operation1999");
  ASSERT_EQ(reader.tree.nodes.size(), 1u);
  const std::vector<VireoWebCall::ComponentNode>& methods = reader.tree.nodes[0].children;
  ASSERT_EQ(methods.size(), size_t(kOperations));
  for (int i = 0; i < kOperations; ++i) ASSERT_EQ(methods[i].text, "Operation" + std::to_string(i));
  EXPECT_TRUE(methods.back().selected);

  struct Choice {
    const char* method;
    std::string rows;
    std::string returned;
  };
  const Choice last{"Operation1999", "code:string count:int ", "string"};
  const Choice older7{"Operation7", "amount:xsd:double when:xsd:date ", "xsd:long"};
  const Choice first{"Operation0", "code:string count:int ", "string"};
  // older7 and last come up twice, with other choices between them, so rows left over from an
  // earlier choice or a result kept under the wrong method would show.
  for (const Choice& choice : {last, older7, first, older7, last}) {
    reader.def.pubstrSelectedClass = "BenchSoap";
    reader.def.pubstrSelectedMethod = choice.method;
    reader.def.WebServiceMethodParametersInputLoad();
    std::string rows;
    for (const VireoWebCall::ParameterRow& row : reader.grid.rows)
      rows += row.parameter + ":" + row.type + " ";
    EXPECT_EQ(rows, choice.rows) << choice.method;
    EXPECT_EQ(reader.returnType.text, choice.returned) << choice.method;
  }
}

}  // namespace
