// The SOAP client against a repository server built on spyne, an outside SOAP implementation:
// what one side writes the other must read, with no shared code to hide a misreading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "modFnc.h"
#include "proxy_test_support.h"
#include "soap/soap_client.h"
#include "spyne_server.h"
#include "xml/xml.h"
#include "xmlFncReturn.h"

namespace {

using namespace std::string_literals;

constexpr const char* kWsdlPath = "/QuillSync/Korvan2001BP.WSDL";

// The spyne server beside each test, reached through the SOAP client and through the repository
// engine, with the real client in force.
class SpyneRepository : public proxytest::ProxyTest {
 protected:
  void SetUp() override {
    if (!testkit::SpyneServer::Available()) GTEST_SKIP() << "/usr/bin/python3 cannot import spyne";
    ProxyTest::SetUp();
    soap::SetSoapClientFactory({});
    server_ = std::make_unique<testkit::SpyneServer>();
    ASSERT_TRUE(server_->WaitUntilAnswering(kWsdlPath)) << "the spyne repository server did not answer";
  }
  void TearDown() override {
    server_.reset();
    ProxyTest::TearDown();
  }

  // The ReturnValue of the operation called with `arguments` through a client bound to the
  // repository's service.
  std::string CallClient(const std::string& operation, const std::vector<com::Value>& arguments) {
    auto client = modFnc::SOAPObjectGetOne(server_->base() + kWsdlPath, "Korvan2001BP", "Engine", false,
                                           false, "", "", "", "", 5000);
    return xmlFncReturn::fncReturnGetReturnValueFromString(client->Call(operation, arguments));
  }

  // What the repository engine, given the server's address, returns for the operation.
  com::Value Invoke(const std::string& operation, const std::vector<com::Value>& arguments) {
    return MakeEngine("VireoRepoLink.Engine", "SOAP", server_->base())->Invoke(operation, arguments);
  }

  void Add(int64_t id, const std::string& description, const std::string& definition) {
    EXPECT_EQ(Invoke("BusinessProcessAdd", {"u"s, "p"s, id, int64_t(1), description, definition, int64_t(1)}),
              com::Value(""s));
  }

  std::string GetAll() { return std::get<std::string>(Invoke("BusinessProcessGetAll", {"u"s, "p"s})); }

  std::unique_ptr<testkit::SpyneServer> server_;
};

// A field of each business process GetAll lists, in order.
std::vector<std::string> Listed(const std::string& listing, const std::string& field) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(listing)) << listing;
  std::vector<std::string> values;
  for (const xml::Node& process : dom.selectNodes("/BusinessProcesses/BusinessProcess"))
    values.push_back(process.selectSingleNode(field).text());
  return values;
}

TEST_F(SpyneRepository, ConnectSendsTheUserAndReadsTheReturnValue) {
  EXPECT_EQ(CallClient("Connect", {"ana.ruiz"s, "secret"s}), "ana.ruiz");
  EXPECT_EQ(Invoke("Connect", {"ana.ruiz"s, "secret"s}), com::Value("ana.ruiz"s));
}

TEST_F(SpyneRepository, GetAllListsNothingBeforeAnAdd) {
  EXPECT_EQ(CallClient("BusinessProcessGetAll", {"u"s, "p"s, server_->base()}),
            "<BusinessProcesses></BusinessProcesses>");
  EXPECT_EQ(GetAll(), "<BusinessProcesses></BusinessProcesses>");
}

// The definition crosses the wire twice (as an argument, then inside the CDATA of the answer)
// and must come back exactly, markup, "]]>" and non-ASCII letters included.
TEST_F(SpyneRepository, AddedDefinitionsComeBackIntactThroughGetAll) {
  const std::string tricky = "<Net a=\"1 & 2\"><![CDATA[x]]></Net> a<b && c]]>d ñandú";
  Add(7, "Compras & Pagos", tricky);
  Add(8, "Second", "<Net/>");
  const std::string listing = GetAll();
  EXPECT_EQ(Listed(listing, "PngDefinition"), (std::vector<std::string>{tricky, "<Net/>"}));
  EXPECT_EQ(Listed(listing, "PngDescription"), (std::vector<std::string>{"Compras & Pagos", "Second"}));
  EXPECT_EQ(Listed(listing, "PngId"), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(Listed(listing, "WsdlUrl"), (std::vector<std::string>{server_->base(), server_->base()}));
}

TEST_F(SpyneRepository, AFaultOfTheServerArrivesAsAnError) {
  try {
    CallClient("Connect", {"fault"s, "p"s});
    FAIL() << "a SOAP Fault was taken for an answer";
  } catch (const com::ComError& error) {
    EXPECT_NE(error.description().find("The user fault may not connect"), std::string::npos)
        << error.description();
    EXPECT_NE(error.description().find("Client.Refused"), std::string::npos) << error.description();
  }
}

}  // namespace
