#pragma once

#include <QSize>
#include <exception>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "dialog_settings.h"
#include "frame_dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class UiServices;
}

namespace styler {

class WizardWindow;

// The frame the style wizard's name and file dialogs share: a skinned panel above the OK and
// Cancel buttons, the texts of the dialog's section in the wizard's own language files, the
// notice of an empty input and the error box of their handlers. A dialog adds its labels and
// text boxes to `Panel()`, its check and its call of the wizard's operation. The wizard window
// does the work and shows its own messages; the dialog hands over the text as typed.
class NameDialog : public dialogs::FrameDialog {
 public:
  // What one dialog of the family is: its window name and design caption, its client size,
  // its panel's name, its empty-input message key, and its controls beyond the buttons whose
  // caption comes from the texts, that take the font colour and that take the tab colour.
  struct Family {
    const char* name;
    const char* caption;
    QSize size;
    const char* panel;
    const char* emptyKey;
    std::vector<std::string> captioned;
    std::vector<std::string> fontColoured;
    std::vector<std::string> tabColoured;
  };

  // "NEW", "EDIT", "DUPLICATE" or "ASIGN": what OK does.
  const std::string ModeForm;

  QFrame* Panel() const { return panel_; }
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  // The texts "MsgTitle" and the empty-input message; empty without a language file.
  const std::string& MsgTitle() const { return msgTitle_; }
  const std::string& MsgEmpty() const { return msgEmpty_; }

 protected:
  NameDialog(Family pFamily, WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm,
             QWidget* pParent);

  WizardWindow& Wizard() const { return wizard_; }
  ui::UiServices* Ui() const { return ui_; }

  // A label with its design caption, and a text box, on the panel.
  QLabel* AddLabel(const char* pName, const char* pCaption, const QRect& pGeometry);
  QLineEdit* AddText(const char* pName, const QRect& pGeometry);

  // False, after the empty-input notice and with the focus on `pText`, when it holds nothing.
  bool Filled(QLineEdit& pText) const;
  // The text of `pText` exactly as typed.
  static std::string Typed(const QLineEdit& pText);

  // Runs a handler's body: an error leaving it is shown in the critical box titled with the
  // caption ("Error.", "Desc: ", "Source: ") and passed on to the log with the handler's
  // location, never further. False when the body failed.
  template <class Body>
  bool Handling(const char* pRoutine, Body&& pBody) noexcept {
    try {
      pBody();
      return true;
    } catch (const com::ComError& e) {
      ShowError(e, pRoutine);
    } catch (const std::exception& e) {
      ShowError(com::ToComError(e), pRoutine);
    }
    return false;
  }

  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void ShowError(const com::ComError& pError, const char* pRoutine) noexcept;

  Family family_;
  WizardWindow& wizard_;
  ui::UiServices* ui_;
  QFrame* panel_ = nullptr;
  std::string msgTitle_;
  std::string msgEmpty_;
};

}  // namespace styler
