#pragma once

#include <QRect>
#include <initializer_list>

class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

// The parts the repository dialogs share: their label panels, the busy pointer they show while
// the server is asked and the progress bar that runs meanwhile.
namespace VireoStudio {

// A raised label panel named `pName` showing `pCaption`.
QLabel* LabelPanel(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry);

// The hourglass on the screen and on a dialog's working controls while it is busy; destroying
// it while busy gives the screen its pointer back.
class BusyPointer {
 public:
  BusyPointer() = default;
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer();

  // Busy: the hourglass on the screen and on `pControls`; not busy: their default pointers.
  void Set(bool pBusy, std::initializer_list<QWidget*> pControls);

 private:
  bool busy_ = false;
};

// The hidden progress bar `PanelProgress` (0 to 100) and its 25-millisecond timer `tmrSyncro`,
// whose every tick moves the bar one step, back to 1 after 100.
struct ServerProgress {
  ServerProgress(QWidget& pParent, const QRect& pGeometry);
  // From 0, shown, the timer running.
  void Start();
  // The timer stopped, the bar at 0 and hidden.
  void Stop();

  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;
};

}  // namespace VireoStudio
