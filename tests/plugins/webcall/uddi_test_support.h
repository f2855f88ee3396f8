#pragma once

#include <filesystem>
#include <string>

#include "UDDISettings.h"
#include "kit/XmlFncs.h"
#include "testkit.h"
#include "xml/xml.h"

// What the UDDI tests share: a config folder and a plug-in data folder of their own, the user's
// settings file read back, and the shipped data copied in.
namespace uddi_test {

struct Folders {
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;

  std::string UserFile() const { return home.file(VireoWebCall::UDDISettings::kFileName); }
  std::string DataFile() const { return data.file(VireoWebCall::UDDISettings::kFileName); }
  // Puts `pText` in the user's copy.
  void WriteUser(const std::string& pText) const { testkit::WriteAll(UserFile(), pText); }
  void CopyFixtureToUser(const std::string& pName = "UddiSettings.xml") const {
    WriteUser(testkit::ReadAll(testkit::Fixture("webcall/uddi/" + pName)));
  }
  // The root of the user's copy as it is on disk now.
  xml::Node UserRoot() const {
    static xml::Document document;
    EXPECT_TRUE(document.load(UserFile())) << UserFile();
    return document.documentElement();
  }
  // "Address=Default" for each listed server, in file order.
  std::string Servers() const {
    std::string listed;
    for (const xml::Node& server : UserRoot().selectNodes("Servers/Server"))
      listed += kit::XmlFncs::xmlNodeValueGet(server, "Address") + "=" +
                kit::XmlFncs::xmlNodeValueGet(server, "Default") + ";";
    return listed;
  }
};

}  // namespace uddi_test
