#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry.h"

namespace diagram {

// A uniform grid of square cells over the plane, each cell listing the items whose extent
// touches it, so that the items near a rectangle are found without walking them all. An item
// that spans very many cells, or whose extent is not finite, is kept in one list that every
// query returns whole. Items are known by address only; the owner keeps the extents current.
class SpatialGrid {
 public:
  explicit SpatialGrid(double cellSize = 256);

  // Puts the item in the grid with `extent`, or moves it there.
  void set(const void* item, const Rect& extent);
  void remove(const void* item);
  void clear();
  size_t size() const { return entries_.size(); }
  bool contains(const void* item) const { return entries_.count(item) > 0; }
  // The extent the item was set with, or null.
  const Rect* extentOf(const void* item) const;

  // Appends every item whose extent meets `area` (edges included), each once, in no particular
  // order; the wide items come whatever their extent.
  void query(const Rect& area, std::vector<const void*>& out) const;

 private:
  struct Span {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Entry {
    Rect extent;
    Span cells;
    bool wide = false;
  };
  struct Slot {
    const void* item;
    const Entry* entry;
  };

  Span spanOf(const Rect& r) const;
  bool isWide(const Rect& r, const Span& s) const;
  void link(const void* item, const Entry& entry);
  void unlink(const void* item, const Entry& entry);
  static uint64_t CellKey(int32_t x, int32_t y);
  // Reports the slots of one cell that meet `area` and have no earlier cell inside `within`.
  static void collect(const std::vector<Slot>& slots, int32_t cx, int32_t cy, const Span& within,
                      const Rect& area, std::vector<const void*>& out);

  double cellSize_;
  std::unordered_map<const void*, Entry> entries_;
  std::unordered_map<uint64_t, std::vector<Slot>> cells_;
  std::vector<const void*> wide_;
};

}  // namespace diagram
