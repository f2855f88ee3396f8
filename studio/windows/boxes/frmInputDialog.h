#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "ui/ui_services.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The program's own modal input box: a borderless window with its own caption bar, a prompt,
// one line of text and OK and Cancel. OK is possible only while the text is not blank; what the
// text means is the caller's to check. Escape does nothing; every other way out but OK cancels.
// The box only hides itself.
class frmInputDialog : public QDialog {
  Q_OBJECT

 public:
  explicit frmInputDialog(QWidget* parent = nullptr);

  // True unless the box was left with OK.
  bool Cancelado() const { return cancelado_; }
  void SetCancelado(bool pCancelado) { cancelado_ = pCancelado; }
  // The text on entry; follows the field, so it holds the edited text on return.
  const std::string& Texto() const { return texto_; }
  void SetTexto(const std::string& pTexto) { texto_ = pTexto; }
  const std::string& Prompt() const { return prompt_; }
  void SetPrompt(const std::string& pPrompt) { prompt_ = pPrompt; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& pTitle) { title_ = pTitle; }
  // The characters the field accepts; empty for any.
  const std::string& AllowedChars() const { return allowedChars_; }
  void SetAllowedChars(const std::string& pAllowedChars) { allowedChars_ = pAllowedChars; }

  void ChangeSettings();
  void ChangeLanguage();

  void reject() override;
  // The first show puts the box centred over the window it belongs to.
  void setVisible(bool pVisible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void HabilitarOk();
  void txtTexto_Change(const QString& pText);
  // Sets `Cancelado`, runs the closing fade and hides the box.
  void Close(bool pCancelled);

  bool cancelado_ = true;
  std::string texto_;
  std::string prompt_;
  std::string title_;
  std::string allowedChars_;
  bool loaded_ = false;
  bool firstActivation_ = false;

  QLabel* panelLabel_ = nullptr;
  QLineEdit* txtTexto_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

namespace VireoStudio {

// Shows the program's input box for `pInput`, titled with its caption as it stands; the text as
// typed, blanks kept, or none when the box was not left with OK.
std::optional<std::string> ShowInputBox(const ui::TextInput& pInput);

}  // namespace VireoStudio
