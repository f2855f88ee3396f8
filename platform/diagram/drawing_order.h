#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace diagram {

// Moves the item at `from` of `items` to the place `to`, the items between moving one place
// over, in one pass along them.
template <class Items>
void MoveItem(Items& items, size_t from, size_t to) {
  if (to == from) return;
  auto held = std::move(items[from]);
  if (to < from)
    std::move_backward(items.begin() + long(to), items.begin() + long(from), items.begin() + long(from) + 1);
  else
    std::move(items.begin() + long(from) + 1, items.begin() + long(to) + 1, items.begin() + long(from));
  items[to] = std::move(held);
}

// Moves the item at `from` of `items` to stand right after the one at `after`, or first when
// there is none; false when it stands there already.
template <class Items>
bool MoveAfter(Items& items, size_t from, std::optional<size_t> after) {
  const size_t to = !after ? 0 : *after < from ? *after + 1 : *after;
  if (to == from) return false;
  MoveItem(items, from, to);
  return true;
}

// The order keys of the items of a control (nodes or links, each held by a pointer in drawing
// order): each item keeps a key, rising along the drawing order with room between neighbours,
// so that an item moved to the front or the back takes a key beyond the ends and an item taken
// off leaves the others' keys as they are. Neither then visits the other items (which lie apart
// in memory: on a large drawing that visit is what such a gesture would cost); the place of an
// item is found from its key by halving.
class DrawingOrder {
 public:
  // The room between the keys of neighbouring items.
  static constexpr int64_t kGap = int64_t(1) << 20;

  // The key of an item added at the front, or moved there.
  template <class Items>
  static int64_t frontKey(const Items& items) {
    return items.empty() ? 0 : items.back()->order_ + kGap;
  }
  // The key of an item moved to the back.
  template <class Items>
  static int64_t backKey(const Items& items) {
    return items.empty() ? 0 : items.front()->order_ - kGap;
  }

  // Where the item stands, counted from 0; the count of the items when it is not one of them.
  template <class Items, class Item>
  static size_t placeOf(const Items& items, const Item& item) {
    const auto at = std::lower_bound(items.begin(), items.end(), item.order_,
                                     [](const auto& other, int64_t key) { return other->order_ < key; });
    return at != items.end() && at->get() == &item ? size_t(at - items.begin()) : items.size();
  }

  // Gives the item at `place`, just moved there, a key between its neighbours'; when they leave
  // no room, every item a key of its own again.
  template <class Items>
  static void keyBetweenNeighbours(Items& items, size_t place) {
    const bool first = place == 0, last = place + 1 == items.size();
    if (first && last) return;
    const int64_t below = first ? items[1]->order_ - 2 * kGap : items[place - 1]->order_;
    const int64_t above = last ? below + 2 * kGap : items[place + 1]->order_;
    if (above - below >= 2) {
      items[place]->order_ = below + (above - below) / 2;
      return;
    }
    for (size_t i = 0; i < items.size(); ++i) items[i]->order_ = int64_t(i) * kGap;
  }

  // Takes the items of `gone` (those not in `items` left out) off `items`, destroying them; the
  // items after the first that goes move up in one pass, none of them visited.
  template <class Items, class Item>
  static void erase(Items& items, const std::vector<Item*>& gone) {
    std::vector<size_t> places;
    places.reserve(gone.size());
    for (const Item* item : gone)
      if (const size_t place = placeOf(items, *item); place < items.size()) places.push_back(place);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    if (places.empty()) return;
    auto to = items.begin() + long(places.front());
    for (size_t k = 0; k < places.size(); ++k) {
      const auto from = items.begin() + long(places[k]) + 1;
      const auto end = k + 1 < places.size() ? items.begin() + long(places[k + 1]) : items.end();
      to = std::move(from, end, to);
    }
    items.erase(to, items.end());
  }
};

}  // namespace diagram
