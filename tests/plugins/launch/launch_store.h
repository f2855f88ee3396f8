#pragma once

#include <filesystem>
#include <string>

#include "repository_test_server.h"
#include "testkit.h"
#include "xml/xml.h"

namespace launchtest {

// The claims process of the preview's fixture with the attributes 23 and 3, published as version
// 3 of process 7 for the organisation Sales (12, unit 3) and its profile Clerk; and the same
// nets with the attributes 23 and 5 as version 1 of process 9 for Shop (20, unit 2) and Seller.
inline repotest::RepositoryStore LaunchStore() {
  std::string definition = testkit::ReadAll(testkit::Fixture("launch/preview_process.xml"));
  const auto withAttributes = [&](const char* pSecond) {
    std::string text = definition;
    text.insert(text.find("<Activities>"),
                std::string("<Attributes><Attribute><AtrId><![CDATA[23]]></AtrId></Attribute>"
                            "<Attribute><AtrId><![CDATA[") +
                    pSecond + "]]></AtrId></Attribute></Attributes>");
    return text;
  };
  repotest::RepositoryStore store = repotest::SampleStore();
  store.versions = {{7,
                     3,
                     1,
                     {{"1", true, "Claims"}},
                     withAttributes("3"),
                     "ana",
                     "",
                     {{"12", "Sales", "3", {"Clerk"}}},
                     "45002",
                     "1"},
                    {9,
                     1,
                     1,
                     {{"1", true, "Orders"}},
                     withAttributes("5"),
                     "ana",
                     "",
                     {{"20", "Shop", "2", {"Seller"}}},
                     "45002",
                     "1"}};
  return store;
}

// Writes a deployment key of the owner's only into `pKeyFile` and names it in the settings file
// `pSettingsFile`, as the launch's passwords are sealed with it; false when the settings cannot be read.
inline bool UseDeploymentKey(const std::string& pSettingsFile, const std::string& pKeyFile) {
  testkit::WriteAll(pKeyFile, "0123456789abcdef0123456789abcdef");
  std::filesystem::permissions(pKeyFile,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  xml::Document settings;
  if (!settings.load(pSettingsFile)) return false;
  settings.selectSingleNode("/Settings/Paths/DeploymentKey").setText(pKeyFile);
  settings.save(pSettingsFile);
  return true;
}

}  // namespace launchtest
