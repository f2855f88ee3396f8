#pragma once

#include <QWidget>

// The templates navigator docked in the main window, as the main window uses it: its texts, its
// colours, loading the pattern thumbnails and laying itself out again. The pattern browser is
// not part of the program yet, so the navigator shows no pages: only its caption and colours
// follow the language and the skin.
class frmTemplatesNavigator : public QWidget {
 public:
  explicit frmTemplatesNavigator(QWidget* parent = nullptr);

  void ChangeLanguage();
  void ChangeSettings();
  void LoadPatterns() {}
  void Resize() {}
};
