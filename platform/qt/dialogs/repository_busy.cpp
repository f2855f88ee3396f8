/*
 * Switches repository windows in and out of their waiting states and drives the progress bar shown
 * meanwhile. BusyWindow blocks the whole window, while WaitingWindow and InformOver disable chosen
 * controls and remember each one's own state to put it back.
 */
#include "repository_busy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"

namespace VireoStudio {

namespace {

void StepProgress(QProgressBar& pBar) {
  const int next = pBar.value() + 1;
  // A bar at 99 goes to 100, and the next step, 101, wraps to 1.
  pBar.setValue(next > 100 ? 1 : next);
  pBar.repaint();
}

}  // namespace

QLabel* LabelPanel(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* label = dialogs::MakeControl<QLabel>(pName, pParent, pGeometry);
  label->setText(pCaption);
  label->setAutoFillBackground(true);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setIndent(4);
  return label;
}

void BusyWindow::Set(QWidget& pWindow, bool pEnabled, std::initializer_list<QWidget*> pControls) {
  pWindow.setEnabled(pEnabled);
  screen_.Show(!pEnabled);
  for (QWidget* control : pControls) {
    // The controls follow what the screen pointer reports after the change, not pEnabled itself.
    if (screen_.Shown())
      control->setCursor(Qt::WaitCursor);
    else
      control->unsetCursor();
  }
}

void WaitingWindow::Set(QWidget& pWindow, bool pWaiting, const std::vector<QWidget*>& pWorking,
                        QWidget* pLeave) {
  // Entering twice would record the already disabled controls as disabled and leave them so at the
  // end.
  if (pWaiting == waiting_) return;
  waiting_ = pWaiting;
  if (pWaiting) {
    for (QWidget* control : pWorking) {
      // Reads the control's own setting; isEnabled() would also be false when just a parent is
      // disabled.
      disabled_.emplace_back(control, !control->testAttribute(Qt::WA_ForceDisabled));
      control->setEnabled(false);
    }
    pWindow.setCursor(Qt::WaitCursor);
    if (pLeave) {
      // Done after the loop, so this control stays usable even if it is listed in pWorking too.
      pLeave->setEnabled(true);
      pLeave->setCursor(Qt::ArrowCursor);
    }
    return;
  }
  for (const auto& [control, enabled] : disabled_)
    if (control) control->setEnabled(enabled);
  disabled_.clear();
  pWindow.unsetCursor();
  if (pLeave) pLeave->unsetCursor();
}

void InformOver(QWidget& pWindow, const std::string& pCaption, const std::string& pText, ui::Icon pIcon) {
  ui::UiServices* services = dialogs::CurrentUiServices();
  if (!services) return;
  // Guarded pointers, as a button may be destroyed before its state is given back.
  std::vector<std::pair<QPointer<QAbstractButton>, bool>> buttons;
  for (QAbstractButton* button : pWindow.findChildren<QAbstractButton*>()) {
    buttons.emplace_back(button, !button->testAttribute(Qt::WA_ForceDisabled));
    button->setEnabled(false);
  }
  services->Inform(pCaption, pText, pIcon);
  for (const auto& [button, enabled] : buttons)
    if (button) button->setEnabled(enabled);
}

void ShowProgress(QProgressBar& pBar, QTimer& pTimer) {
  pBar.setValue(0);
  pBar.show();
  pBar.repaint();
  pTimer.start();
}

void HideProgress(QProgressBar& pBar, QTimer& pTimer) {
  // Stopped first, so that no further step moves the bar off 0 once it is hidden.
  pTimer.stop();
  pBar.hide();
  pBar.setValue(0);
}

QProgressBar* MakeProgressBar(QWidget& pParent, const QRect& pGeometry) {
  auto* bar = dialogs::MakeControl<QProgressBar>("PanelProgress", pParent, pGeometry);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setAutoFillBackground(true);
  bar->hide();
  return bar;
}

QTimer* MakeProgressTimer(QWidget& pOwner, QProgressBar& pBar) {
  auto* timer = new QTimer(&pOwner);
  timer->setObjectName("tmrSyncro");
  timer->setInterval(25);
  // With the bar as context object the connection ends when the bar is destroyed, so the captured
  // reference is not used after that.
  QObject::connect(timer, &QTimer::timeout, &pBar, [&pBar] { StepProgress(pBar); });
  return timer;
}

}  // namespace VireoStudio
