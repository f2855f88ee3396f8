#pragma once

#include <QAction>

#include "../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "qt_app.h"
#include "qt_program_shell.h"

namespace studio_test {

// The program on its real main window, offscreen: a test sets up its settings and files, then
// starts the program with Start(); the home's tear-down ends it.
class ProgramWindow : public StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
  }
  bool Start() { return VireoStudio::General::Main(shell); }

  cApplication& app() { return *VireoStudio::General::oApplication; }
  frmMain& window() { return *dynamic_cast<frmMain*>(app().ofrmMain()); }
  QAction* action(const char* id) { return window().ssToolMain().Action(id); }

  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

}  // namespace studio_test
