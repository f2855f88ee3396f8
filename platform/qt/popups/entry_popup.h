#pragma once

#include <QDialog>

class QWidget;

namespace popups {

// The base of the small borderless pop-ups that put a field over a place in another window and
// hand back what the user entered. It has no caption, buttons or texts: Enter in a watched field
// asks the pop-up whether to accept, Escape (and any other way of closing) cancels. The pop-up
// only hides itself; the caller reads `Cancelado` and the value and then discards it. A raised
// inner edge frames the client area on every repaint.
class EntryPopup : public QDialog {
  Q_OBJECT

 public:
  // `width` x `height` is the client size in pixels; the caller may move and resize it.
  EntryPopup(const QString& name, int width, int height, QWidget* parent);

  // True unless the pop-up was left by accepting its value; each showing starts cancelled.
  bool Cancelado() const { return cancelado_; }

  // Closing without accepting cancels.
  void reject() override;

 protected:
  // Draws the raised inner edge around the client area: light on the top and left, dark on the
  // bottom and right, one pixel wide. Called on every repaint.
  void DrawFormBorder();
  // Hides the pop-up with its value accepted.
  void Accept();
  // Keys typed in `field` (and in the part of it that takes the focus) reach the pop-up first.
  void WatchKeys(QWidget& field);
  // Keeps `field` 3 pixels inside every edge of the client area.
  void FillWithField(QWidget& field);

  // Enter in a watched field; the pop-up accepts or stays open.
  virtual void EnterPressed() = 0;
  // Each time the pop-up is shown or becomes the active window.
  virtual void Activated() {}

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool cancelado_ = true;
  QWidget* field_ = nullptr;
};

}  // namespace popups
