#include "form_helpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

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

}  // namespace VireoStudio::General
