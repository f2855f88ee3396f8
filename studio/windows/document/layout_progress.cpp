#include "layout_progress.h"

#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <string>

#include "General.h"
#include "layout_engine.h"

namespace VireoStudio {

namespace {

// How often the box asks whether the layout has finished.
constexpr std::chrono::milliseconds kPoll(30);

QString Text(const std::string& pKey, const std::string& pFallback) {
  return QString::fromStdString(General::LanguageText("LayoutProgress", pKey, pFallback));
}

}  // namespace

bool ShowLayoutProgress(QWidget& pOwner, LayoutRun& pRun) {
  // No range: the bar moves to and fro, since Graphviz tells nothing of how far it is.
  QProgressDialog progress(Text("msgProgress", "Arranging the shapes of the net ..."),
                           Text("cmdCancel", "&Cancel"), 0, 0, pOwner.window());
  progress.setObjectName("frmLayoutProgress");
  progress.setWindowTitle(Text("Caption", "Automatic Layout"));
  // Nothing of the program takes input meanwhile, so the net stays as the layout found it.
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
    if (pRun.Finished(std::chrono::milliseconds(0))) progress.accept();
  });
  poll.start(kPoll);
  // Cancel hides the box, which ends its loop without accepting it.
  return progress.exec() == QDialog::Accepted;
}

}  // namespace VireoStudio
