#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QToolBar;
class ThumbNetBws;

namespace VireoStudio {
class NavigatorImages;
class SingleToolbarControl;
class VireoHerald;
}  // namespace VireoStudio

// The templates navigator docked in the main window: it pages through the pattern files of the
// user's pattern folder as thumbnails, zooms the selected one, previews it, copies it, inserts it
// into the current net of the active document, and changes or reloads the folder. The thumbnails
// are the browser's; the navigator drives it from its toolbar and answers its events. Nothing is
// loaded until the pane is first shown.
class frmTemplatesNavigator : public QWidget {
 public:
  explicit frmTemplatesNavigator(QWidget* parent = nullptr);
  ~frmTemplatesNavigator() override;

  // The application's notifier, which an insertion is raised through; none without an
  // application object.
  VireoStudio::VireoHerald* oNotifier = nullptr;
  // The texts of the page indicator, "Page " and " of " in English.
  std::string sPage = "Page ";
  std::string sPageOf = " of ";
  // The browser's folder prompt, its missing-folder text, its loading text and what it shows of
  // a pattern over the document open limit.
  std::string msgSelectPatternPath;
  std::string msgPathNotFound;
  std::string msgStatusLoadingPatterns;
  std::string msgPatternTooLarge;

  void ChangeLanguage();
  void ChangeSettings();
  // Loads the pattern folder the first time only; later calls leave what is shown.
  void LoadPatterns();
  // The width the navigator needs while it shows no pattern: its bar's least and the status
  // line's text whole; none while it shows patterns.
  std::optional<int> EmptyWidth() const;
  void Resize();

 private:
  void Build();
  void AddTools();
  void Connect();
  void Form_Load();
  void ChangeLanguageBrowse();
  void RefreshPages();
  void ToolbarBws_ToolClick(const std::string& pId);
  void ZoomBy(int32_t pStep);
  void SelectPath();
  // Copies the selected pattern and has the application paste it into the active document's
  // current net, on a fresh undo history; nothing without an active document. The clipboard
  // holds again what it held before, also when the pattern cannot be read.
  void InsertPattern();
  void NetBws_NetPreview(const std::string& pPath);

  QToolBar* ToolbarBws_ = nullptr;
  QLineEdit* zoomValue_ = nullptr;
  QLabel* pages_ = nullptr;
  ThumbNetBws* NetBws_ = nullptr;
  std::unique_ptr<VireoStudio::SingleToolbarControl> toolbarControl_;
  std::unique_ptr<VireoStudio::NavigatorImages> imgIconos_;
  std::string patternPath_;
  bool notLoaded_ = true;
};
