/*
 * Files each item under the cells its extent touches and answers a query by testing the real
 * extents of the items found there. An entry in entries_ owns an item's extent and cell span, and
 * the slots in cells_ point to it; that works because an unordered_map keeps its elements in place
 * when it rehashes. The stored span is also how unlink finds the slots again, so an entry must be
 * unlinked before its span changes or it is erased.
 */
#include "spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace diagram {

namespace {

// Cells are numbered within these bounds; an extent beyond them is wide.
constexpr double kCellLimit = 1 << 28;
// An item over more cells than this is cheaper to check on every query than to list.
constexpr int64_t kMaxCells = 4096;

bool Finite(const Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The comparisons are inclusive, so a rectangle without width or height can still meet another.
bool Meets(const Rect& a, const Rect& b) {
  return a.left <= b.right() && b.left <= a.right() && a.top <= b.bottom() && b.top <= a.bottom();
}

// Rounding down keeps the cells even across zero: with size 256, -1 falls in cell -1, 255 in cell
// 0 and 256 in cell 1. Clamping comes before the cast so that a huge value still fits int32_t.
int32_t CellOf(double v, double size) {
  return static_cast<int32_t>(std::clamp(std::floor(v / size), -kCellLimit, kCellLimit));
}

}  // namespace

SpatialGrid::SpatialGrid(double cellSize) : cellSize_(cellSize) {}

// Each half goes through uint32_t first; otherwise a negative y would be sign-extended over the
// bits of x.
uint64_t SpatialGrid::CellKey(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

SpatialGrid::Span SpatialGrid::spanOf(const Rect& r) const {
  return {CellOf(r.left, cellSize_), CellOf(r.top, cellSize_), CellOf(r.right(), cellSize_),
          CellOf(r.bottom(), cellSize_)};
}

bool SpatialGrid::isWide(const Rect& r, const Span& s) const {
  if (!Finite(r) || r.width < 0 || r.height < 0) return true;
  // From this limit on, CellOf clamps, and far-apart places would share a cell number.
  if (std::max(std::abs(r.left), std::abs(r.right())) >= kCellLimit * cellSize_) return true;
  if (std::max(std::abs(r.top), std::abs(r.bottom())) >= kCellLimit * cellSize_) return true;
  // A side is at most 2^29 + 1 cells and fits int32_t, but the product needs 64 bits. A span of 64
  // by 64 is still listed; 65 by 64 is wide.
  return int64_t(s.x1 - s.x0 + 1) * int64_t(s.y1 - s.y0 + 1) > kMaxCells;
}

void SpatialGrid::link(const void* item, const Entry& entry) {
  if (entry.wide) {
    wide_.push_back(item);
    return;
  }
  for (int32_t x = entry.cells.x0; x <= entry.cells.x1; ++x) {
    for (int32_t y = entry.cells.y0; y <= entry.cells.y1; ++y)
      cells_[CellKey(x, y)].push_back({item, &entry});
  }
}

void SpatialGrid::unlink(const void* item, const Entry& entry) {
  if (entry.wide) {
    std::erase(wide_, item);
    return;
  }
  for (int32_t x = entry.cells.x0; x <= entry.cells.x1; ++x) {
    for (int32_t y = entry.cells.y0; y <= entry.cells.y1; ++y) {
      auto cell = cells_.find(CellKey(x, y));
      if (cell == cells_.end()) continue;
      std::erase_if(cell->second, [&](const Slot& s) { return s.item == item; });
      // Dropping emptied cells keeps cells_.size() the number of cells in use, which query weighs
      // against the size of the area.
      if (cell->second.empty()) cells_.erase(cell);
    }
  }
}

void SpatialGrid::set(const void* item, const Rect& extent) {
  auto [it, added] = entries_.try_emplace(item);
  Entry& entry = it->second;
  Span cells = spanOf(extent);
  bool wide = isWide(extent, cells);
  if (!added && entry.wide == wide &&
      (wide || (entry.cells.x0 == cells.x0 && entry.cells.y0 == cells.y0 && entry.cells.x1 == cells.x1 &&
                entry.cells.y1 == cells.y1))) {
    entry.extent = extent;  // same cells: the slots already point at this entry
    return;
  }
  // Must come before the entry is overwritten, as unlink reads the old span and the old wide flag.
  if (!added) unlink(item, entry);
  entry = {extent, cells, wide};
  link(item, entry);
}

void SpatialGrid::remove(const void* item) {
  auto it = entries_.find(item);
  if (it == entries_.end()) return;
  unlink(item, it->second);
  entries_.erase(it);
}

void SpatialGrid::clear() {
  entries_.clear();
  cells_.clear();
  wide_.clear();
}

const Rect* SpatialGrid::extentOf(const void* item) const {
  auto it = entries_.find(item);
  return it == entries_.end() ? nullptr : &it->second.extent;
}

// For an item over columns 2 to 5 in row 1 and a query over columns 3 to 9 and rows 0 to 4, only
// cell (3, 1) reports it. This avoids duplicates without a set of items already seen.
void SpatialGrid::collect(const std::vector<Slot>& slots, int32_t cx, int32_t cy, const Span& within,
                          const Rect& area, std::vector<const void*>& out) {
  for (const Slot& slot : slots) {
    // An item listed in several cells is reported by the first of them that the query visits.
    if (cx != std::max(slot.entry->cells.x0, within.x0) || cy != std::max(slot.entry->cells.y0, within.y0))
      continue;
    if (Meets(slot.entry->extent, area)) out.push_back(slot.item);
  }
}

void SpatialGrid::query(const Rect& area, std::vector<const void*>& out) const {
  // Added ahead of the check on the area, so even a negative or non-finite area yields the wide
  // items.
  out.insert(out.end(), wide_.begin(), wide_.end());
  if (!Finite(area) || area.width < 0 || area.height < 0) return;
  Span within = spanOf(area);
  int64_t visits = int64_t(within.x1 - within.x0 + 1) * int64_t(within.y1 - within.y0 + 1);
  if (visits > int64_t(cells_.size())) {
    // A large area: going through the cells in use is cheaper than looking each one up.
    for (const auto& [key, slots] : cells_) {
      // Undoes CellKey; narrowing each half to int32_t brings negative cell numbers back.
      auto cx = static_cast<int32_t>(key >> 32), cy = static_cast<int32_t>(uint32_t(key));
      if (cx < within.x0 || cx > within.x1 || cy < within.y0 || cy > within.y1) continue;
      collect(slots, cx, cy, within, area, out);
    }
    return;
  }
  for (int32_t x = within.x0; x <= within.x1; ++x) {
    for (int32_t y = within.y0; y <= within.y1; ++y) {
      auto cell = cells_.find(CellKey(x, y));
      if (cell != cells_.end()) collect(cell->second, x, y, within, area, out);
    }
  }
}

}  // namespace diagram
