// The synchronisation object against the test repository server, through the real repository
// engine and SOAP client.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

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

}  // namespace
