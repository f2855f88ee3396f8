#pragma once

#include "languages_dialog.h"

class QWidget;

namespace VireoStudio {

// The documentation-languages dialog of the program: each Edit shows a new frmLanguageDoc
// modally over a deep copy of the languages, centred on `owner` when one is given.
class QtLanguagesDialog : public LanguagesDialog {
 public:
  explicit QtLanguagesDialog(QWidget* owner = nullptr) : owner_(owner) {}

  std::optional<xml::Node> Edit(const xml::Node& pLanguages) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
