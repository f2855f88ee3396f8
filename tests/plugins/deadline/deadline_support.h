#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialog_ui.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "modal_steps.h"
#include "plugin_window_setup.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

// What the due-date plug-in's window tests share: a home folder whose settings name a deployment
// key, a data folder with the shipped template and command document and the language texts of
// this file's own, boxes answered and recorded, and steps run on modal windows as they show.
namespace deadlinetest {

// The page's texts, each telling which it is.
constexpr const char* kTexts =
    "[frmTimeData]\n"
    "Caption=Due Page\n"
    "optUnitTime1=By Attribute\n"
    "MsgAttributeValueEmpty=no attribute\n"
    "MsgUnitTimeFixedEmpty=no unit\n"
    "MsgUnitTimeAttributeEmpty=no unit attribute\n";

// The exchange document of a new dispatcher (operation 0) or of an existing one with the
// attributes given.
inline std::string Exchange(int pOperation, const std::vector<std::string>& pAttributes,
                            const std::string& pLogErrorPath = "") {
  std::string attributes;
  for (const std::string& id : pAttributes) attributes += "<AtrId><![CDATA[" + id + "]]></AtrId>";
  return "<DataExchange><Definition><Operation>" + std::to_string(pOperation) +
         "</Operation><Result>5</Result><Description/><Language>English</Language><LogErrorPath>" +
         pLogErrorPath + "</LogErrorPath><Attributes>" + attributes +
         "</Attributes><ExtraProperties><ExecutionEngine/></ExtraProperties></Definition></DataExchange>";
}

// The control of that name in `pWindow`; a missing one fails the test.
template <class Control>
Control& Find(QWidget& pWindow, const char* pName) {
  auto* control = pWindow.findChild<Control*>(pName);
  EXPECT_NE(control, nullptr) << pName;
  return *control;
}

class DeadlineFixture : public testing::Test, protected plugintest::ModalSteps {
 protected:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    testkit::CopyTree(testkit::DataPath("plugins/VireoDeadline"), data.path());
    testkit::WriteAll(data.file("languages/English.lng"), kTexts);
    testkit::WriteAll(home.file("deployment.key"), "0123456789abcdef0123456789abcdef");
    std::filesystem::permissions(home.file("deployment.key"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    testkit::WriteAll(home.file("BPSettings.xml"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings><Paths><DeploymentKey>" +
                          home.file("deployment.key") + "</DeploymentKey></Paths></Settings>");
    state.strPathData = data.path();
    state.strLanguageId = "English";
    state.strLogErrorPath = home.file("deadline");
  }
  void TearDown() override {
    dialogs::SetModalWindowListener({});
    dialogs::SetUiServicesSource({});
  }

  // The texts of the boxes shown so far.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;
  ui::RecordingUiServices ui;
  kit::PluginState state;
};

}  // namespace deadlinetest
