#include "form_helpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "General.h"
#include "ui/ui_services.h"

namespace VireoStudio::General {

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
      ui->Inform("Flowquill", LanguageText("Application", "MsgCantLaunchFile", "Can't Launch File."),
                 ui::Icon::Critical);
  });
}

void OpenWithDesktop(const std::string& pFile, std::function<void()> pNotOpened) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) {
    pNotOpened();
    return;
  }
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(opener);
  process->setArguments({QString::fromStdString(pFile)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  const auto notOpened = std::make_shared<std::function<void()>>(std::move(pNotOpened));
  QObject::connect(process, &QProcess::finished, process,
                   [process, notOpened](int pCode, QProcess::ExitStatus pStatus) {
                     if (pStatus != QProcess::NormalExit || pCode != 0) (*notOpened)();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, notOpened](QProcess::ProcessError pError) {
                     if (pError != QProcess::FailedToStart) return;
                     (*notOpened)();
                     process->deleteLater();
                   });
  process->start();
}

}  // namespace VireoStudio::General
