#pragma once

#include <QPixmap>
#include <string>

#include "frame_dialog.h"

class QLabel;
class QPushButton;

// The picture of a shape: chosen from a file, or cleared. The caller sets HasPicture and, with
// it, Picture, shows the dialog and, unless Cancelado, takes Picture (null after Clear).
class frmSelectPicture : public dialogs::FrameDialog {
 public:
  // Load runs when the dialog is first shown, so that the caller's picture is in place by then.
  explicit frmSelectPicture(QWidget* pParent = nullptr);

  QPixmap Picture;
  bool HasPicture = false;

  QLabel* imgPicture;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;
  QPushButton* cmdClear;
  QPushButton* cmdBrowse;

  // The text told when the chosen file is no picture.
  std::string msgCannotLoadPicture = "The file cannot be shown as a picture.";

 protected:
  void showEvent(QShowEvent* event) override;
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void cmdBrowse_Click();
  void cmdClear_Click();
  void Show(const QPixmap& pPicture);

  bool loaded_ = false;
};
