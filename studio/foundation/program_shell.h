#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VireoStudio {

class AppMainWindow;

// The splash window shown while the program starts; destroying it unloads it.
class SplashWindow {
 public:
  virtual ~SplashWindow() = default;
};

// What the program's start, its application object and its end ask of the window system. The
// program implements it over its windows; tests supply their own.
class ProgramShell {
 public:
  virtual ~ProgramShell() = default;

  // Creates the splash window and shows it without waiting; it stays above all other windows.
  virtual std::unique_ptr<SplashWindow> ShowSplash() = 0;
  // Creates and loads the main window without showing it.
  virtual std::unique_ptr<AppMainWindow> CreateMainWindow() = 0;
  // The names of the screen fonts, in the order the system lists them.
  virtual std::vector<std::string> ScreenFonts() const = 0;
  // What followed the program's name on the command line: its arguments joined by blanks.
  virtual std::string CommandLine() const = 0;
  // The title the desktop shows for the program.
  virtual void SetApplicationTitle(const std::string& pTitle) = 0;
  // Puts the window system's own texts (the standard buttons of message boxes, the file dialogs)
  // in the interface language, named as its language file is ("Spanish"); a language the window
  // system has no texts for shows them in its built-in English.
  virtual void SetInterfaceLanguage(const std::string& pLanguage) = 0;
  // Ends the program's message loop; the program then exits with status 0.
  virtual void EndProcess() = 0;
};

}  // namespace VireoStudio
