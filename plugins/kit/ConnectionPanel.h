#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kit {

// The connection details of a plug-in page that logs on to a server: the headed panel
// `panelConnect` with the address list `cmbURL` (editable, typed addresses not added), the user,
// the password (shown as dots) and the Connect button, laid out over `width` pixels.
struct ConnectionPanel {
  QFrame* panelConnect = nullptr;
  QLabel* lblDetails = nullptr;
  QLabel* lblUrl = nullptr;
  QComboBox* cmbURL = nullptr;
  QLabel* lblUser = nullptr;
  QLineEdit* txtUser = nullptr;
  QLabel* lblPassword = nullptr;
  QLineEdit* txtPassword = nullptr;
  QPushButton* cmdConnect = nullptr;
};

ConnectionPanel BuildConnectionPanel(QWidget& parent, int width);

}  // namespace kit
