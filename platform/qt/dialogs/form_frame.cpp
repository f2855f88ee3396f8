/*
 * Draws two-tone edges with palette colours and starts system moves for frameless windows.
 */
#include "form_frame.h"

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace VireoStudio::General {

void PaintForm(QPainter& pPainter, const QRect& pArea, const QPalette& pPalette, Edge pEdge) {
  const bool outer = pEdge == Edge::RaisedOuter;
  pPainter.save();
  pPainter.setPen(pPalette.color(outer ? QPalette::Midlight : QPalette::Light));
  pPainter.drawLine(pArea.topLeft(), pArea.topRight());
  pPainter.drawLine(pArea.topLeft(), pArea.bottomLeft());
  pPainter.setPen(pPalette.color(outer ? QPalette::Shadow : QPalette::Dark));
  // Drawn after the light lines, so the dark pen also owns the top-right and bottom-left corners.
  pPainter.drawLine(pArea.bottomLeft(), pArea.bottomRight());
  pPainter.drawLine(pArea.topRight(), pArea.bottomRight());
  pPainter.restore();
}

bool MoveForm(QWidget& pWindow) {
  // A widget still grabbing the mouse would keep receiving the events the system move needs.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QWindow* handle = pWindow.window()->windowHandle();
  // The native handle is null until the window has been created, and that counts as a refusal.
  return handle != nullptr && handle->startSystemMove();
}

}  // namespace VireoStudio::General
