#pragma once

#include <string>
#include <vector>

#include "description_editor.h"

namespace testkit {

// A description block's controls as a list box and a text box behave: selecting another item and
// every change of the text notify the editor, also when the editor makes the change itself, and
// a list that gets its first item selects it.
class FakeDescriptionControls : public model::DescriptionControls {
 public:
  void SetLanguages(const std::vector<std::string>& ids) override {
    items = ids;
    flags.assign(ids.size(), false);
    selected = -1;
    if (!items.empty()) SelectLanguage(0);
  }
  int SelectedLanguage() const override { return selected; }
  void SelectLanguage(int index) override {
    if (index == selected) return;
    selected = index;
    if (editor) editor->LanguageChanged();
  }
  void SetFlag(int index, bool shown) override { flags.at(index) = shown; }
  std::string Text() const override { return text; }
  void SetText(const std::string& value) override {
    text = value;
    if (editor) editor->TextChanged();
  }
  void SetEnabled(bool value) override { enabled = value; }

  std::vector<std::string> items;
  std::vector<bool> flags;
  int selected = -1;
  std::string text;
  bool enabled = true;
  model::DescriptionEditor* editor = nullptr;
};

}  // namespace testkit
