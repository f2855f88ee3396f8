#include "form_helpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QRect>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "General.h"
#include "ui/ui_services.h"

namespace VireoStudio::General {

void PaintForm(QPainter& pPainter, const QRect& pArea, const QPalette& pPalette) {
  pPainter.save();
  pPainter.setPen(pPalette.color(QPalette::Light));
  pPainter.drawLine(pArea.topLeft(), pArea.topRight());
  pPainter.drawLine(pArea.topLeft(), pArea.bottomLeft());
  pPainter.setPen(pPalette.color(QPalette::Dark));
  pPainter.drawLine(pArea.bottomLeft(), pArea.bottomRight());
  pPainter.drawLine(pArea.topRight(), pArea.bottomRight());
  pPainter.restore();
}

bool MoveForm(QWidget& pWindow) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QWindow* handle = pWindow.window()->windowHandle();
  return handle != nullptr && handle->startSystemMove();
}

namespace {

// The folder a started program runs in: the one given, else the program file's own.
QString StartFolder(const QString& file, const std::string& folder) {
  return folder.empty() ? QFileInfo(file).absolutePath() : QString::fromStdString(folder);
}

}  // namespace

void LaunchApp(const std::string& pFile, const std::string& pParameters, const std::string& pFolder) {
  ReportingErrors(" General.LaunchApp() ", [&] {
    const QString file = QString::fromStdString(pFile);
    const bool started =
        pParameters.empty()
            ? QDesktopServices::openUrl(QUrl::fromLocalFile(file))
            : QProcess::startDetached(file, QProcess::splitCommand(QString::fromStdString(pParameters)),
                                      StartFolder(file, pFolder));
    if (started) return;
    if (ui::UiServices* ui = CurrentServices().ui)
      ui->Inform("Flowquill", "Can't Launch File.", ui::Icon::Critical);
  });
}

}  // namespace VireoStudio::General
