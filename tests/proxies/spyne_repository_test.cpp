// The SOAP client against a repository server built on spyne, an outside SOAP implementation:
// what one side writes the other must read, with no shared code to hide a misreading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cProcess.h"
#include "cProcesses.h"
#include "cVersion.h"
#include "cVersions.h"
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
constexpr const char* kWsdl12Path = "/QuillSync12/Korvan2001BP.WSDL";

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
  std::string CallClient(const std::string& operation, const std::vector<com::Value>& arguments,
                         const char* wsdl = kWsdlPath) {
    auto client = modFnc::SOAPObjectGetOne(server_->base() + wsdl, "Korvan2001BP", "Engine", false, false, "",
                                           "", "", "", 5000);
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

// The listing read as the designer reads it, through the repository's process views: for each
// version, in order, the process number, the version number, its default description and its
// definition's text.
std::vector<std::string> Listed(const std::string& listing) {
  cProcesses processes;
  processes.SetProcessesXML(listing);
  std::vector<std::string> rows;
  for (const std::shared_ptr<cProcess>& process : processes.GetProcessesAsCollection())
    for (const std::shared_ptr<cVersion>& version : process->GetVersions()->GetVersionsAsCollection()) {
      xml::Document definition;
      EXPECT_TRUE(definition.loadXML(version->GetDefinition())) << version->GetDefinition();
      rows.push_back(std::to_string(process->GetPngId()) + "/" + std::to_string(version->GetVersionId()) +
                     " " + version->GetDefaultDescription() + " " + definition.documentElement().nodeName() +
                     ":" + definition.documentElement().text());
    }
  return rows;
}

TEST_F(SpyneRepository, ConnectSendsTheUserAndReadsTheReturnValue) {
  EXPECT_EQ(CallClient("Connect", {"ana.ruiz"s, "secret"s}), "ana.ruiz");
  EXPECT_EQ(CallClient("Connect", {"ana.ruiz"s, "secret"s}, kWsdl12Path), "ana.ruiz");
  EXPECT_EQ(Invoke("Connect", {"ana.ruiz"s, "secret"s}), com::Value("ana.ruiz"s));
}

TEST_F(SpyneRepository, GetAllListsNothingBeforeAnAdd) {
  EXPECT_TRUE(Listed(CallClient("BusinessProcessGetAll", {"u"s, "p"s, server_->base()})).empty());
  EXPECT_TRUE(Listed(GetAll()).empty());
}

// The definition crosses the wire twice (as an argument, then inside the answer's CDATA) and
// comes back whole in the repository's layout, read through the designer's process views:
// markup, a CDATA section holding "]]>" and non-ASCII letters included, over SOAP 1.1 and 1.2.
TEST_F(SpyneRepository, AddedDefinitionsComeBackIntactThroughGetAll) {
  const std::string tricky =
      "<BPDefinition Name=\"a &amp; b\"><Net><![CDATA[x ]]]]><![CDATA[> y]]></Net>"
      "<Text>\xC3\xB1"
      "and\xC3\xBA &lt; &amp;</Text></BPDefinition>";
  Add(7, "Compras & Pagos", tricky);
  Add(7, "Second version", "<BPDefinition/>");
  Add(8, "Other", "<BPDefinition><Net/></BPDefinition>");
  const std::vector<std::string> expected = {
      "7/1 Compras & Pagos BPDefinition:x ]]> y\xC3\xB1"
      "and\xC3\xBA < &",
      "7/1 Second version BPDefinition:", "8/1 Other BPDefinition:"};
  EXPECT_EQ(Listed(GetAll()), expected);
  EXPECT_EQ(Listed(CallClient("BusinessProcessGetAll", {"u"s, "p"s, server_->base()}, kWsdl12Path)),
            expected);
}

TEST_F(SpyneRepository, AFaultOfTheServerArrivesAsAnErrorInEitherVersion) {
  for (const char* wsdl : {kWsdlPath, kWsdl12Path}) {
    SCOPED_TRACE(wsdl);
    try {
      CallClient("Connect", {"fault"s, "p"s}, wsdl);
      FAIL() << "a SOAP Fault was taken for an answer";
    } catch (const com::ComError& error) {
      EXPECT_NE(error.description().find("The user fault may not connect"), std::string::npos)
          << error.description();
      EXPECT_NE(error.description().find("Refused"), std::string::npos) << error.description();
    }
  }
}

}  // namespace
