#include "entry_popup.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "form_frame.h"

namespace popups {

EntryPopup::EntryPopup(const QString& name, int width, int height, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(name);
  resize(width, height);
}

void EntryPopup::DrawFormBorder() {
  QPainter painter(this);
  VireoStudio::General::PaintForm(painter, rect(), palette());
}

void EntryPopup::reject() {
  cancelado_ = true;
  QDialog::reject();
}

void EntryPopup::Accept() {
  cancelado_ = false;
  QDialog::accept();
}

void EntryPopup::WatchKeys(QWidget& field) {
  field.installEventFilter(this);
  if (QWidget* proxy = field.focusProxy()) proxy->installEventFilter(this);
}

void EntryPopup::FillWithField(QWidget& field) {
  field_ = &field;
  field.setGeometry(rect().adjusted(3, 3, -3, -3));
}

bool EntryPopup::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Activated();
  return QDialog::event(event);
}

bool EntryPopup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Escape:
        reject();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        EnterPressed();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void EntryPopup::paintEvent(QPaintEvent*) { DrawFormBorder(); }

void EntryPopup::resizeEvent(QResizeEvent* event) {
  if (field_) FillWithField(*field_);
  QDialog::resizeEvent(event);
}

void EntryPopup::showEvent(QShowEvent* event) {
  cancelado_ = true;
  QDialog::showEvent(event);
  Activated();
}

}  // namespace popups
