#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog_ui.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/ScriptEditor.h"
#include "plugin_window_setup.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

// What the plug-ins' script-editor tests share: a home folder of their own, boxes answered and
// recorded through the seam, the plug-in state the editor works on, the editor under test and
// the ButtonClick values it raised.
class ScriptEditorFixture : public testing::Test {
 protected:
  void SetUp() override { plugintest::SetUpPluginWindows(ui); }
  void TearDown() override {
    dialogs::SetUiServicesSource({});
    dialogs::FrameDialog::SetCloseSpeed(250);
  }

  kit::ScriptEditor& Editor() { return dynamic_cast<kit::ScriptEditor&>(*window); }

  std::string Stored(const char* path) const { return state.oFreeDefinition.selectSingleNode(path).text(); }
  std::string Exchanged() const { return state.oDataParser.GetDataExchangeXML().xml(); }

  // The editor's control of that name; a missing one fails the test.
  template <class Control>
  Control& Find(const char* name) {
    auto* control = Editor().findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  xml::Document definition;
  kit::PluginState state;
  std::unique_ptr<kit::EditorWindow> window;
  std::vector<int32_t> clicks;
};
