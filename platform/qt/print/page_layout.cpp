#include "page_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace print {
namespace {

double Points(int32_t twips) { return twips / kTwipsPerPoint; }

// How many cells of `cell` it takes to cover `length`, at least one.
int32_t CellsFor(double length, double cell) {
  if (cell <= 0 || length <= 0) return 1;
  const double count = std::ceil(length / cell - 1e-9);
  return static_cast<int32_t>(std::clamp(count, 1.0, double(std::numeric_limits<int32_t>::max() / 2)));
}

}  // namespace

PageLayout LayOutPages(const diagram::Rect& bounds, double paperWidth, double paperHeight,
                       const PageMargins& margins) {
  PageLayout layout;
  layout.paper = {0, 0, paperWidth, paperHeight};
  const double left = Points(margins.left);
  const double top = Points(margins.top);
  const double width = paperWidth - left - Points(margins.right);
  const double height = paperHeight - top - Points(margins.bottom);
  layout.body = {left, top, std::max(0.0, width), std::max(0.0, height)};
  const double headerTop = Points(margins.header);
  layout.header = {left, headerTop, layout.body.width, std::max(0.0, top - headerTop)};
  const double footerBottom = paperHeight - Points(margins.footer);
  const double footerTop = top + layout.body.height;
  layout.footer = {left, footerTop, layout.body.width, std::max(0.0, footerBottom - footerTop)};
  layout.bounds = bounds;
  if (width < 1 || height < 1) return layout;
  layout.cellWidth = width / kPointsPerDiagramUnit;
  layout.cellHeight = height / kPointsPerDiagramUnit;
  layout.columns = CellsFor(bounds.width, layout.cellWidth);
  layout.rows = CellsFor(bounds.height, layout.cellHeight);
  if (layout.columns > 0 && layout.rows > std::numeric_limits<int32_t>::max() / layout.columns)
    layout.rows = std::numeric_limits<int32_t>::max() / layout.columns;
  return layout;
}

diagram::Rect PageRegion(const PageLayout& layout, int32_t page) {
  const int32_t index = std::clamp(page, 1, layout.pageCount()) - 1;
  const int32_t column = index % layout.columns;
  const int32_t row = index / layout.columns;
  return {layout.bounds.left + column * layout.cellWidth, layout.bounds.top + row * layout.cellHeight,
          layout.cellWidth, layout.cellHeight};
}

}  // namespace print
