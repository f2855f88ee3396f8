#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "diagram/flow_diagram.h"
#include "diagram/geometry.h"

// Between window units (pixels of the view, from its top-left corner) and diagram units:
// x = X * 100 / xZoom + xScroll, y = Y * 100 / yZoom + yScroll, with the zooms in percent and the
// scroll position in diagram units. A zoom below 1 counts as 1, as in the hit tests.
namespace diagram_view {

class ViewTransform {
 public:
  ViewTransform(int32_t xZoom, int32_t yZoom, double xScroll, double yScroll);
  // The control's zoom and scroll position.
  static ViewTransform Of(const diagram::FlowDiagram& diagram);

  diagram::Point toDiagram(QPointF window) const;
  QPointF toWindow(diagram::Point p) const;
  // Window pixels per diagram unit along each axis.
  double xScale() const { return xZoom_ / 100.0; }
  double yScale() const { return yZoom_ / 100.0; }
  // The part of the diagram that a window of `size` pixels shows.
  diagram::Rect visibleRegion(QSizeF size) const;

 private:
  int32_t xZoom_;
  int32_t yZoom_;
  double xScroll_;
  double yScroll_;
};

inline QRectF ToQRectF(const diagram::Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline QPointF ToQPointF(diagram::Point p) { return {p.X, p.Y}; }

}  // namespace diagram_view
