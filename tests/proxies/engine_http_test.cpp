#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modFnc.h"
#include "proxy_test_support.h"
#include "soap/soap_client.h"
#include "soap/soap_error.h"
#include "soap_config.h"
#include "soap_test_server.h"
#include "test_certificate.h"
#include "xml/xml.h"

namespace {

using testkit::Catch;

constexpr const char* kWsdlPath = "/r/QuillSync/Korvan2001BP.WSDL";

// The texts of the argument elements of the request's operation element, in order.
std::vector<std::string> SentArguments(const soaptest::RecordedRequest& request) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(request.body));
  std::vector<std::string> texts;
  xml::Node body = dom.documentElement().firstChild();
  while (!body.isNull() && body.nodeType() != xml::NodeType::Element) body = body.nextSibling();
  xml::Node call = body.firstChild();
  while (!call.isNull() && call.nodeType() != xml::NodeType::Element) call = call.nextSibling();
  for (xml::Node argument = call.firstChild(); !argument.isNull(); argument = argument.nextSibling())
    if (argument.nodeType() == xml::NodeType::Element) texts.push_back(argument.text());
  return texts;
}

// The repository engine against a recording peer on 127.0.0.1 that serves the repository's WSDL
// under a server root and answers every call with the answer in force.
class EngineOverHttp : public proxytest::ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    soap::SetSoapClientFactory({});
    Serve(server_, "http");
    AnswerWith(proxytest::Answer("done"));
  }
  void TearDown() override {
    soap::SetTrustedCaFile({});
    ProxyTest::TearDown();
  }

  static void Serve(soaptest::SoapTestServer& server, const std::string& scheme) {
    server.ServeWsdl(kWsdlPath, testkit::ReadAll(testkit::Fixture("soap/repository.wsdl")),
                     server.Url("/soap", scheme));
  }
  void AnswerWith(const std::string& value) {
    server_.Answer([value](const httplib::Request&, httplib::Response& response) {
      response.set_content(soaptest::ResultEnvelope("Response", value), "text/xml");
    });
  }
  std::unique_ptr<com::Dispatch> Repository() {
    return MakeEngine("VireoRepoLink.Engine", "SOAP", server_.Url("/r"));
  }

  soaptest::SoapTestServer server_;
};

TEST_F(EngineOverHttp, OperationsSendTheirArgumentsInTheServersOrder) {
  auto engine = Repository();
  engine->Invoke("BusinessProcessUpdate", {"u", "p", int64_t(5), "desc", "<a&b/>", int64_t(2), int64_t(1)});
  engine->Invoke("BusinessProcessGetAll", {"u", "p"});
  engine->Invoke("Connect", {"u", "p"});
  const std::vector<soaptest::RecordedRequest> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(SentArguments(requests[0]),
            (std::vector<std::string>{"u", "p", "5", "desc", "<a&b/>", "2", server_.Url("/r"), "1"}));
  EXPECT_EQ(SentArguments(requests[1]), (std::vector<std::string>{"u", "p", server_.Url(kWsdlPath)}));
  EXPECT_EQ(SentArguments(requests[2]), (std::vector<std::string>{"u", "p"}));
  EXPECT_EQ(requests[2].soapAction, "\"urn:quill-test:repository/Engine.Connect\"");
}

TEST_F(EngineOverHttp, NewProcessIdsAreWholeNumbers) {
  AnswerWith(proxytest::Answer("17"));
  EXPECT_EQ(Repository()->Invoke("BusinessProcessGetNewPngId", {"u", "p"}), com::Value(int64_t(17)));
  AnswerWith(proxytest::Answer(""));
  EXPECT_COM_ERROR(Repository()->Invoke("BusinessProcessGetNewPngId", {"u", "p"}), com::kTypeMismatch,
                   " Engine.BusinessProcessGetNewPngId() ");
}

TEST_F(EngineOverHttp, BrokenExchangesRaiseThroughTheTransportAndTheEngine) {
  const struct {
    const char* name;
    soaptest::Handler handler;
  } cases[] = {
      {"500 page",
       [](const httplib::Request&, httplib::Response& r) {
         r.status = 500;
         r.set_content("<html><body>down</body></html>", "text/html");
       }},
      {"fault",
       [](const httplib::Request&, httplib::Response& r) {
         r.status = 500;
         r.set_content(soaptest::FaultEnvelope("soap:Server", "no such user"), "text/xml");
       }},
      {"no result",
       [](const httplib::Request&, httplib::Response& r) {
         r.set_content(
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>",
             "text/xml");
       }},
      {"stall",
       [](const httplib::Request&, httplib::Response& r) {
         std::this_thread::sleep_for(std::chrono::milliseconds(600));
         r.set_content(soaptest::ResultEnvelope("R", proxytest::Answer("late")), "text/xml");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Answer(c.handler);
    auto engine = Repository();
    engine->PropertyPut("pubPxySOAPTimeOut", 200.0);
    const com::ComError e = Catch([&] { engine->Invoke("Connect", {"u", "secret-pwd"}); });
    EXPECT_TRUE(testkit::EndsWith(e.source(), " ProxySOAP.Proxy_Connect()  Engine.Connect() ")) << e.source();
    EXPECT_EQ(e.description().find("secret-pwd"), std::string::npos) << e.description();
  }
}

TEST_F(EngineOverHttp, AnUnreachableWsdlFailsWhileTheClientIsBuilt) {
  int refused = 0;
  {
    soaptest::SoapTestServer gone;
    refused = gone.port();
  }
  auto engine = MakeEngine("VireoRepoLink.Engine", "SOAP", "http://127.0.0.1:" + std::to_string(refused));
  const com::ComError e = Catch([&] { engine->Invoke("BusinessProcessGetAll", {"u", "p"}); });
  EXPECT_TRUE(testkit::EndsWith(
      e.source(),
      " modFnc.SOAPObjectGetOne()  ProxySOAP.Proxy_BusinessProcessGetAll()  Engine.BusinessProcessGetAll() "))
      << e.source();
  EXPECT_NE(e.description().find("WdslUrl : http://127.0.0.1:" + std::to_string(refused) +
                                 "/QuillSync/Korvan2001BP.WSDL"),
            std::string::npos)
      << e.description();
}

TEST_F(EngineOverHttp, TheIntegratedLoginReachesTheServerOnlyWithItsPassword) {
  const std::string password = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
  SetConfig("IntegratedLogin", "1");
  EXPECT_COM_ERROR(Repository()->Invoke("Connect", {"u", "p"}), com::kInvalidProcedureCall,
                   " Engine.ValidateIntegratedLogin()  Engine.Connect() ");
  EXPECT_TRUE(server_.Requests().empty());

  proxies::StoreIntegratedLoginPassword(password);
  Repository()->Invoke("Connect", {"u", "p"});
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(SentArguments(server_.Requests()[0]),
            (std::vector<std::string>{modFnc::GetWindowsUserName(), password}));
}

TEST_F(EngineOverHttp, AServerCertificateIsTrustedThroughTheCaFileValue) {
  const soaptest::Certificate local =
      soaptest::MakeCertificate(home.path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
  soaptest::SoapTestServer secure(
      std::make_unique<httplib::SSLServer>(local.cert.c_str(), local.key.c_str()));
  Serve(secure, "https");
  secure.Answer([](const httplib::Request&, httplib::Response& response) {
    response.set_content(soaptest::ResultEnvelope("Response", proxytest::Answer("secure")), "text/xml");
  });
  auto engine = MakeEngine("VireoRepoLink.Engine", "SOAP", secure.Url("/r", "https"));
  engine->PropertyPut("pubPxySOAPUseSSL", true);
  EXPECT_COM_ERROR(engine->Invoke("Connect", {"u", "p"}), soap::kSoapClientError,
                   " modFnc.SOAPObjectGetOne()  ProxySOAP.Proxy_Connect()  Engine.Connect() ");
  SetConfig("CAFile", local.cert);
  EXPECT_EQ(engine->Invoke("Connect", {"u", "p"}), com::Value("secure"));
}

}  // namespace
