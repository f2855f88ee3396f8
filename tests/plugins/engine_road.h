#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "kit/PluginEngine.h"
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

}  // namespace plugintest
