#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowLink;
}

// One stored point of a link: an `ExtraPoint` element (`CoordX`, `CoordY`, `Index`) made from
// the "ExtraPoint" template. Keeps nothing between calls.
class cExtraPoint {
 public:
  // A new point from the template in `pEntitiesPath`, attached to no tree.
  xml::Node Create(const std::string& pEntitiesPath, int32_t px, int32_t py, int32_t pIndex) const;
  // Adds the stored point to the control link as a bend point.
  void Draw(diagram::FlowLink& pLink, const xml::Node& pExtraPoint) const;
};
