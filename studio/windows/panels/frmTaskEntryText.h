#pragma once

#include <cstdint>
#include <string>

#include "qt/popups/entry_popup.h"

class QPlainTextEdit;
class QPushButton;

// The pop-up that the task panel puts under a subject, a user or a comment: a text box over a
// Close button. The caller sets `TaskText` and `TaskTextMaxLength` (0: no limit) before showing
// it and reads `TaskText` when `Cancelado` is false. Close accepts, Escape cancels; Enter is
// text. `TaskText` follows the box on every change, cut to the limit.
class frmTaskEntryText : public popups::EntryPopup {
 public:
  explicit frmTaskEntryText(QWidget* parent = nullptr);

  std::string TaskText;
  int32_t TaskTextMaxLength = 0;

  void ChangeLanguage();
  void ChangeSettings();

 protected:
  void EnterPressed() override {}
  void Activated() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TextChanged();

  QPlainTextEdit* rtfText_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};
