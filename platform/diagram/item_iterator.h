#pragma once

#include <cstddef>
#include <iterator>

namespace diagram {

// Iterates a container of item pointers (raw or owning) and yields the items themselves, so a
// collection reads `for (FlowNode& node : diagram.nodes())`.
template <class Item, class It>
class ItemIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Item;
  using difference_type = std::ptrdiff_t;
  using pointer = Item*;
  using reference = Item&;

  ItemIterator() = default;
  explicit ItemIterator(It it) : it_(it) {}
  Item& operator*() const { return **it_; }
  Item* operator->() const { return &**it_; }
  ItemIterator& operator++() {
    ++it_;
    return *this;
  }
  ItemIterator operator++(int) {
    ItemIterator old = *this;
    ++it_;
    return old;
  }
  friend bool operator==(const ItemIterator& a, const ItemIterator& b) { return a.it_ == b.it_; }

 private:
  It it_{};
};

// A pair of item iterators, for range-for.
template <class Item, class It>
class ItemRange {
 public:
  using iterator = ItemIterator<Item, It>;
  ItemRange(It first, It last) : first_(first), last_(last) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(last_); }

 private:
  It first_;
  It last_;
};

}  // namespace diagram
