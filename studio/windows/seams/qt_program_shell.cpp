#include "qt_program_shell.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include "frmMain.h"
#include "frmSplash.h"
#include "program_icon.h"

namespace VireoStudio {

// The splash is the program's first window: from it on, every window carries the program's icon.
std::unique_ptr<SplashWindow> QtProgramShell::ShowSplash() {
  UseProgramIcon();
  return std::make_unique<frmSplash>();
}

std::unique_ptr<AppMainWindow> QtProgramShell::CreateMainWindow() { return std::make_unique<frmMain>(); }

std::vector<std::string> QtProgramShell::ScreenFonts() const {
  std::vector<std::string> fonts;
  for (const QString& family : QFontDatabase::families()) fonts.push_back(family.toStdString());
  return fonts;
}

std::string QtProgramShell::CommandLine() const { return arguments_.mid(1).join(' ').toStdString(); }

void QtProgramShell::SetApplicationTitle(const std::string& pTitle) {
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(pTitle));
}

void QtProgramShell::EndProcess() { QCoreApplication::exit(0); }

}  // namespace VireoStudio
