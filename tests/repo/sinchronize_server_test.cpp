// The synchronisation object against the test repository server, through the real repository
// engine and SOAP client.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cOrganization.h"
#include "cOrganizations.h"
#include "cProcess.h"
#include "cProcesses.h"
#include "cSinchronize.h"
#include "cUser.h"
#include "engines.h"
#include "repo_settings.h"
#include "repository_test_server.h"

namespace {

class SinchronizeOnServer : public repo_test::ConnectionFixture {
 protected:
  void SetUp() override {
    ConnectionFixture::SetUp();
    // The server is reached directly, not through the fixture's web proxy.
    storeConnection([](const cConnectionSettings& connection) { connection.SetProxyValue(0); });
    proxies::RegisterEngines();
  }
  bool LogOn(const std::string& password) {
    client.SetUrl(server.Url());
    client.SetUsrId("ana");
    client.SetPassword(password);
    return client.Connect("SOAP");
  }

  size_t CallsOf(const std::string& operation) const {
    size_t count = 0;
    for (const repotest::ReceivedCall& call : server.Calls()) count += call.operation == operation;
    return count;
  }

  repotest::RepositoryTestServer server;
  cSinchronize client;
};

TEST_F(SinchronizeOnServer, TheRightPasswordConnectsAndAWrongOneStoresTheServersError) {
  EXPECT_FALSE(LogOn("wrong"));
  EXPECT_FALSE(client.IsConnected());
  EXPECT_TRUE(client.ExistsErrors());
  EXPECT_EQ(client.GetErrorNumber(), std::to_string(repotest::kLoginRefused));
  EXPECT_EQ(client.GetErrorDescription(),
            std::string(repotest::kLoginRefusedText) + "\r\n Last Dll Error : 0");
  EXPECT_NE(client.GetErrorSource().find(" Engine.Connect() "), std::string::npos) << client.GetErrorSource();
  EXPECT_EQ(client.GetErrorDescription().find("wrong"), std::string::npos);

  ASSERT_TRUE(LogOn("s3cret"));
  EXPECT_TRUE(client.IsConnected());
  EXPECT_FALSE(client.ExistsErrors());
  ASSERT_TRUE(client.GetUserExtendedData());
  EXPECT_EQ(client.GetUserExtendedData()->GetUsrId(), "ana");
}

TEST_F(SinchronizeOnServer, ProcessesAndOrganisationsAreTheStores) {
  ASSERT_TRUE(LogOn("s3cret"));
  const std::shared_ptr<cProcesses> processes = client.GetBusinessProcessAll();
  ASSERT_TRUE(processes) << client.GetErrorDescription();
  std::set<int32_t> listed;
  for (const auto& process : processes->GetProcessesAsCollection()) listed.insert(process->GetPngId());
  std::set<int32_t> stored;
  for (const auto& version : server.Store().versions) stored.insert(version.pngId);
  EXPECT_EQ(listed, stored);

  const std::shared_ptr<cOrganizations> organizations = client.GetAllOrganizations();
  ASSERT_TRUE(organizations) << client.GetErrorDescription();
  std::set<std::string> ids;
  for (const auto& organization : organizations->GetOrganizationsAsCollection())
    ids.insert(organization->GetOrgId() + "|" + organization->GetUoId() + "|" +
               organization->GetDescription());
  EXPECT_TRUE(ids.contains("O'1|U'1|O'Brien & Co")) << *ids.begin();
}

// A twin reaches the same server as the same user without logging on again, keeps the errors
// of its calls to itself until they are taken over, and is not connected when its original is
// not.
TEST_F(SinchronizeOnServer, ATwinCallsAsItsOriginalWithoutAnotherLogOnAndKeepsItsOwnError) {
  ASSERT_TRUE(LogOn("s3cret"));
  const std::shared_ptr<cSinchronize> twin = client.Twin();
  ASSERT_TRUE(twin->IsConnected());
  EXPECT_EQ(twin->Url(), client.Url());
  EXPECT_EQ(twin->GetUserExtendedData(), nullptr);
  const size_t logOns = CallsOf("Connect");
  EXPECT_NE(twin->GetBusinessProcessAllVersions(5), nullptr);
  EXPECT_EQ(CallsOf("Connect"), logOns);
  const std::vector<std::string> arguments = server.Calls().back().arguments;
  EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.begin() + 3),
            (std::vector<std::string>{"ana", "s3cret", "5"}));

  server.Fail("BusinessProcessGetOneAllVersions", {-2147220900, "Down.", "Repo.Versions"});
  EXPECT_EQ(twin->GetBusinessProcessAllVersions(5), nullptr);
  EXPECT_TRUE(twin->ExistsErrors());
  EXPECT_FALSE(client.ExistsErrors());
  client.TakeErrorOf(*twin);
  EXPECT_EQ(client.GetErrorNumber(), "-2147220900");
  EXPECT_EQ(client.GetErrorDescription(), twin->GetErrorDescription());
  EXPECT_EQ(client.GetErrorSource(), twin->GetErrorSource());
  server.Restore();
  EXPECT_NE(twin->GetBusinessProcessAllVersions(5), nullptr);
  client.TakeErrorOf(*twin);
  EXPECT_FALSE(client.ExistsErrors());
  EXPECT_EQ(client.GetErrorDescription(), "");

  client.Disconnect();
  const std::shared_ptr<cSinchronize> unconnected = client.Twin();
  EXPECT_FALSE(unconnected->IsConnected());
  EXPECT_EQ(unconnected->GetBusinessProcessAll45(), nullptr);
  EXPECT_EQ(unconnected->GetErrorNumber(), "91");
  // The twin made earlier stays usable after its original has gone offline.
  EXPECT_NE(twin->GetBusinessProcessAll45(), nullptr) << twin->GetErrorDescription();
}

// Twins share nothing: many of them call the server at once, each on its own thread.
TEST_F(SinchronizeOnServer, TwinsCallTheServerAtOnceFromTheirOwnThreads) {
  ASSERT_TRUE(LogOn("s3cret"));
  constexpr int kTwins = 8;
  std::vector<std::shared_ptr<cSinchronize>> twins;
  for (int i = 0; i < kTwins; ++i) twins.push_back(client.Twin());
  std::vector<std::shared_ptr<cProcesses>> answers(kTwins);
  std::vector<std::thread> threads;
  for (int i = 0; i < kTwins; ++i)
    threads.emplace_back([&, i] { answers[i] = twins[i]->GetBusinessProcessAllVersions(5); });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kTwins; ++i) {
    ASSERT_NE(answers[i], nullptr) << twins[i]->GetErrorDescription();
    EXPECT_EQ(answers[i]->GetProcessesAsCollection().size(), 1u);
  }
}

// A log-on made on a new object becomes the connection of the object that takes it over; the
// object taken over is left empty.
TEST_F(SinchronizeOnServer, TakingALogOnOverMakesItTheObjectsConnection) {
  cSinchronize attempt;
  attempt.SetUrl(server.Url());
  attempt.SetUsrId("ana");
  attempt.SetPassword("s3cret");
  ASSERT_TRUE(attempt.Connect("SOAP"));
  EXPECT_FALSE(client.IsConnected());
  client = std::move(attempt);
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(client.Url(), server.Url());
  ASSERT_NE(client.GetUserExtendedData(), nullptr);
  EXPECT_EQ(client.GetUserExtendedData()->GetEMail(), "ana@example.org");
  EXPECT_NE(client.GetAllOrganizations(), nullptr) << client.GetErrorDescription();
}

}  // namespace
