/*
 * Runs the SOAP client through real HTTP exchanges with a recording test server and checks both
 * what it sends and how it fails. The fixture publishes two WSDLs whose service addresses point
 * back at the same server, so that server hands out the description, answers the call and keeps
 * the request for inspection. A WSDL and its address must be in place before mssoapinit reads
 * them, and connector properties before the Call they shape; the answer can still be swapped after
 * binding. Failures arrive as com::ComError and are compared by number, by source and by fragments
 * of the description.
 */
#include "soap/soap_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "soap/soap_error.h"
#include "soap_test_server.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using soap::Value;
using soaptest::RecordedRequest;
using soaptest::SoapTestServer;

using soaptest::RefusedPort;

// The names and texts of the element children of the Body's first element.
std::vector<std::pair<std::string, std::string>> Arguments(const std::string& envelope) {
  // Returns pairs in document order. Envelope and Body are matched by local name, so their prefix
  // is free; the third step is the operation's wrapper, whatever its name, and the fourth its
  // children.
  xml::Document dom;
  dom.loadXML(envelope);
  std::vector<std::pair<std::string, std::string>> found;
  for (const xml::Node& argument :
       dom.selectNodes("/*[local-name()='Envelope']/*[local-name()='Body']/*/*")) {
    // nodeName keeps the prefix and text() is unescaped: an rpc part reads {"first", "a<b&c"}, a
    // document element {"m:user", "ana"}.
    found.emplace_back(argument.nodeName(), argument.text());
  }
  return found;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own server and an
// empty list of recorded requests.
class SoapClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument becomes the service address in the served WSDL. It has to be filled in
    // here because it contains the running server's own URL; the path /soap/rpc is what the
    // recorded calls show.
    server_.ServeWsdl("/rpc.wsdl", testkit::ReadAll(testkit::Fixture("soap/rpc.wsdl")),
                      server_.Url("/soap/rpc"));
    server_.ServeWsdl("/document.wsdl", testkit::ReadAll(testkit::Fixture("soap/document.wsdl")),
                      server_.Url("/soap/doc"));
    // One answer serves every operation: Ping, GetAll and Add also get an EchoResponse, so these
    // tests rely on the client not comparing the response element's name with the operation.
    server_.Answer([](const httplib::Request&, httplib::Response& response) {
      response.set_content(soaptest::ResultEnvelope("EchoResponse", "done"), "text/xml");
    });
  }

  // Returns a client that has already fetched and read its WSDL. Empty names pick the only service
  // or port; QuillDoc has two ports, so a caller binding /document.wsdl has to name one.
  std::unique_ptr<soap::SoapClient> Bound(const std::string& wsdl = "/rpc.wsdl",
                                          const std::string& service = "", const std::string& port = "") {
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    client->mssoapinit(server_.Url(wsdl), service, port);
    return client;
  }

  // Points the rpc WSDL at another service address.
  void RpcAddress(const std::string& address) {
    // Call this before Bound: the client takes the address from the WSDL during mssoapinit, so a
    // later change would not reach a client that is already bound.
    server_.ServeWsdl("/rpc.wsdl", testkit::ReadAll(testkit::Fixture("soap/rpc.wsdl")), address);
  }

  SoapTestServer server_;
};

TEST_F(SoapClientTest, RpcCallSendsTheArgumentsInOrderUnderThePartNames) {
  auto client = Bound("/rpc.wsdl", "Korvan2001BP", "EngineSoapPort");
  // Four argument types show four text forms: markup characters survive the round trip, and the
  // number, the boolean and the double become "-17", "true" and "2.5".
  EXPECT_EQ(client->Call("Echo", {std::string("a<b&c"), int64_t(-17), true, 2.5}), "done");

  std::vector<RecordedRequest> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/soap/rpc");
  EXPECT_EQ(requests[0].contentType, "text/xml; charset=utf-8");
  // The quotes belong to the header value itself, hence the escaped pair inside the literal.
  EXPECT_EQ(requests[0].soapAction, "\"urn:quill-test:action/Engine.Echo\"");
  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(requests[0].body));
  EXPECT_TRUE(
      sent.selectSingleNode("/*[local-name()='Envelope' and "
                            "namespace-uri()='http://schemas.xmlsoap.org/soap/envelope/']"
                            "/*[local-name()='Body']/*[local-name()='Echo' and "
                            "namespace-uri()='urn:quill-test:message']"));
  using Pair = std::pair<std::string, std::string>;
  // Rpc parts carry no prefix, unlike the "m:" elements of the document style.
  EXPECT_EQ(Arguments(requests[0].body),
            (std::vector<Pair>{{"first", "a<b&c"}, {"second", "-17"}, {"third", "true"}, {"fourth", "2.5"}}));
}

TEST_F(SoapClientTest, RpcOperationWithoutBodyNamespaceUsesTheTargetNamespace) {
  auto client = Bound();
  client->Call("Ping", {});
  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(server_.Requests().at(0).body));
  // Echo goes out under urn:quill-test:message, its own body namespace. Ping has none, so the
  // WSDL's target namespace takes its place.
  EXPECT_TRUE(sent.selectSingleNode("//*[local-name()='Ping' and namespace-uri()='urn:quill-test:wsdl']"));
  EXPECT_EQ(server_.Requests().at(0).soapAction, "\"urn:quill-test:action/Engine.Ping\"");
}

TEST_F(SoapClientTest, DocumentWrappedCallFillsTheWrapperElements) {
  auto client = Bound("/document.wsdl", "QuillDoc", "EngineSoapPort");
  client->Call("GetAll", {std::string("ana"), std::string("pw"), std::string("http://h/r/x.wsdl")});
  // One argument fewer than the round-trip test gives Add. Missing trailing arguments are no
  // error: their elements are left out of the envelope, as the last check shows.
  client->Call("Add", {std::string("ana")});

  std::vector<RecordedRequest> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].soapAction, "\"urn:quill-doc/GetAll\"");
  EXPECT_EQ(requests[1].soapAction, "\"Add\"");
  xml::Document getAll;
  ASSERT_TRUE(getAll.loadXML(requests[0].body));
  // The wrapper and its children are qualified, as the schema's elementFormDefault says.
  EXPECT_EQ(getAll
                .selectNodes("//*[local-name()='GetAllRequest' and namespace-uri()='urn:quill-doc']"
                             "/*[namespace-uri()='urn:quill-doc']")
                .size(),
            3u);
  using Pair = std::pair<std::string, std::string>;
  // These pairs pin the prefix "m" too, so renaming it in the envelope breaks them even though the
  // XML would mean the same.
  EXPECT_EQ(Arguments(requests[0].body),
            (std::vector<Pair>{{"m:user", "ana"}, {"m:password", "pw"}, {"m:wsdl", "http://h/r/x.wsdl"}}));
  EXPECT_EQ(Arguments(requests[1].body), (std::vector<Pair>{{"m:user", "ana"}}));
}

TEST_F(SoapClientTest, ResultTextRoundTripsMarkupCharacters) {
  // The server hands back the first argument it received as the result.
  server_.Answer([](const httplib::Request& request, httplib::Response& response) {
    // The argument is parsed out of the request and escaped again for the answer, so the text
    // crosses both directions and a slip in either one shows.
    response.set_content(soaptest::ResultEnvelope("AddResponse", Arguments(request.body).at(0).second),
                         "text/xml");
  });
  auto client = Bound("/document.wsdl", "", "EngineSoapPort");
  // The text holds quotes, an ampersand, a whole CDATA section, a stray "]]>", which XML forbids
  // unescaped in character data, and a non-ASCII letter.
  const std::string definition = "<Process Name=\"a&b\"><![CDATA[x]]></Process> ]]> ñ";
  EXPECT_EQ(client->Call("Add", {definition, std::string("d")}), definition);
}

TEST_F(SoapClientTest, ServiceAndPortAreChosenByNameOrAsTheOnlyOne) {
  struct Case {
    const char* wsdl;
    const char* service;
    const char* port;
    const char* fault;  // nullptr: binds
  };
  // An empty name is accepted when there is one candidate. QuillDoc with no port fails because it
  // has two, while naming SparePort with no service binds, since the service is then the only
  // choice left open.
  const Case cases[] = {
      {"/rpc.wsdl", "", "", nullptr},
      {"/rpc.wsdl", "Korvan2001BP", "", nullptr},
      {"/rpc.wsdl", "Missing", "EngineSoapPort", "service \"Missing\""},
      {"/rpc.wsdl", "Korvan2001BP", "OtherSoapPort", "port \"OtherSoapPort\""},
      {"/document.wsdl", "QuillDoc", "", "2 port elements"},
      {"/document.wsdl", "", "SparePort", nullptr},
      {"/missing.wsdl", "", "", "HTTP status 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wsdl) + " " + c.service + " " + c.port);
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    if (!c.fault) {
      EXPECT_NO_THROW(client->mssoapinit(server_.Url(c.wsdl), c.service, c.port));
      continue;
    }
    // Binding errors share one number, so the fragment in the description is what tells a wrong
    // service from a wrong port or a failed fetch.
    com::ComError e = testkit::Catch([&] { client->mssoapinit(server_.Url(c.wsdl), c.service, c.port); });
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    EXPECT_NE(e.description().find(c.fault), std::string::npos) << e.description();
    EXPECT_EQ(e.source(), " SoapClient.mssoapinit() ");
  }
}

TEST_F(SoapClientTest, WsdlThatIsNotXmlOrNotAWsdlIsRefused) {
  // The two documents fail at different stages: the first does not parse, the second is
  // well-formed XML whose root is not a WSDL definitions element.
  server_.ServeWsdl("/text.wsdl", "not xml at all", "");
  server_.ServeWsdl("/other.wsdl", "<html><body>hello</body></html>", "");
  for (const char* path : {"/text.wsdl", "/other.wsdl"}) {
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    EXPECT_COM_ERROR(client->mssoapinit(server_.Url(path)), soap::kSoapClientError,
                     " SoapClient.mssoapinit() ");
  }
}

TEST_F(SoapClientTest, UnknownOperationRaises438WithoutARequest) {
  auto client = Bound();
  // The name is looked up among the operations read from the WSDL, so the error comes before any
  // traffic.
  com::ComError e = testkit::Catch([&] { client->Call("Vanish", {}); });
  EXPECT_EQ(e.number(), com::kMethodNotSupported);
  EXPECT_NE(e.description().find("Vanish"), std::string::npos);
  EXPECT_EQ(e.source(), " SoapClient.Call() ");
  // Bound has already fetched the WSDL over HTTP, so this also relies on Requests() listing calls
  // and not description fetches.
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(SoapClientTest, MoreArgumentsThanPartsRaiseWithoutARequest) {
  auto client = Bound();
  // Ping takes no parts, so a single argument is already one too many.
  EXPECT_COM_ERROR(client->Call("Ping", {std::string("extra")}), soap::kSoapClientError,
                   " SoapClient.Call() ");
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(SoapClientTest, BrokenExchangesRaiseNamingTheAddressNeverTheBody) {
  struct Case {
    const char* name;
    soaptest::Handler answer;
    const char* fault;
  };
  // A SOAP fault wins over its status: the 500 with a fault reports the fault's code and text, the
  // 500 with a page reports the status. The 403 shows that a readable result does not make up for
  // an error status.
  const Case cases[] = {
      {"html page with status 500",
       [](const httplib::Request&, httplib::Response& r) {
         r.status = 500;
         r.set_content("<html><body>Internal error</body></html>", "text/html");
       },
       "HTTP status 500"},
      {"fault",
       [](const httplib::Request&, httplib::Response& r) {
         r.status = 500;
         r.set_content(soaptest::FaultEnvelope("soap:Server", "The repository is closed"), "text/xml");
       },
       "soap:Server: The repository is closed"},
      {"status 200 without result",
       [](const httplib::Request&, httplib::Response& r) {
         r.set_content(std::string("<s:Envelope xmlns:s=\"") + soaptest::kEnvelopeNs +
                           "\"><s:Body><EchoResponse/></s:Body></s:Envelope>",
                       "text/xml");
       },
       "holds no result element"},
      {"status 200 with a text that is no XML",
       [](const httplib::Request&, httplib::Response& r) { r.set_content("OK", "text/plain"); },
       "holds no result element"},
      {"status 403 with a result",
       [](const httplib::Request&, httplib::Response& r) {
         r.status = 403;
         r.set_content(soaptest::ResultEnvelope("EchoResponse", "x"), "text/xml");
       },
       "HTTP status 403"},
      {"stall past the time-out",
       [](const httplib::Request&, httplib::Response& r) {
         // The 700 ms sleep outlasts both the client's 200 ms time-out and the 600 ms bound below,
         // so a client that waited for the answer would fail the timing check.
         std::this_thread::sleep_for(std::chrono::milliseconds(700));
         r.set_content(soaptest::ResultEnvelope("EchoResponse", "late"), "text/xml");
       },
       "timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Answer(c.answer);
    auto client = Bound();
    // Set after Bound, so the short time-out applies to the call and not to the WSDL fetch.
    client->ConnectorProperty("Timeout", int64_t(200));
    const auto started = std::chrono::steady_clock::now();
    com::ComError e = testkit::Catch([&] { client->Call("Echo", {std::string("body-secret")}); });
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(600));
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    EXPECT_NE(e.description().find(c.fault), std::string::npos) << e.description();
    EXPECT_NE(e.description().find(server_.Url("/soap/rpc")), std::string::npos) << e.description();
    // The argument is in the request's body, and error texts must not repeat it.
    EXPECT_EQ(e.description().find("body-secret"), std::string::npos);
    EXPECT_EQ(e.source(), " SoapClient.Call() ");
  }
}

TEST_F(SoapClientTest, RefusedConnectionRaises) {
  const std::string address = "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/soap";
  // The WSDL itself still comes from the live server, so binding succeeds and the connection is
  // refused at the Call.
  RpcAddress(address);
  auto client = Bound();
  com::ComError e = testkit::Catch([&] { client->Call("Echo", {std::string("body-secret")}); });
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_NE(e.description().find(address), std::string::npos) << e.description();
  EXPECT_EQ(e.description().find("body-secret"), std::string::npos);

  // Here the description's own address refuses, so the failure belongs to mssoapinit and its
  // source says so.
  std::unique_ptr<soap::SoapClient> unreachable = soap::CreateSoapClient();
  EXPECT_COM_ERROR(unreachable->mssoapinit(address + "/x.wsdl"), soap::kSoapClientError,
                   " SoapClient.mssoapinit() ");
}

TEST_F(SoapClientTest, UseSslWithAPlainAddressFailsBeforeAnyRequest) {
  auto client = Bound();
  client->ConnectorProperty("UseSSL", true);
  com::ComError e = testkit::Catch([&] { client->Call("Echo", {}); });
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_NE(e.description().find("UseSSL"), std::string::npos);
  EXPECT_TRUE(server_.Requests().empty());
  // The setting is read at each Call: switching it off lets the same client succeed without
  // binding again.
  client->ConnectorProperty("UseSSL", false);
  EXPECT_EQ(client->Call("Echo", {}), "done");
}

TEST_F(SoapClientTest, ProxySettingsReachTheProxyAndThePasswordNoErrorText) {
  // The test server stands in for the proxy too: it sees the proxy credentials.
  auto client = Bound();
  // UseProxy comes before the server and port are known, so a half-filled set of properties must
  // not raise; they take effect together at the Call.
  client->ConnectorProperty("UseProxy", true);
  client->ConnectorProperty("ProxyPassword", std::string("pw-SECRET"));
  client->ConnectorProperty("ProxyPort", std::to_string(server_.port()));
  client->ConnectorProperty("ProxyServer", std::string("127.0.0.1"));
  client->ConnectorProperty("ProxyUser", std::string("u"));
  EXPECT_EQ(client->Call("Echo", {}), "done");
  // Basic credentials are the user and password joined and Base64-encoded, so changing either
  // property above changes this text.
  EXPECT_EQ(server_.Requests().at(0).proxyAuthorization, "Basic dTpwdy1TRUNSRVQ=");

  // The port is accepted as a number as well as text. The user and password stay set, so the error
  // could leak them.
  client->ConnectorProperty("ProxyPort", int64_t(RefusedPort()));
  com::ComError e = testkit::Catch([&] { client->Call("Echo", {}); });
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_EQ(e.description().find("pw-SECRET"), std::string::npos) << e.description();
}

TEST_F(SoapClientTest, WithoutUseProxyTheEnvironmentsProxyIsIgnored) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(RefusedPort());
  // Both variables name a port that refuses, and they are set before Bound, so obeying either one
  // would break the WSDL fetch or the call.
  testkit::ScopedEnv http("http_proxy", refused);
  testkit::ScopedEnv all("ALL_PROXY", refused);
  auto client = Bound();
  EXPECT_EQ(client->Call("Echo", {}), "done");
}

// Each kind of refusal has its own number: an unknown name gives kSoapClientError, a value out of
// range such as a time-out of 0 kInvalidProcedureCall, and text that is no number kTypeMismatch.
TEST_F(SoapClientTest, ConnectorAndClientPropertiesRefuseWhatTheyDoNotKnow) {
  std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
  EXPECT_NO_THROW(client->ClientProperty("ServerHTTPRequest", true));
  EXPECT_COM_ERROR(client->ClientProperty("ConnectorProgID", std::string("x")), soap::kSoapClientError,
                   " SoapClient.ClientProperty() ");
  EXPECT_COM_ERROR(client->ConnectorProperty("EndPointURL", std::string("http://x")), soap::kSoapClientError,
                   " SoapClient.ConnectorProperty() ");
  EXPECT_COM_ERROR(client->ConnectorProperty("Timeout", int64_t(0)), com::kInvalidProcedureCall,
                   " SoapClient.ConnectorProperty() ");
  EXPECT_COM_ERROR(client->ConnectorProperty("ProxyPort", std::string("eighty")), com::kTypeMismatch,
                   " SoapClient.ConnectorProperty() ");
  // This client was created but not bound with mssoapinit, so it has no operations to look in.
  EXPECT_COM_ERROR(client->Call("Echo", {}), com::kObjectNotSet, " SoapClient.Call() ");
}

}  // namespace
