#include "server_wait_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "dialog_controls.h"

namespace VireoStudio {

namespace {

// The design width of the window and its margin.
constexpr int kDesignWidth = 360;
constexpr int kMargin = 8;

}  // namespace

ServerWaitDialog::ServerWaitDialog(QWidget* pParent)
    : FrameDialog("ServerWait", "Repository Server", QSize(kDesignWidth, 98), pParent) {
  // One line, never broken inside the address it names; the window widens to show it whole.
  lblWorking = dialogs::MakeControl<QLabel>("lblWorking", *this, QRect(kMargin, 28, 344, 36));
  lblWorking->setWordWrap(false);
  PanelProgress = MakeProgressBar(*this, QRect(kMargin, 68, 258, 18));
  PanelProgress->setTextVisible(true);
  tmrSyncro = MakeProgressTimer(*this, *PanelProgress);
  cmdCancel = dialogs::MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(272, 64, 80, 25));
  cmdCancel->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, &ServerWaitDialog::reject);
  Form_Load();
}

ServerWaitDialog::~ServerWaitDialog() = default;

void ServerWaitDialog::FitText() {
  const int width = std::max(kDesignWidth, lblWorking->sizeHint().width() + 2 * kMargin);
  resize(width, height());
  lblWorking->setGeometry(kMargin, 28, width - 2 * kMargin, 36);
  cmdCancel->move(width - kMargin - cmdCancel->width(), cmdCancel->y());
  PanelProgress->resize(cmdCancel->x() - 6 - kMargin, PanelProgress->height());
}

bool ServerWaitDialog::Wait(const std::string& pText, std::function<void()> pWork) {
  lblWorking->setText(QString::fromStdString(pText));
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
  FitText();
  outcome_.reset();
  // The outcome comes back through the event loop, so it arrives once the window runs modally.
  call_.Run(std::move(pWork), [this](const RepositoryCall::Outcome& pOutcome) { Arrived(pOutcome); });
  SetWaiting(true);
  exec();
  SetWaiting(false);
  if (Cancelado()) return false;
  if (outcome_) throw *outcome_;
  return true;
}

void ServerWaitDialog::Arrived(const RepositoryCall::Outcome& pOutcome) {
  outcome_ = pOutcome;
  SetWaiting(false);
  Ok();
}

void ServerWaitDialog::reject() {
  call_.Abandon();
  SetWaiting(false);
  Cancel();
}

// While waiting: the wait pointer over the window, the bar moving, Cancel on with the ordinary
// pointer.
void ServerWaitDialog::SetWaiting(bool pWaiting) {
  waiting_.Set(*this, pWaiting, {}, cmdCancel);
  if (pWaiting)
    ShowProgress(*PanelProgress, *tmrSyncro);
  else
    HideProgress(*PanelProgress, *tmrSyncro);
}

std::vector<dialogs::TextItem> ServerWaitDialog::TextItems() {
  return {{dialogs::TextKind::Text, "cmdCancel"}, {dialogs::TextKind::Message, "msgProgress", &msgProgress}};
}

std::vector<dialogs::ColourItem> ServerWaitDialog::ColourItems() {
  using dialogs::SkinColour;
  return {{SkinColour::Font, "lblWorking"},
          {SkinColour::Tab, "PanelProgress"},
          {SkinColour::Font, "cmdCancel"},
          {SkinColour::Button, "cmdCancel"}};
}

}  // namespace VireoStudio
