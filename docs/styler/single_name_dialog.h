#pragma once

#include <string>
#include <vector>

#include "name_dialog.h"

namespace styler {

// A name dialog of one label and one text box: in mode "EDIT" it opens on the text of the
// tree's selected node, OK hands the text as typed to the wizard's operation of the mode (a
// mode without one calls nothing), and Cancel has the wizard refresh its list for the selected
// node before the dialog closes.
class SingleNameDialog : public NameDialog {
 public:
  // An operation of the wizard that takes the typed name, and the mode that calls it.
  using NameOperation = void (WizardWindow::*)(const std::string&);
  struct ModeOperation {
    const char* mode;
    NameOperation operation;
  };
  // The label's name and design caption, the text box's name and the operations by mode.
  struct Name {
    const char* label;
    const char* caption;
    const char* text;
    std::vector<ModeOperation> operations;
  };

  // The Cancel: the refresh runs first; the dialog closes also when it failed (its error was
  // shown).
  void reject() override;

 protected:
  SingleNameDialog(Family pFamily, Name pName, WizardWindow& pWizard, ui::UiServices* pUi,
                   std::string pModeForm, QWidget* pParent);

  QLabel* Label() const { return label_; }
  QLineEdit* Text() const { return text_; }

  void LoadData() override;
  bool CheckAndWrite() override;

 private:
  std::vector<ModeOperation> operations_;
  QLabel* label_ = nullptr;
  QLineEdit* text_ = nullptr;
};

}  // namespace styler
