#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

class QLabel;

namespace VireoStudio {

// Where a pane that leaves its dock opens, `size` large: beside `window` on `screen`, to its
// right when the screen has room there, else to its left, else along the screen's right edge
// (over the window's diagram side, away from the panels docked on its left). Its top is the
// window's; it stays on the screen and is never taller than it.
QRect BesideWindow(const QRect& screen, const QRect& window, const QSize& size);

// Moves `pane`, a top-level window, beside the top-level window of `anchor`, `size` large
// inside its frame.
void PlaceBeside(QWidget& pane, const QWidget& anchor, const QSize& size);

// A window of its own for a window that left its docking panel: a bar with the window's caption,
// a button that docks it again ("cmdDock") and one that hides it ("cmdClose"), over the window.
// The window system's close box hides it as "cmdClose" does. The dock decides what either does.
class FloatingPanel : public QWidget {
 public:
  FloatingPanel(QWidget& pForm, QWidget* parent);

  QWidget& form() const { return form_; }

  std::function<void()> onDock;
  std::function<void()> onClose;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The held window's caption shows in the bar and as the window's own title.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCaption();

  QWidget& form_;
  QLabel* caption_;
};

}  // namespace VireoStudio
