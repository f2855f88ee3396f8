#include "diagram/spatial_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

namespace {

using diagram::Rect;
using diagram::SpatialGrid;

bool Meets(const Rect& a, const Rect& b) {
  return a.left <= b.right() && b.left <= a.right() && a.top <= b.bottom() && b.top <= a.bottom();
}

// Items of the same grid, held beside it in a plain map that every query is checked against.
class GridCheck {
 public:
  explicit GridCheck(double cell) : grid(cell), items(400) {}

  void set(size_t i, const Rect& r) {
    grid.set(&items[i], r);
    held[&items[i]] = r;
  }
  void remove(size_t i) {
    grid.remove(&items[i]);
    held.erase(&items[i]);
  }
  // The grid's answer, sorted, against the plain walk; a wide item (not finite, or over very
  // many cells) may come whatever its extent.
  void expectQuery(const Rect& area) const {
    std::vector<const void*> found;
    grid.query(area, found);
    std::sort(found.begin(), found.end());
    ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "an item came twice";
    for (const auto& [item, r] : held) {
      bool listed = std::binary_search(found.begin(), found.end(), item);
      if (Meets(r, area)) {
        EXPECT_TRUE(listed) << r.left << "," << r.top << " " << r.width << "x" << r.height;
      }
    }
    for (const void* item : found) {
      auto it = held.find(item);
      ASSERT_NE(it, held.end()) << "a removed item came back";
      const Rect& r = it->second;
      bool finite =
          std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height);
      bool wide = !finite || r.width * r.height > 1e7;
      if (!wide) {
        EXPECT_TRUE(Meets(it->second, area));
      }
    }
    EXPECT_EQ(grid.size(), held.size());
  }

  SpatialGrid grid;
  std::vector<int> items;
  std::map<const void*, Rect> held;
};

// Random items set, moved (within their cells and across them) and removed, queried by small and
// large areas: the answer is always what a plain walk finds, each item once.
TEST(SpatialGrid, AnswersWhatAPlainWalkFinds) {
  const double cells[] = {16, 256};
  for (double cell : cells) {
    SCOPED_TRACE(cell);
    GridCheck check(cell);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-3000, 3000), size(0, 400);
    for (size_t i = 0; i < check.items.size(); ++i)
      check.set(i, {at(random), at(random), size(random), size(random)});
    for (int round = 0; round < 300; ++round) {
      size_t i = random() % check.items.size();
      switch (random() % 4) {
        case 0:
          check.remove(i);
          break;
        case 1:
          check.set(i, {at(random), at(random), size(random), size(random)});
          break;
        case 2: {
          auto it = check.held.find(&check.items[i]);
          if (it != check.held.end())
            check.set(i, {it->second.left + 1, it->second.top, it->second.width, 1});
          break;
        }
        default:
          check.set(i, {at(random), at(random), 0, 0});
      }
      check.expectQuery({at(random), at(random), size(random), size(random)});
    }
    check.expectQuery({-1e6, -1e6, 2e6, 2e6});
    check.expectQuery({-3000, -3000, 6000, 6000});
  }
}

// Extents and areas at the edge of what cells can number: huge, not finite, on a cell border.
TEST(SpatialGrid, OddExtentsAreStillFound) {
  GridCheck check(100);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const Rect extents[] = {
      {-1e12, -1e12, 2e12, 2e12},                                     // beyond the numbered cells
      {0, 0, 1e5, 1e5},                                               // over very many cells
      {nan, 0, 10, 10},           {0, 0, inf, 10}, {100, 100, 0, 0},  // a point on a cell corner
      {-100, -0.5, 100, 0.5},                                         // ends on a cell border
  };
  for (size_t i = 0; i < std::size(extents); ++i) check.set(i, extents[i]);
  const Rect areas[] = {
      {100, 100, 0, 0}, {0, -0.5, 0, 0}, {-5e11, 0, 1, 1}, {50, 50, 60, 60}, {-1e15, -1e15, 2e15, 2e15}};
  for (const Rect& area : areas) check.expectQuery(area);
  std::vector<const void*> found;
  check.grid.query({nan, 0, 1, 1}, found);
  EXPECT_EQ(found.size(), 4u) << "an area that is not finite finds only the wide items";
  check.remove(2);
  check.remove(0);
  check.expectQuery({50, 50, 60, 60});
}

}  // namespace
