#pragma once

#include <QIcon>
#include <string>
#include <vector>

#include "description_editor.h"

class QComboBox;
class QTextEdit;
class QWidget;

namespace VireoStudio {

// The controls of a dialog's description block as its editor drives them: the language combo
// (the flag picture on the flagged items), the plain-text box and the button that makes the
// shown language the default, enabled and disabled together.
class ComboDescriptionControls : public model::DescriptionControls {
 public:
  ComboDescriptionControls(QComboBox& pLanguages, QTextEdit& pText, QWidget& pSetAsDefault, QIcon pFlag);

  void SetLanguages(const std::vector<std::string>& ids) override;
  int SelectedLanguage() const override;
  void SelectLanguage(int index) override;
  void SetFlag(int index, bool shown) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;

 private:
  QComboBox& languages_;
  QTextEdit& text_;
  QWidget& setAsDefault_;
  QIcon flag_;
};

}  // namespace VireoStudio
