// A process document loaded, shown and saved reopens, shows and saves to the same bytes. The
// document's window is the display-free one of the tests.

#include <cstdlib>
#include <memory>
#include <string>

#include "General.h"
#include "VireoHerald.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "fake_document_window.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"
#include "log/ErrorLogger.h"
#include "program_home.h"
#include "ui/recording_ui_services.h"

namespace {

// Errors the document reports are answered and dropped: the harness looks at the files.
class SilentLogger : public ErrorLogger {
 public:
  void LogError(int32_t, const std::string&, const std::string&, const std::string&, com::ComError&, int32_t,
                const std::string&, double, int64_t, const std::string&, int32_t) override {}
};

// A config folder of the shipped settings with the English texts, and the program's services,
// set up once for the whole run.
struct Home {
  Home() { fuzz::PrepareProgram(folder.path(), ui, logger); }
  fs::TempFolder folder{"flowquill-fuzz"};
  ui::RecordingUiServices ui;
  SilentLogger logger;
};

Home& TheHome() {
  static Home home;
  return home;
}

// Opens the file as the program does: loaded and, once its window is made, shown. Null when it
// is refused, by a false or by an error as the program reports it.
std::unique_ptr<cDocument> Open(VireoStudio::VireoHerald& notifier, const std::string& path) {
  bool made = false;
  auto document = std::make_unique<cDocument>(notifier, [&made] {
    made = true;
    return std::make_unique<studio_test::FakeDocumentWindow>();
  });
  document->DocKey = "K|1";
  try {
    if (!document->DocLoad(1, path)) return nullptr;
    if (made) document->DocShow();
  } catch (const com::ComError&) {
    return nullptr;
  }
  return document;
}

// Saves the document to its file; false when it is not saved, by a false or by an error.
bool Save(cDocument& document) {
  try {
    return document.DocSave();
  } catch (const com::ComError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Home& home = TheHome();
  home.ui = ui::RecordingUiServices();
  const std::string path = home.folder.file("Fuzz.wfz");
  fuzz::ReplaceAll(path, fuzz::Text(data, size));

  VireoStudio::VireoHerald notifier;
  std::unique_ptr<cDocument> first = Open(notifier, path);
  if (!first || !Save(*first)) return 0;
  const std::string saved = fuzz::ReadAll(path);
  fuzz::Require(first->GetDocumentAsXML() == saved, "a saved file is not the document's text");
  first.reset();

  std::unique_ptr<cDocument> second = Open(notifier, path);
  fuzz::Require(second != nullptr, "a saved document does not reopen");
  fuzz::Require(Save(*second), "a reopened document does not save");
  fuzz::Require(fuzz::ReadAll(path) == saved, "a reopened document saves different bytes");
  return 0;
}
