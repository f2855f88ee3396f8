#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace VireoStudio {

// Lets the user drag a borderless window by one of its controls (its caption bar): while the left
// button alone is down the window system moves the window (MoveForm), or, where the platform does not,
// the window follows the mouse.
class FormDrag : public QObject {
 public:
  FormDrag(QWidget& handle, QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QPoint grab_;
  bool pressed_ = false;
  bool systemMove_ = false;
};

}  // namespace VireoStudio
