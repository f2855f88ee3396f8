#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "proxy_test_support.h"
#include "repository_test_server.h"
#include "soap/soap_client.h"
#include "xml/xml.h"

namespace {

using testkit::Catch;

constexpr const char* kDefinition =
    "<BPDefinition><BusinessProcess><Note><![CDATA[a < b]]></Note></BusinessProcess></BPDefinition>";

xml::Document Parse(const com::Value& answer) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(com::ValueText(answer))) << com::ValueText(answer);
  return dom;
}

std::string TextAt(const xml::Document& dom, const std::string& path) {
  xml::Node node = dom.documentElement().selectSingleNode(path);
  EXPECT_FALSE(node.isNull()) << path << " in " << dom.documentElement().xml();
  return node.isNull() ? std::string() : node.text();
}

// The real repository engine, made by name, against the test repository server.
class RepositoryServerTest : public proxytest::ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    soap::SetSoapClientFactory({});
  }
  std::unique_ptr<com::Dispatch> Engine() { return MakeEngine("VireoRepoLink.Engine", "SOAP", server.Url()); }
  com::Value Call(const std::string& operation, std::vector<com::Value> arguments = {}) {
    arguments.insert(arguments.begin(), {"ana", "s3cret"});
    return Engine()->Invoke(operation, arguments);
  }

  repotest::RepositoryTestServer server;
};

TEST_F(RepositoryServerTest, OnlyTheRightPasswordLogsOn) {
  const xml::Document user = Parse(Engine()->Invoke("Connect", {"ana", "s3cret"}));
  EXPECT_EQ(TextAt(user, "UsrId"), "ana");
  EXPECT_EQ(TextAt(user, "FirstName"), "Ana");
  EXPECT_EQ(TextAt(user, "EMail"), "ana@example.org");
  const struct {
    const char* user;
    const char* password;
  } refused[] = {{"ana", "wrong"}, {"ana", ""}, {"nobody", "s3cret"}, {"ANA", "s3cret"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.user) + "/" + c.password);
    const com::ComError e = Catch([&] { Engine()->Invoke("Connect", {c.user, c.password}); });
    EXPECT_EQ(e.number(), repotest::kLoginRefused);
    EXPECT_EQ(e.description(), std::string(repotest::kLoginRefusedText) + "\r\n Last Dll Error : 0");
    EXPECT_EQ(e.source().rfind("Korvan2001BP.Engine.Connect", 0), 0u) << e.source();
  }
  EXPECT_COM_ERROR(Engine()->Invoke("BusinessProcessGetAll", {"ana", "wrong"}), repotest::kLoginRefused,
                   " Engine.BusinessProcessGetAll() ");
}

TEST_F(RepositoryServerTest, AnAddedVersionComesBackWithEveryField) {
  const int32_t pngId = static_cast<int32_t>(std::get<int64_t>(Call("BusinessProcessGetNewPngId")));
  Call("BusinessProcessAdd", {int64_t(pngId), int64_t(1), "Invoices & more", kDefinition, int64_t(1)});

  const xml::Document answer = Parse(Call("BusinessProcessGetOneAllVersions", {int64_t(pngId)}));
  ASSERT_EQ(answer.documentElement().selectNodes("Process").size(), 1u);
  EXPECT_EQ(TextAt(answer, "Process/PngId"), std::to_string(pngId));
  ASSERT_EQ(answer.documentElement().selectNodes("Process/Versions/Version").size(), 1u);
  EXPECT_EQ(TextAt(answer, "Process/Versions/Version/VersionId"), "1");
  EXPECT_EQ(TextAt(answer, "Process/Versions/Version/Active"), "1");
  EXPECT_EQ(
      TextAt(answer, "Process/Versions/Version/Description/Languages/Language[Default='1']/Description"),
      "Invoices & more");
  EXPECT_EQ(
      answer.documentElement().selectSingleNode("Process/Versions/Version/Definition").firstChild().xml(),
      kDefinition);
  EXPECT_EQ(TextAt(answer, "Process/Versions/Version/UsrProperties/LastName"), "Lopez");
  EXPECT_NE(TextAt(answer, "Process/Versions/Version/LastUpdate/DateValue"), "");

  const repotest::RepositoryStore store = server.Store();
  ASSERT_EQ(store.versions.size(), 3u);
  EXPECT_EQ(store.versions.back().pngId, pngId);
  EXPECT_EQ(store.versions.back().definition, kDefinition);
  EXPECT_EQ(store.versions.back().wsdlCopy, server.Url());
  EXPECT_EQ(store.versions.back().usrId, "ana");
  EXPECT_COM_ERROR(Call("BusinessProcessAdd", {int64_t(pngId), int64_t(1), "again", kDefinition, int64_t(0)}),
                   repotest::kVersionExists, " Engine.BusinessProcessAdd() ");
  EXPECT_COM_ERROR(
      Call("BusinessProcessAdd", {int64_t(pngId), int64_t(2), "broken", "<BPDefinition>", int64_t(0)}),
      repotest::kBadDefinition, " Engine.BusinessProcessAdd() ");
  EXPECT_EQ(server.Store().versions.size(), 3u);
}

TEST_F(RepositoryServerTest, NewIdsAreNeverInUseNorHandedOutTwice) {
  const com::Value first = Call("BusinessProcessGetNewPngId");
  const com::Value second = Call("BusinessProcessGetNewPngId");
  EXPECT_EQ(first, com::Value(int64_t(6)));  // the sample's process is 5
  EXPECT_EQ(second, com::Value(int64_t(7)));
  EXPECT_EQ(Call("BusinessProcessGetNewVersionId", {int64_t(5)}), com::Value(int64_t(3)));
  EXPECT_EQ(Call("BusinessProcessGetNewVersionId", {int64_t(5)}), com::Value(int64_t(4)));
  EXPECT_EQ(Call("BusinessProcessGetNewVersionId", {int64_t(6)}), com::Value(int64_t(1)));
}

TEST_F(RepositoryServerTest, PublishingCallsChangeTheStore) {
  Call("BusinessProcessUpdate", {int64_t(5), "Orders v1", kDefinition, int64_t(1), int64_t(1)});
  repotest::RepositoryStore store = server.Store();
  EXPECT_EQ(store.versions[0].definition, kDefinition);
  EXPECT_EQ(store.versions[0].descriptions.size(), 1u);
  EXPECT_EQ(store.versions[0].descriptions[0].text, "Orders v1");
  EXPECT_EQ(store.versions[0].active, 1);
  EXPECT_EQ(store.versions[1].active, 0);  // one active version per process

  Call("BusinessProcessUpdateNewVersion", {int64_t(5), "Orders v3", kDefinition, int64_t(0), int64_t(0)});
  Call("BusinessProcessSetActive", {int64_t(5), int64_t(2), int64_t(1)});
  Call("BusinessProcessDel", {int64_t(5), int64_t(1)});
  store = server.Store();
  ASSERT_EQ(store.versions.size(), 2u);
  EXPECT_EQ(store.versions[0].versionId, 2);
  EXPECT_EQ(store.versions[0].active, 1);
  EXPECT_EQ(store.versions[1].versionId, 3);
  EXPECT_EQ(store.versions[1].active, 0);
  EXPECT_COM_ERROR(Call("BusinessProcessDel", {int64_t(5), int64_t(1)}), repotest::kNoSuchVersion,
                   " Engine.BusinessProcessDel() ");
  EXPECT_COM_ERROR(Call("BusinessProcessGetOne", {int64_t(5), int64_t(1)}), repotest::kNoSuchVersion,
                   " Engine.BusinessProcessGetOne() ");
}

TEST_F(RepositoryServerTest, ListAnswersCarryTheStoredValuesLiterally) {
  const xml::Document organizations = Parse(Call("OrganizationsGetAll"));
  std::vector<xml::Node> entries = organizations.documentElement().selectNodes("Organization");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].selectSingleNode("OrgId").text(), "O'1");
  EXPECT_EQ(entries[1].selectSingleNode("OrgDescription").text(), "O'Brien & Co");
  EXPECT_EQ(entries[1].selectSingleNode("UOId").text(), "U'1");
  EXPECT_EQ(entries[0].selectNodes("Profiles/Profile/PrfId").size(), 2u);

  const struct {
    const char* operation;
    const char* path;
    const char* text;
  } cases[] = {
      {"ConnectorsFunctionsGetAll", "Function/Properties/Description", "Send mail"},
      {"ConnectorsTypesGetAllNode", "ConnectorType/Description", "Mail connector"},
      {"ConnectorsCategoriesGetAllNode", "Category", "Mail"},
      {"BusinessProcessGetAll", "Process/Versions/Version[VersionId='2']/Active", "1"},
      {"BusinessProcessGetAll45",
       "Process/Versions/Version/Description/Languages/Language[LanguageId='2']/Description", "Pedidos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    EXPECT_EQ(TextAt(Parse(Call(c.operation)), c.path), c.text);
  }
}

TEST_F(RepositoryServerTest, AFailingStallingOrHtmlOperationRaises) {
  const struct {
    const char* name;
    std::function<void(repotest::RepositoryTestServer&)> mishap;
    int32_t number;
  } cases[] = {
      {"error entry",
       [](repotest::RepositoryTestServer& s) {
         s.Fail("Connect", {513, "The server is busy.", "Repo.Db"});
       },
       513},
      {"stall", [](repotest::RepositoryTestServer& s) { s.Stall("Connect", std::chrono::milliseconds(600)); },
       0},
      {"html page", [](repotest::RepositoryTestServer& s) { s.AnswerHtml("Connect"); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.mishap(server);
    auto engine = Engine();
    engine->PropertyPut("pubPxySOAPTimeOut", 200.0);
    const com::ComError e = Catch([&] { engine->Invoke("Connect", {"ana", "s3cret"}); });
    if (c.number != 0) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_EQ(e.description(), "The server is busy.\r\n Last Dll Error : 0");
    }
    EXPECT_TRUE(testkit::EndsWith(e.source(), " Engine.Connect() ")) << e.source();
    EXPECT_EQ(Parse(Call("OrganizationsGetAll")).documentElement().selectNodes("Organization").size(), 2u);
    server.Restore();
    EXPECT_EQ(TextAt(Parse(Call("Connect")), "UsrId"), "ana");
  }
}

}  // namespace
