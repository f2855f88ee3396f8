#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace diagram {

// The selected items of one kind in the order they were selected. Selecting and deselecting
// take constant time: each item carries the stamp of its selection (0 when it is not
// selected) and an entry whose stamp no longer matches is dropped the next time the list is
// read. Before items are destroyed, the control deselects them and calls purge(), so no entry
// outlives its item.
template <class Item>
class SelectionList {
 public:
  // Returns whether the item's state changed.
  bool set(Item& item, bool on) {
    if ((item.selStamp_ != 0) == on) return false;
    if (on) {
      item.selStamp_ = ++lastStamp_;
      entries_.emplace_back(&item, item.selStamp_);
      ++count_;
    } else {
      item.selStamp_ = 0;
      --count_;
      if (entries_.size() > 2 * count_ + 32) purge();
    }
    return true;
  }

  std::vector<Item*> items() const {
    purge();
    std::vector<Item*> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
  }

  // The most recently selected item still selected, or null.
  Item* last() const {
    purge();
    return entries_.empty() ? nullptr : entries_.back().first;
  }

  size_t count() const { return count_; }

  void purge() const {
    if (entries_.size() == count_) return;
    std::erase_if(entries_, [](const auto& e) { return e.first->selStamp_ != e.second; });
  }

 private:
  mutable std::vector<std::pair<Item*, uint64_t>> entries_;
  size_t count_ = 0;
  uint64_t lastStamp_ = 0;
};

}  // namespace diagram
