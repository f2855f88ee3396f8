#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/com_error.h"
#include "soap/soap_client.h"
#include "soap/soap_error.h"
#include "soap_test_server.h"
#include "test_certificate.h"
#include "testkit.h"

namespace {

// One TLS peer for the cases below, serving the rpc WSDL with its own https address.
class TlsPeer {
 public:
  explicit TlsPeer(const soaptest::Certificate& certificate)
      : server_(std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str())) {
    server_.Answer([](const httplib::Request&, httplib::Response& response) {
      response.set_content(soaptest::ResultEnvelope("EchoResponse", "secure"), "text/xml");
    });
    const std::string wsdl = testkit::ReadAll(testkit::Fixture("soap/rpc.wsdl"));
    server_.ServeWsdl("/rpc.wsdl", wsdl, server_.Url("/soap", "https"));
    server_.ServeWsdl("/plain.wsdl", wsdl, server_.Url("/soap", "http"));
  }
  soaptest::SoapTestServer& server() { return server_; }

 private:
  soaptest::SoapTestServer server_;
};

class SoapTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local_ = soaptest::MakeCertificate(folder_.path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
    other_ = soaptest::MakeCertificate(folder_.path(), "other", "other.example", "DNS:other.example");
  }
  void TearDown() override { soap::SetTrustedCaFile({}); }

  testkit::TempDir folder_;
  soaptest::Certificate local_;
  soaptest::Certificate other_;
};

TEST_F(SoapTlsTest, SelfSignedPeerIsRefusedUntilItsCertificateIsTrusted) {
  TlsPeer peer(local_);
  std::unique_ptr<soap::SoapClient> untrusted = soap::CreateSoapClient();
  com::ComError e = testkit::Catch([&] { untrusted->mssoapinit(peer.server().Url("/rpc.wsdl", "https")); });
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_NE(e.description().find("certificate"), std::string::npos) << e.description();

  soap::SetTrustedCaFile(local_.cert);
  for (const char* scheme : {"https", "HTTPS"}) {
    SCOPED_TRACE(scheme);
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    client->ClientProperty("ServerHTTPRequest", true);
    client->mssoapinit(peer.server().Url("/rpc.wsdl", scheme));
    client->ConnectorProperty("UseSSL", true);
    EXPECT_EQ(client->Call("Echo", {std::string("x")}), "secure");
  }
  EXPECT_EQ(peer.server().Requests().size(), 2u);
}

TEST_F(SoapTlsTest, CertificateOfAnotherHostIsRefusedEvenWhenTrusted) {
  TlsPeer peer(other_);
  soap::SetTrustedCaFile(other_.cert);
  std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
  com::ComError e = testkit::Catch([&] { client->mssoapinit(peer.server().Url("/rpc.wsdl", "https")); });
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_EQ(e.source(), " SoapClient.mssoapinit() ");
  EXPECT_TRUE(peer.server().Requests().empty());
}

TEST_F(SoapTlsTest, WsdlFetchedOverHttpsMayNotNameAPlainHttpService) {
  TlsPeer peer(local_);
  soap::SetTrustedCaFile(local_.cert);
  for (const char* scheme : {"https", "HTTPS"}) {
    SCOPED_TRACE(scheme);
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    com::ComError e = testkit::Catch([&] { client->mssoapinit(peer.server().Url("/plain.wsdl", scheme)); });
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    EXPECT_NE(e.description().find("plain http"), std::string::npos) << e.description();
  }
}

}  // namespace
