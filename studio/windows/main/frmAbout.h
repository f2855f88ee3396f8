#pragma once

#include <QLabel>
#include <functional>
#include <string>

#include "frame_dialog.h"

class QGroupBox;
class QPushButton;

// A label that stands for a link: the pointer over it underlines it, a click opens it.
class LinkLabel : public QLabel {
 public:
  LinkLabel(const char* pName, QWidget* pParent);

  // What the click opens, from the label's caption.
  std::function<QString(const QString&)> target;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetUnderline(bool pUnderline);
};

// The about box: the product picture, the program's name, its version (the one recorded at
// installation, else the build's) with its service pack, the build's copyright, the user and
// the company recorded at installation, and the maker's web and mail addresses, which open in
// the desktop's browser and mail program. Its Close button, Escape and the window's close
// close it.
class frmAbout : public dialogs::FrameDialog {
 public:
  explicit frmAbout(QWidget* pParent = nullptr);

  // The installation key under HKEY_LOCAL_MACHINE that holds "Company", "User", "Version" and
  // "ServicePack".
  static const char* InstallationKey();
  // The program's name, version and copyright as the build gives them.
  static QString ProgramName();
  static QString BuildVersion();
  static QString Copyright();

  QWidget* panelSplash;
  QGroupBox* fraData;
  QLabel* lblProduct;
  QLabel* lblVersion;
  QLabel* lblCopyright;
  QLabel* lblUser;
  QLabel* lblCompany;
  LinkLabel* lblUrl;
  LinkLabel* lblMail;
  QPushButton* cmdClose;

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
};
