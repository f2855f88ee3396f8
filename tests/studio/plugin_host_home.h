#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cActivity.h"
#include "cAttributes.h"
#include "cProfiles.h"
#include "plugin_host.h"
#include "studio_home.h"
#include "test_plugins.h"
#include "testkit.h"
#include "xml/xml.h"

namespace studio_test {

// A repository connection a test sets up.
class FakeConnection : public VireoStudio::RepositoryConnection {
 public:
  bool IsConnected() const override { return connected; }
  std::string Url() const override { return "https://repository.example/bp"; }
  std::string UsrId() const override { return "clerk-user"; }
  std::string Password() const override { return kPassword; }

  static constexpr const char* kPassword = "s3cret-Pwd&<]]>";
  bool connected = false;
};

// The working activity of host.xml in the editor's context, the test catalogues installed in the
// settings, and the test plug-ins in the loader's folder. The test plug-in works in `pluginData`,
// where its script goes and where it writes what it got.
class PluginHostHome : public StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/plugin_host/host.xml")));
    const xml::Node root = dom.documentElement();
    activity->SetActivityXML(root.selectSingleNode("Activity"));
    attributes->SetAttributesXML(root.selectSingleNode("Attributes"));
    profiles->SetProfilesXML(root.selectSingleNode("Profiles"));
    context = {activity, root.selectSingleNode("Languages"), attributes, profiles, kCaption, "Activity"};
    InstallCatalogues();
  }

  // The catalogues of catalogues.xml, with the plug-in's data folder put in, become the ones the
  // settings name.
  void InstallCatalogues() {
    std::string text = testkit::ReadAll(testkit::Fixture("studio/plugin_host/catalogues.xml"));
    for (size_t at; (at = text.find("@PLUGIN_DATA@")) != std::string::npos;)
      text.replace(at, 13, pluginData.path());
    ASSERT_TRUE(catalogues.loadXML(text));
    for (const char* name : {"DispatcherCatalog", "ExtendedPropertyCatalog"}) {
      xml::Document file;
      file.setDocumentElement(file.importNode(catalogues.documentElement().selectSingleNode(name), true));
      file.save(home.file(std::string(name) + ".xml"));
    }
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/Dispatchers/Path").setText(home.file("DispatcherCatalog.xml"));
    settings.selectSingleNode("/Settings/ExtendedProperties/Path")
        .setText(home.file("ExtendedPropertyCatalog.xml"));
    settings.save(home.file("BPSettings.xml"));
  }

  // A catalogue entry of catalogues.xml by its type.
  xml::Node CatalogueEntry(const std::string& type) const {
    for (const xml::Node& entry : catalogues.documentElement().selectNodes("*/*"))
      if (entry.selectSingleNode("Type").text() == type) return entry;
    return {};
  }

  void Script(const std::string& xml) const {
    testkit::WriteAll(pluginData.file(testplugins::kScriptFile), xml);
  }
  std::vector<std::string> Calls() const { return testplugins::RecordedCalls(pluginData.path()); }
  bool PluginCreated() const { return std::filesystem::exists(pluginData.file(testplugins::kCallsFile)); }
  // The document that reached the plug-in's SetData.
  xml::Node Sent() {
    EXPECT_TRUE(sent.load(pluginData.file(testplugins::kReceivedFile)));
    return sent.documentElement();
  }
  std::string ActivityXml() const { return activity->GetXMLNode().xml(); }

  static constexpr const char* kCaption = "Activity editor";

  testplugins::ScopedPluginFolder plugins;
  testkit::TempDir pluginData;
  xml::Document dom;
  xml::Document catalogues;
  xml::Document sent;
  std::shared_ptr<cActivity> activity = std::make_shared<cActivity>();
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
  VireoStudio::ActivityHostContext context;
};

// The texts of the children of `list` named `item`, each checked to be one CDATA section.
inline std::vector<std::string> CDataItems(const xml::Node& list, const std::string& item) {
  std::vector<std::string> texts;
  for (const xml::Node& entry : list.selectNodes(item)) {
    EXPECT_EQ(entry.childNodes().size(), 1u) << entry.xml();
    EXPECT_EQ(entry.firstChild().nodeType(), xml::NodeType::CData) << entry.xml();
    texts.push_back(entry.text());
  }
  return texts;
}

}  // namespace studio_test
