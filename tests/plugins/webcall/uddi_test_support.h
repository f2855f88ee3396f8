#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UDDISettings.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "kit/XmlFncs.h"
#include "plugin_window_setup.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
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

// The set-up of the UDDI window tests: the application, a config folder of their own, no closing
// fade, boxes answered by a recording seam, and the plug-in state pointing at the data folder.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    state.strPathData = folders.data.path();
    state.strLogErrorPath = folders.home.file("errors");
  }
  void TearDown() override {
    dialogs::SetUiServicesSource({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  Folders folders;
  ui::RecordingUiServices ui;
  kit::PluginState state;
};

}  // namespace uddi_test
