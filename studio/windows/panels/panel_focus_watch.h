#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace VireoStudio {

// Calls `left` each time the keyboard focus goes from a widget inside `panel` to another widget of
// the panel's window. A docked panel shares its window with the document's diagram, so the window's own
// activation never changes when the user turns from the panel to the diagram: this tells it.
class PanelFocusWatch : public QObject {
 public:
  PanelFocusWatch(QWidget& panel, std::function<void()> left);

 private:
  void FocusChanged(QWidget* pOld, QWidget* pNow);

  QWidget& panel_;
  std::function<void()> left_;
};

}  // namespace VireoStudio
