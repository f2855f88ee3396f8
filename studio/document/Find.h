#pragma once

#include <cstdint>

// One hit of a find over the nets of a document: the net that holds it and the shape's entity
// id in that net (not the activity id it shows).
struct Find {
  int32_t NetId = 0;
  int32_t ActId = 0;

  bool operator==(const Find&) const = default;
};
