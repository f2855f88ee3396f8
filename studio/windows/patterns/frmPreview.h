#pragma once

#include <memory>
#include <string>

#include "qt/dialogs/frame_dialog.h"

class QLineEdit;
class QPushButton;
class QToolBar;
class ThumbNet;

namespace VireoStudio {
class SingleToolbarControl;
}

// One pattern file shown large in a thumbnail control that fills the window, zoomed from its
// toolbar (Zoom In, Zoom Out, the zoom box) or the keypad's plus and minus keys within 10 to 999
// percent. The window stays above all others while open, takes its caption from the thumbnail
// and closes by its close button or Escape; it can be maximised and dragged by its caption bar.
// The caller sets PathNet, runs Form_Load's work by constructing it, and shows it modally.
class frmPreview : public dialogs::FrameDialog {
 public:
  explicit frmPreview(std::string pPathNet, QWidget* pParent = nullptr);
  ~frmPreview() override;

  // The pattern file shown.
  const std::string& PathNet() const { return PathNet_; }
  // The skin's colours and toolbar look.
  void ChangeSettings();

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void BuildControls();
  void ApplyToolbarSettings();
  void ToolBarNet_ToolClick(const std::string& pToolId);
  // The zoom box's value moved by `pStep`; a box that holds no number raises 13.
  void StepZoom(int32_t pStep);
  void ChangeZoomValue(int32_t pZoom);
  void cmdMaximized_Click();
  // Handles the window's own keys; false for a key it leaves to others.
  bool Form_KeyDown(const QKeyEvent& pEvent);

  std::string PathNet_;
  // What the thumbnail shows of a file over the document open limit.
  std::string msgPatternTooLarge_;
  ThumbNet* ThumbNet_ = nullptr;
  QToolBar* ToolBarNet_ = nullptr;
  QLineEdit* zoomLevel_ = nullptr;
  QPushButton* cmdMaximized_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  std::unique_ptr<VireoStudio::SingleToolbarControl> toolbarControl_;
};
