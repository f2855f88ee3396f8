/*
 * Builds the raised caption label, wait pointer and moving progress bar that repository dialogs
 * share. The pointer and the bar are switched separately, so a caller turns both on before a
 * server call and both off after it.
 */
#include "repository_dialog_parts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

QLabel* LabelPanel(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* label = dialogs::MakeControl<QLabel>(pName, pParent, pGeometry);
  label->setText(pCaption);
  label->setAutoFillBackground(true);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setIndent(4);
  return label;
}

// Takes back an override still in force, so destruction while busy leaves no wait pointer on the
// application's cursor stack.
BusyPointer::~BusyPointer() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void BusyPointer::Set(bool pBusy, std::initializer_list<QWidget*> pControls) {
  // Override cursors stack, so only a change of state pushes or pops one; a repeated Set(true)
  // still needs one Set(false).
  if (pBusy != busy_) {
    busy_ = pBusy;
    if (busy_)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  for (QWidget* control : pControls) {
    if (pBusy)
      control->setCursor(Qt::WaitCursor);
    else
      control->unsetCursor();
  }
}

ServerProgress::ServerProgress(QWidget& pParent, const QRect& pGeometry) {
  PanelProgress = dialogs::MakeControl<QProgressBar>("PanelProgress", pParent, pGeometry);
  PanelProgress->setRange(0, 100);
  PanelProgress->setValue(0);
  PanelProgress->setAutoFillBackground(true);
  PanelProgress->hide();
  tmrSyncro = new QTimer(&pParent);
  tmrSyncro->setObjectName("tmrSyncro");
  tmrSyncro->setInterval(25);
  QProgressBar* bar = PanelProgress;
  // Shows activity, not measured progress: 100 ticks of 25 ms fill the bar in 2.5 seconds, then
  // 100 wraps to 1.
  QObject::connect(tmrSyncro, &QTimer::timeout, bar,
                   [bar] { bar->setValue(bar->value() >= 100 ? 1 : bar->value() + 1); });
}

void ServerProgress::Start() {
  PanelProgress->setValue(0);
  PanelProgress->show();
  // Paints at once, without waiting for the event loop.
  PanelProgress->repaint();
  tmrSyncro->start();
}

void ServerProgress::Stop() {
  tmrSyncro->stop();
  PanelProgress->hide();
  PanelProgress->setValue(0);
}

}  // namespace VireoStudio
