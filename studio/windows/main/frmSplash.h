#pragma once

#include <QWidget>

#include "program_shell.h"

// The splash window shown while the designer starts: a borderless window whose one panel,
// panelSplash, fills it with the product picture. It places itself above all other windows and
// paints itself at once when it loads; unloading minimises it before it goes.
class frmSplash : public QWidget, public VireoStudio::SplashWindow {
 public:
  frmSplash();
  ~frmSplash() override;

 private:
  void Form_Load();
  void Form_Unload();
};
