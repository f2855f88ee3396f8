#pragma once

// A process document for the benchmarks, its window the display-free one of the tests.

#include <memory>

#include "VireoHerald.h"
#include "cDocument.h"
#include "fake_document_window.h"

namespace bench {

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
