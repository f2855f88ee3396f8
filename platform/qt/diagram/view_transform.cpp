/*
 * Converts points and regions between window pixels and diagram units by the zoom and scroll
 * values copied at construction.
 */
#include "view_transform.h"

#include <algorithm>

namespace diagram_view {

// The lower bound of 1 keeps the divisions by the zoom from dividing by zero.
ViewTransform::ViewTransform(int32_t xZoom, int32_t yZoom, double xScroll, double yScroll)
    : xZoom_(std::max(xZoom, 1)), yZoom_(std::max(yZoom, 1)), xScroll_(xScroll), yScroll_(yScroll) {}

ViewTransform ViewTransform::Of(const diagram::FlowDiagram& diagram) {
  return ViewTransform(diagram.xZoom(), diagram.yZoom(), diagram.xScroll(), diagram.yScroll());
}

diagram::Point ViewTransform::toDiagram(QPointF window) const {
  // At zoom 200 and scroll 10, window x 50 gives 50 * 100 / 200 + 10 = 35, and toWindow takes 35
  // back to 50.
  return {window.x() * 100 / xZoom_ + xScroll_, window.y() * 100 / yZoom_ + yScroll_};
}

QPointF ViewTransform::toWindow(diagram::Point p) const {
  return {(p.X - xScroll_) * xZoom_ / 100, (p.Y - yScroll_) * yZoom_ / 100};
}

diagram::Rect ViewTransform::visibleRegion(QSizeF size) const {
  return {xScroll_, yScroll_, size.width() * 100 / xZoom_, size.height() * 100 / yZoom_};
}

}  // namespace diagram_view
