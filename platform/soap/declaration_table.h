#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "xml/namespaces.h"

namespace soap {

// Declarations of a description by qualified name, filled once while the documents are read and
// then only looked up. The names are views into the documents, so the documents must outlive the
// table. The entries lie in one array in the order they were added (document order), and the
// look-up slots are a small array of their hashes beside it, so that a large description is
// indexed without an allocation per declaration and looked up without chasing pointers.
template <class Value>
class DeclarationTable {
 public:
  // Adds `value` under `name` unless the name is taken: the first declaration of a name holds.
  void Add(const xml::QNameView& name, const Value& value) {
    const size_t hash = name.hash();
    if (FindHashed(name, hash)) return;
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back({name, hash, value});
    Place(hash, uint32_t(entries_.size()));
    byLocal_.clear();
  }

  const Value* Find(const xml::QNameView& name) const { return FindHashed(name, name.hash()); }

  // The only declaration whose local name is `local`, whatever its namespace; null when there is
  // none or there are several. For references whose prefix the document did not declare.
  const Value* OnlyNamed(std::string_view local) const {
    if (byLocal_.empty() && !entries_.empty()) {
      byLocal_.reserve(entries_.size());
      for (const Entry& entry : entries_) {
        const auto [at, added] = byLocal_.emplace(entry.name.local, &entry.value);
        if (!added) at->second = nullptr;
      }
    }
    const auto found = byLocal_.find(local);
    return found == byLocal_.end() ? nullptr : found->second;
  }

 private:
  struct Entry {
    xml::QNameView name;
    size_t hash;
    Value value;
  };

  // A slot holds an entry's number plus one (0: empty) and the upper half of its hash, so that
  // most slots that do not match are passed over without looking at the entry.
  static uint64_t Slot(size_t hash, uint32_t number) { return uint64_t(hash >> 32) << 32 | number; }

  const Value* FindHashed(const xml::QNameView& name, size_t hash) const {
    // References mostly come in the order the declarations were written: the entry found last
    // and the one after it are looked at first, so that such a run of look-ups walks the entries
    // front to back and touches no slot.
    for (size_t guess = lastFound_; guess < entries_.size() && guess <= lastFound_ + 1; ++guess) {
      const Entry& entry = entries_[guess];
      if (entry.hash == hash && entry.name == name) {
        lastFound_ = guess;
        return &entry.value;
      }
    }
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = uint32_t(uint64_t(hash) >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const uint64_t slot = slots_[at];
      const uint32_t number = uint32_t(slot);
      if (number == 0) return nullptr;
      if (uint32_t(slot >> 32) != tag) continue;
      const Entry& entry = entries_[number - 1];
      if (entry.hash == hash && entry.name == name) {
        lastFound_ = number - 1;
        return &entry.value;
      }
    }
  }

  void Place(size_t hash, uint32_t number) {
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = Slot(hash, number);
  }

  void Grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
    for (uint32_t number = 1; number <= entries_.size(); ++number) Place(entries_[number - 1].hash, number);
    entries_.reserve(slots_.size() / 2);
  }

  std::vector<Entry> entries_;
  std::vector<uint64_t> slots_;
  mutable size_t lastFound_ = 0;
  mutable std::unordered_map<std::string_view, const Value*> byLocal_;
};

}  // namespace soap
