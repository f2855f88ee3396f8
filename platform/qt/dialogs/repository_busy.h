#pragma once

#include <QPointer>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "busy_pointer.h"
#include "ui/ui_services.h"

class QLabel;
class QProgressBar;
class QRect;
class QTimer;
class QWidget;

namespace VireoStudio {

// A raised label panel of a repository dialog, named `pName`, showing `pCaption`.
QLabel* LabelPanel(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry);

// The busy state of a repository dialog while it waits for the server: the window disabled and
// the hourglass on the screen and on the dialog's main controls. The screen's hourglass is set
// once however often the state is entered, and taken away when the state ends or the holder
// goes.
class BusyWindow {
 public:
  // `pEnabled` false enters the busy state, true ends it.
  void Set(QWidget& pWindow, bool pEnabled, std::initializer_list<QWidget*> pControls);

 private:
  BusyPointer screen_;
};

// The busy state of a repository window that waits for the server and can still be left: its
// working controls disabled, the wait pointer over the window, and the control that leaves it
// (Cancel or Close; none when the window is left another way) enabled with the ordinary pointer.
// The screen's pointer stays as it is, so that the user can reach that control. Ending the state
// gives each working control back the enabled state it had.
class WaitingWindow {
 public:
  // `pWaiting` true enters the state, false ends it; entering it twice changes nothing.
  void Set(QWidget& pWindow, bool pWaiting, const std::vector<QWidget*>& pWorking, QWidget* pLeave);
  bool Waiting() const { return waiting_; }

 private:
  bool waiting_ = false;
  std::vector<std::pair<QPointer<QWidget>, bool>> disabled_;
};

// Tells the user `pText` in a box captioned `pCaption` over `pWindow`: while the box is open
// every button of the window is off (greyed), and each gets back the enabled state it had.
void InformOver(QWidget& pWindow, const std::string& pCaption, const std::string& pText, ui::Icon pIcon);

// The progress bar of a repository dialog, moved by its 25-millisecond timer while the server is
// asked: shown from 0 with the timer running, and hidden at 0 with the timer stopped.
void ShowProgress(QProgressBar& pBar, QTimer& pTimer);
void HideProgress(QProgressBar& pBar, QTimer& pTimer);
// The bar `PanelProgress` on `pParent`, from 0 to 100, hidden; and its timer `tmrSyncro`, owned
// by `pOwner`, stopped, each of its steps moving the bar one further, from 100 back to 1.
QProgressBar* MakeProgressBar(QWidget& pParent, const QRect& pGeometry);
QTimer* MakeProgressTimer(QWidget& pOwner, QProgressBar& pBar);

}  // namespace VireoStudio
