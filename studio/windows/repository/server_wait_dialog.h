#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame_dialog.h"
#include "repository_busy.h"
#include "repository_call.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace VireoStudio {

// The small window the designer shows while it waits for a server call that has no window of
// its own (the process-types import): what is asked on one line, the progress bar moving with
// its text, and Cancel. The call runs on a worker while the window is shown modally, so every
// window keeps painting;
// Cancel, Escape and the close box give the call up at once and drop its answer. Its texts come
// from the section "ServerWait".
class ServerWaitDialog : public dialogs::FrameDialog {
 public:
  explicit ServerWaitDialog(QWidget* pParent = nullptr);
  ~ServerWaitDialog() override;

  // Shows `pText`, runs `pWork` on a worker and waits, modally, until the work has ended (true;
  // an error it raised is raised here) or the user cancelled (false). The work must own what it
  // touches.
  bool Wait(const std::string& pText, std::function<void()> pWork);
  // True while the call runs.
  bool Waiting() const { return call_.Busy(); }

  // The text on the moving bar; empty without a language file.
  std::string msgProgress;

  QLabel* lblWorking = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;
  QPushButton* cmdCancel = nullptr;

  // Gives the call up first.
  void reject() override;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void Arrived(const RepositoryCall::Outcome& pOutcome);
  void SetWaiting(bool pWaiting);
  // The window as wide as the text of what is asked needs, never narrower than its design.
  void FitText();

  RepositoryCall call_{*this};
  WaitingWindow waiting_;
  RepositoryCall::Outcome outcome_;
};

}  // namespace VireoStudio
