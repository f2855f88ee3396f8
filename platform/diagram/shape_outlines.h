#pragma once

#include <cstdint>
#include <vector>

#include "geometry.h"

// The outlines of the node shapes, drawn from one table: each shape code (diagram_codes.h) has a
// closed outline inside the node's rectangle and, for some symbols, lines inside it (the bars of
// a predefined process, the cross of a summing junction). The hit tests use the outline, the view
// paints both.
namespace diagram {

// The closed outline of a node: `shape` and `orientation` codes inside `r`. Curved outlines come
// as polygons fine enough to paint; an unknown shape gives the rectangle and an unknown
// orientation no turn.
std::vector<Point> ShapeOutline(int32_t shape, int32_t orientation, const Rect& r);

// The open lines a shape draws inside its outline, turned and placed as the outline is; none for
// most shapes.
std::vector<std::vector<Point>> ShapeMarks(int32_t shape, int32_t orientation, const Rect& r);

}  // namespace diagram
