#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "VireoHerald.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram_mouse.h"
#include "fake_document_window.h"
#include "scripted_editors.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace studio_test {

// The templates folder a document's pattern paths must lie in, that of the settings in force: in
// a fresh config folder, its copy of the shipped templates.
inline std::string Templates() { return cCustomize().GetPathTemplates(); }

// A config folder with the shipped settings and English texts, documents whose windows are
// fakes, and a log of what the documents and the notifier report.
class DocumentHome : public StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    VireoStudio::General::ApplicationTitle = "Flowquill";
    notifier.DocDestroyEvent.Subscribe([this](const std::string& key) { log("DocDestroy " + key); });
    notifier.DocChangeCaptionEvent.Subscribe([this](const std::string& from, const std::string& to) {
      log("DocChangeCaption " + from + " > " + to);
    });
    notifier.ChangeStatusToolsNavigationNetEvent.Subscribe(
        [this](bool on) { log(std::string("Navigation ") + (on ? "on" : "off")); });
  }

  // A copy of the example document in the test's folder, after `change` has had its say. The
  // example names its pattern folders relative to the templates folder, so it opens as shipped.
  std::string Example(const std::string& name = "Claims.wfz",
                      const std::function<void(xml::Document&)>& change = {}) {
    xml::Document document;
    EXPECT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz")));
    if (change) change(document);
    const std::string path = folder.file(name);
    document.save(path);
    return path;
  }

  // A new document whose window, once made, is `window`.
  std::unique_ptr<cDocument> NewDocument(const std::string& key = "K|1") {
    auto document = std::make_unique<cDocument>(
        notifier,
        [this] {
          auto made = std::make_unique<FakeDocumentWindow>(clipboard);
          window = made.get();
          return made;
        },
        &languagesDialog, &editors);
    document->DocKey = key;
    document->ActualizarUndoEvent.Subscribe(
        [this](bool on) { log(std::string("Undo ") + (on ? "on" : "off")); });
    document->ActualizarRedoEvent.Subscribe(
        [this](bool on) { log(std::string("Redo ") + (on ? "on" : "off")); });
    return document;
  }

  // The document of the file, loaded and shown.
  std::unique_ptr<cDocument> Open(const std::string& path) {
    std::unique_ptr<cDocument> document = NewDocument();
    EXPECT_TRUE(document->DocLoad(1, path));
    if (window) document->DocShow();
    return document;
  }

  // A shape drawn as the user draws it, on the diagram of the document's window: the palette's
  // tool, then a left press at `at`; the key of the shape drawn.
  std::string DrawWith(cDocument& pDocument, const char* pTool, diagram::Point pAt) {
    pDocument.DiagramToolClick(pTool, true);
    Press(window->diagram, 1, pAt);
    return window->diagram.SelectedNode()->Key();
  }

  void log(const std::string& entry) { events.push_back(entry); }
  bool logged(const std::string& entry) const { return std::ranges::find(events, entry) != events.end(); }

  testkit::TempDir folder;
  VireoStudio::VireoHerald notifier;
  // The one clipboard of every document's diagram.
  std::shared_ptr<diagram::MemoryClipboard> clipboard = std::make_shared<diagram::MemoryClipboard>();
  FakeDocumentWindow* window = nullptr;
  std::vector<std::string> events;
  ScriptedLanguagesDialog languagesDialog;
  ScriptedPropertyEditors editors;
};

}  // namespace studio_test
