#pragma once

#include <functional>
#include <string>
#include <vector>

#include "description_editor.h"

class QTextEdit;

namespace VireoWidgets {

class DocumentationToolbar;

// The controls of a formatted documentation as its description editor drives them: the
// toolbar's languages box lists the languages and the rich-text box holds the shown text as RTF
// (a text that is no RTF shows as plain text). The box shows no flag: the default is moved by
// "Set Default for Display" alone.
class ToolbarDescriptionControls : public model::DescriptionControls {
 public:
  // The name a language id is shown by.
  using Names = std::function<std::string(const std::string&)>;
  // `pTextSet` runs after every text the editor puts in the box. The box shows each language by
  // its name from `pNames`; without them by its id.
  ToolbarDescriptionControls(DocumentationToolbar& pToolbar, QTextEdit& pBox,
                             std::function<void()> pTextSet = {}, Names pNames = {});

  void SetLanguages(const std::vector<std::string>& ids) override;
  // Shows the languages listed by their names again (the names' language changed).
  void ShowNames();
  int SelectedLanguage() const override;
  void SelectLanguage(int index) override;
  void SetFlag(int, bool) override {}
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;

 private:
  DocumentationToolbar& toolbar_;
  QTextEdit& box_;
  std::function<void()> textSet_;
  Names names_;
};

}  // namespace VireoWidgets
