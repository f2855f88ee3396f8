/*
 * Shows the start-up picture in a frameless window at the centre of the primary screen; the
 * constructor does the placing and first painting itself, so no running event loop is needed.
 */
#include "frmSplash.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "Window.h"
#include "splash_picture.h"

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(NewSplashPicture(this));
  resize(480, 280);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  Form_Load();
}

frmSplash::~frmSplash() { Form_Unload(); }

void frmSplash::Form_Load() {
  // A splash that cannot place itself above the others still shows.
  try {
    Window().SetTopPosition(Window::HandleOf(*this), AlwaysOnTopTrue);
  } catch (...) {
  }
  show();
  repaint();
  // Lets the pending show and paint events through now, while clicks and keys stay queued.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::Form_Unload() { setWindowState(Qt::WindowMinimized); }
