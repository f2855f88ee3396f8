/*
 * Builds the connection form of a plug-in page at fixed positions, with only the panel, its
 * heading, the address list and the button following the given width. The returned struct holds
 * plain pointers and deletes nothing itself.
 */
#include "kit/ConnectionPanel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_controls.h"
#include "repository_busy.h"

namespace kit {

ConnectionPanel BuildConnectionPanel(QWidget& parent, int width) {
  using dialogs::MakeCaptioned;
  using dialogs::MakeControl;
  ConnectionPanel p;
  p.panelConnect = MakeControl<QFrame>("panelConnect", parent, QRect(0, 0, width, 114));
  p.panelConnect->setAutoFillBackground(true);
  p.panelConnect->setFrameShape(QFrame::StyledPanel);
  QFrame& panel = *p.panelConnect;
  p.lblDetails = VireoStudio::LabelPanel("lblDetails", "Connection Details", panel, QRect(0, 0, width, 20));
  p.lblUrl = MakeCaptioned<QLabel>("lblUrl", "URL", panel, QRect(8, 28, 80, 22));
  p.lblUser = MakeCaptioned<QLabel>("lblUser", "User", panel, QRect(8, 56, 80, 22));
  p.lblPassword = MakeCaptioned<QLabel>("lblPassword", "Password", panel, QRect(8, 84, 80, 22));
  // Leaves 8 pixels free at the right: at width 400 the list is 298 wide and runs from 94 to 392.
  p.cmbURL = MakeControl<QComboBox>("cmbURL", panel, QRect(94, 28, width - 102, 22));
  p.cmbURL->setEditable(true);
  p.cmbURL->setInsertPolicy(QComboBox::NoInsert);
  p.txtUser = MakeControl<QLineEdit>("txtUser", panel, QRect(94, 56, 200, 22));
  p.txtPassword = MakeControl<QLineEdit>("txtPassword", panel, QRect(94, 84, 200, 22));
  p.txtPassword->setEchoMode(QLineEdit::Password);
  // Ends level with the address list. The password box ends at 294, so the width must be at least
  // 382 to keep the button clear of it.
  p.cmdConnect = MakeCaptioned<QPushButton>("cmdConnect", "Connect", panel, QRect(width - 88, 82, 80, 25));
  return p;
}

}  // namespace kit
