#pragma once

class QPainter;
class QPalette;
class QRect;
class QWidget;

// Framing and dragging borderless windows, as the program module's helpers do it.
namespace VireoStudio::General {

// The one-pixel raised edges a borderless window draws: the outer one of a caption strip (the
// palette's midlight on the top and left, its shadow on the bottom and right) and the inner one
// of a window border (light, then dark), as the window system's three-dimensional edges are
// coloured.
enum class Edge { RaisedInner, RaisedOuter };

// Draws `pEdge` around `pArea`.
void PaintForm(QPainter& pPainter, const QRect& pArea, const QPalette& pPalette,
               Edge pEdge = Edge::RaisedInner);

// Hands the dragging of a borderless window to the window system, as its caption bar asks while
// the left button is down. False when the platform does not move windows itself (the caller then
// moves the window by the mouse).
bool MoveForm(QWidget& pWindow);

}  // namespace VireoStudio::General
