#pragma once

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "activity_editor_state.h"
#include "dialog_look.h"
#include "frame_errors.h"

class QComboBox;

namespace VireoStudio {

class NameTable;

// One page of the activity editor. Each page builds and names its own controls, fills them from
// the editor's shared state while the editor loads, checks them and writes them into the working
// activity on OK. The editor calls, on every page in tab order:
//   TextItems and ColourItems when it applies the language and the skin,
//   Fill while the shared state's `bLoading` is set, then Shown once loading is over, then
//   KeepLoaded, where a page remembers what it shows as loaded, so that Store writes only the
//   values the user changed and every other stays as stored,
//   ValidateData on OK (a page that refuses has told the user and the editor shows it), then,
//   when every page passed, Store.
// Nothing a page does reaches the process: the editor hands the working activity back at the end.
class ActivityPage : public QWidget {
 public:
  // The client size shared by every page of the editor's tab control.
  static constexpr int kWidth = 560;
  static constexpr int kHeight = 330;

  ActivityPage(ActivityEditorState& pState, const char* pName, QWidget* pParent = nullptr);

  virtual std::vector<dialogs::TextItem> TextItems() { return {}; }
  virtual std::vector<dialogs::ColourItem> ColourItems() { return {}; }
  virtual void Fill() {}
  virtual void Shown() {}
  virtual void KeepLoaded() {}
  virtual bool ValidateData() { return true; }
  virtual void Store() {}

 protected:
  // One step of the load: an error is reported with the editor's load location and loading goes
  // on with the next step.
  template <class Body>
  void LoadStep(Body&& body) {
    dialogs::Reporting(" frmEditActivity.Form_Load() ", windowTitle().toStdString(), false,
                       std::forward<Body>(body));
  }
  // A handler of a user edit: does nothing while the editor fills its controls; its error is
  // reported with the handler's location and shown.
  template <class Body>
  void Handle(const char* pRoutine, Body&& body) {
    if (state_.bLoading) return;
    dialogs::Reporting(dialogs::Location("frmEditActivity", pRoutine), window()->windowTitle().toStdString(),
                       true, std::forward<Body>(body));
  }

  ActivityEditorState& state_;
};

// Fills a language list with the document's languages in document order, each shown by its name
// and keeping its code (trimmed when `pTrimmed`), and selects the document's default language,
// else the first entry.
void FillLanguageCombo(QComboBox& pCombo, const xml::Node& pDocLanguages, bool pTrimmed);
// The code of the language the list shows, "" when it shows none.
std::string ShownLanguage(const QComboBox& pCombo);
// Fills a unit list with the names of `pNames` from its first code to `pLast`, each with its code
// as item data.
void FillUnitList(QComboBox& pCombo, const NameTable& pNames, int pLast);

}  // namespace VireoStudio
