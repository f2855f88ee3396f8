#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QTabWidget;
class QToolButton;

namespace VireoStudio {

// One of the four docking panels of a TabDock: a caption bar with a float and a close button
// over the windows it holds (one tab each, the hidden ones without a tab), and a handle on the
// edge that faces the central area. Dragging the handle asks for a new size; the float button
// asks for the window shown in front to leave the panel for a window of its own, the close
// button asks to hide it. The panel itself decides none of these: the dock does.
class TabDockPanel : public QWidget {
 public:
  // `pPanel`: 1 above, 2 below, 3 left, 4 right of the central area.
  TabDockPanel(int32_t pPanel, QWidget* parent);

  int32_t panel() const { return panel_; }
  // Panels 1 and 2 are sized by their height, panels 3 and 4 by their width.
  bool sizedByHeight() const { return panel_ <= 2; }

  void Hold(QWidget* pForm);
  // Gives up a held window: its tab goes; the window is the caller's to place.
  void Release(QWidget* pForm);
  void SetShown(QWidget* pForm, bool pShown);
  // The shown window in front, or null.
  QWidget* Front() const;
  void SetColour(const QColor& pColour);

  // Called with the size the handle was dragged to, in pixels.
  std::function<void(int32_t)> onResize;
  // Called with the window in front when the close button is pressed.
  std::function<void(QWidget*)> onClose;
  // Called with the window in front when the float button is pressed.
  std::function<void(QWidget*)> onFloat;

 protected:
  // A held window's new caption shows at once on its tab and, in front, in the caption bar.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Handle;
  void ShowCaptionOf(int pIndex);

  int32_t panel_;
  QLabel* caption_;
  QToolButton* float_;
  QToolButton* close_;
  QTabWidget* tabs_;
  Handle* handle_;
};

}  // namespace VireoStudio
