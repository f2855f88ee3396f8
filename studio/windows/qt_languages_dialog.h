#pragma once

#include "languages_dialog.h"
#include "text_prompt.h"

class QWidget;

namespace VireoStudio {

// The documentation-languages dialog of the program: each Edit shows a new frmLanguageDoc
// modally over a deep copy of the languages, centred on `owner` when one is given.
class QtLanguagesDialog : public LanguagesDialog {
 public:
  explicit QtLanguagesDialog(QWidget* owner = nullptr, TextPrompt prompt = AskText);

  std::optional<xml::Node> Edit(const xml::Node& pLanguages) override;

 private:
  QWidget* owner_;
  TextPrompt prompt_;
};

}  // namespace VireoStudio
