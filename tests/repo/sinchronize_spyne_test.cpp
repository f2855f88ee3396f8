// The synchronisation object against the repository server built on spyne, an outside SOAP
// implementation, through the real repository engine and SOAP client: a listing without a
// value, one with a value of the wrong type and a SOAP Fault are each refused with a sentence
// naming the call, the server and what was wrong, and no view comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cProcesses.h"
#include "cSinchronize.h"
#include "engines.h"
#include "repo_settings.h"
#include "soap/soap_client.h"
#include "spyne_server.h"

namespace {

class SinchronizeOnSpyne : public repo_test::ConnectionFixture {
 protected:
  void SetUp() override {
    if (!testkit::SpyneServer::Available()) GTEST_SKIP() << "/usr/bin/python3 cannot import spyne";
    ConnectionFixture::SetUp();
    storeConnection([](const cConnectionSettings& connection) { connection.SetProxyValue(0); });
    proxies::RegisterEngines();
    soap::SetSoapClientFactory({});
    server_ = std::make_unique<testkit::SpyneServer>();
    ASSERT_TRUE(server_->WaitUntilAnswering("/QuillSync/Korvan2001BP.WSDL"));
  }

  std::unique_ptr<testkit::SpyneServer> server_;
};

TEST_F(SinchronizeOnSpyne, ABadListingIsRefusedNamingCallServerAndWhatWasWrong) {
  struct Case {
    const char* password;
    const char* number;
    const char* said;
    const char* shown;  // what of the server's answer the sentence shows
  };
  const Case cases[] = {
      {"empty-value", "91", "cannot be read: it holds no value.", ""},
      {"wrong-type", "13", "cannot be read: VersionId holds \"v1\", which is not a whole number.", "v1"},
      {"fault", "-2147467259", "failed: the server answered with the SOAP fault ",
       "Server.Busy: \"The store is locked\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    cSinchronize client;
    client.SetUrl(server_->base());
    client.SetUsrId("ana");
    client.SetPassword(c.password);
    ASSERT_TRUE(client.Connect("SOAP")) << client.GetErrorDescription();
    EXPECT_EQ(client.GetBusinessProcessAll(), nullptr);
    ASSERT_TRUE(client.ExistsErrors());
    EXPECT_EQ(client.GetErrorNumber(), c.number);
    const std::string description = client.GetErrorDescription();
    const std::string named = "BusinessProcessGetAll";
    EXPECT_NE(description.find(named), std::string::npos) << description;
    EXPECT_NE(description.find(server_->base()), std::string::npos) << description;
    EXPECT_NE(description.find(c.said), std::string::npos) << description;
    EXPECT_NE(description.find(c.shown), std::string::npos) << description;
  }
  cSinchronize good;
  good.SetUrl(server_->base());
  good.SetUsrId("ana");
  good.SetPassword("s3cret");
  ASSERT_TRUE(good.Connect("SOAP"));
  ASSERT_NE(good.GetBusinessProcessAll(), nullptr) << good.GetErrorDescription();
}

}  // namespace
