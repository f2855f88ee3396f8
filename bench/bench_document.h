#pragma once

// A process document for the benchmarks, its window the display-free one of the tests.

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "General.h"
#include "VireoHerald.h"
#include "cDocument.h"
#include "config_folder.h"
#include "fake_document_window.h"
#include "fs/temp_folder.h"
#include "ui/recording_ui_services.h"

namespace bench {

// A scratch config folder filled as on a first start, and every message box of the program
// recorded instead of shown, for a benchmark that works documents.
struct DocumentsHome {
  explicit DocumentsHome(const char* pName) : folder(pName) {
    ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);
    prefs::PrepareConfigFolder();
    VireoStudio::General::SetServices({nullptr, &ui, nullptr});
  }
  // Raises when a handler reported an error.
  void noErrors() const {
    if (!ui.messages.empty()) throw std::runtime_error("a handler reported: " + ui.messages.front().text);
  }

  fs::TempFolder folder;
  ui::RecordingUiServices ui;
};

struct BenchDocument {
  BenchDocument() { document.DocKey = "K|1"; }
  BenchDocument(const BenchDocument&) = delete;
  BenchDocument& operator=(const BenchDocument&) = delete;

  VireoStudio::VireoHerald notifier;
  // Set once the document made its window (DocLoad).
  studio_test::FakeDocumentWindow* window = nullptr;
  cDocument document{notifier, [this] {
                       auto made = std::make_unique<studio_test::FakeDocumentWindow>();
                       window = made.get();
                       return made;
                     }};
};

}  // namespace bench
