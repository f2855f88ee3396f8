#pragma once

#include <cstdint>

#include "diagram/geometry.h"

// How a diagram is cut into printed pages. Everything on a page is measured in printer points
// (72 to the inch) from the paper's top-left corner; margins come in twips (1440 to the inch).
// The diagram prints at its own size: one diagram unit, one pixel of the view at a zoom of 100
// on a 96 dpi screen, is 15 twips, three quarters of a point. The on-screen page and the print
// both use this mapping, so a print matches its preview.
namespace print {

inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kPointsPerDiagramUnit = 0.75;

struct PageMargins {
  int32_t top = 720;
  int32_t bottom = 720;
  int32_t left = 720;
  int32_t right = 720;
  int32_t header = 0;  // from the paper's top edge to the header's top
  int32_t footer = 0;  // from the paper's bottom edge to the footer's bottom
};

struct PageLayout {
  diagram::Rect paper;   // the whole sheet, from (0, 0)
  diagram::Rect body;    // inside the four margins; the diagram and the border go here
  diagram::Rect header;  // from the header margin down to the top margin, between the side margins
  diagram::Rect footer;  // from the bottom margin down to the footer margin, between the side margins
  diagram::Rect bounds;  // the part of the diagram printed, in diagram units
  double cellWidth = 0;  // the part of the diagram one page holds, in diagram units
  double cellHeight = 0;
  int32_t columns = 1;
  int32_t rows = 1;

  // True when the margins leave room for the diagram.
  bool hasBody() const { return cellWidth > 0 && cellHeight > 0; }
  int32_t pageCount() const { return columns * rows; }
};

// Cuts `bounds` into pages of paper `paperWidth` by `paperHeight` points: left to right, then
// top to bottom. Margins that leave no room give one page without the diagram.
PageLayout LayOutPages(const diagram::Rect& bounds, double paperWidth, double paperHeight,
                       const PageMargins& margins);

// The part of the diagram that page `page` (1 to pageCount) holds, in diagram units.
diagram::Rect PageRegion(const PageLayout& layout, int32_t page);

}  // namespace print
