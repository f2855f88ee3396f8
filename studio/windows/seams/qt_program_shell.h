#pragma once

#include <QStringList>

#include "program_shell.h"
#include "qt_translations.h"

namespace VireoStudio {

// The program shell over Qt: the program's icon, the splash and main windows, the screen fonts, the command
// line of the program's arguments, the application's display name, Qt's own translations and the end of Qt's
// event loop.
class QtProgramShell : public ProgramShell {
 public:
  // `arguments` as Qt gives them: the program's name first.
  explicit QtProgramShell(QStringList arguments) : arguments_(std::move(arguments)) {}

  std::unique_ptr<SplashWindow> ShowSplash() override;
  std::unique_ptr<AppMainWindow> CreateMainWindow() override;
  std::vector<std::string> ScreenFonts() const override;
  std::string CommandLine() const override;
  void SetApplicationTitle(const std::string& pTitle) override;
  void SetInterfaceLanguage(const std::string& pLanguage) override { translations_.Use(pLanguage); }
  void EndProcess() override;

 private:
  QStringList arguments_;
  QtTranslations translations_;
};

}  // namespace VireoStudio
