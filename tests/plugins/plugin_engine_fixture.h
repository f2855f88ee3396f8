#pragma once

// What the tests of a plug-in's engine in this process share: a home folder of their own, boxes
// answered and recorded through the seam, a notifier that records the buttons it hears, and the
// engine's road up to ShowForm over a plug-in's shipped data, or through GetData.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "dialog_ui.h"
#include "kit/PluginEngine.h"
#include "plugin_window_setup.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "xml/xml.h"

namespace plugintest {

// A notifier that records the buttons it hears.
class RecordingNotifier : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t DSPButton) override { clicks.push_back(DSPButton); }
  std::vector<int32_t> clicks;
};

// The host's road through `pEngine` over the data folder `pPathData`: LoadForm, SetData with
// `pData`, ShowForm; the document GetData gives back. Every window must be closed by then.
inline xml::Document ShowFormRoad(kit::PluginEngine& pEngine, std::shared_ptr<DispatcherNotifier> pNotifier,
                                  const std::string& pPathData, const std::string& pData) {
  pEngine.SetPathData(pPathData);
  EXPECT_TRUE(pEngine.LoadForm(std::move(pNotifier), {}, nullptr));
  pEngine.SetData(pData);
  pEngine.ShowForm();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "every window closed";
  xml::Document document;
  EXPECT_TRUE(document.loadXML(pEngine.GetData()));
  return document;
}

class PluginEngineFixture : public testing::Test {
 protected:
  void SetUp() override { SetUpPluginWindows(ui); }
  void TearDown() override {
    dialogs::SetModalWindowListener({});
    dialogs::SetUiServicesSource({});
  }
  // The engine's road up to ShowForm, over the shipped data folder of `plugin`.
  void Prepare(kit::PluginEngine& engine, const std::string& plugin, const std::string& data) {
    engine.SetPathData(testkit::DataPath("plugins/" + plugin));
    ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
    engine.SetData(data);
  }
  // Runs `act` on each modal window that opens, and records every window.
  void OnShown(std::function<void(QWidget&)> act) {
    dialogs::SetModalWindowListener([this, act](QWidget& shown) {
      opened.push_back(shown.objectName().toStdString());
      act(shown);
    });
  }

  // The text at `path` below the answer's root.
  static std::string At(const xml::Document& answer, const std::string& path) {
    return answer.selectSingleNode("DataExchange/" + path).text();
  }
  // The answer GetData gave, parsed; text that is no XML fails the test.
  static xml::Document Parsed(const std::string& text) {
    xml::Document document;
    EXPECT_TRUE(document.loadXML(text)) << text;
    return document;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
  std::vector<std::string> opened;
};

}  // namespace plugintest
