#pragma once

#include <string>
#include <unordered_map>

#include "diagram_errors.h"

namespace diagram {

// The items of one kind by key, for lookups in constant time. Only non-empty keys are indexed:
// "" is the key of any number of items that have none yet.
template <class Item>
class KeyIndex {
 public:
  Item* find(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : it->second;
  }

  // Moves `item` from `oldKey` to `newKey`; raises kDuplicateKey, changing nothing, when another
  // item holds `newKey`.
  void rekey(Item& item, const std::string& oldKey, const std::string& newKey) {
    if (!newKey.empty()) {
      auto [it, inserted] = map_.try_emplace(newKey, &item);
      if (!inserted && it->second != &item) RaiseDuplicateKey(newKey);
    }
    if (!oldKey.empty() && oldKey != newKey) map_.erase(oldKey);
  }

  void release(const std::string& key) {
    if (!key.empty()) map_.erase(key);
  }
  void clear() { map_.clear(); }
  void reserve(size_t n) { map_.reserve(n); }

 private:
  std::unordered_map<std::string, Item*> map_;
};

}  // namespace diagram
