#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "xml/namespaces.h"

namespace soap {

// A named declaration of a description: the element and its qualified name, whose namespace is
// the target namespace the declaration belongs to. Views into the description's documents.
struct Declaration {
  xml::QNameView name;
  xml::ElementView node;

  // False for the empty declaration a look-up gives when it finds none.
  explicit operator bool() const { return bool(node); }
};

// Declarations by qualified name, taken while the documents are walked and then only looked up.
// The names are views into the documents, so the documents must outlive the table. Look-ups
// give declarations by value, as entries move while the table fills; one table is used by one
// thread at a time.
//
// A declaration is handed over before its name is read (Defer) and read only when a look-up
// needs it: references mostly come in the order the declarations were written, so each one is
// read just before the reference that wants it and both are then still in the processor's
// caches, however large the description. The entries lie in one array in the order they were
// handed over, with a small array of slots beside it, and the entry found last and the one
// after it are looked at first; so a large description is indexed without an allocation per
// declaration and looked up without chasing pointers. Whatever the order of the look-ups, the
// first declaration of a name holds.
class DeclarationTable {
 public:
  // `namedOnly`: declarations without a name attribute are left out rather than named "".
  explicit DeclarationTable(bool namedOnly) : namedOnly_(namedOnly) {}

  // Takes `element` as a declaration of `ns` named by its name attribute, read on demand.
  void Defer(xml::ElementView element, std::string_view ns) { pending_.push_back({{ns, {}}, element}); }

  // The first declaration named `name`, or an empty one.
  Declaration Find(const xml::QNameView& name) const {
    const size_t hash = name.hash();
    if (const size_t at = FindHashed(name, hash); at != kNone) return entries_[at].declaration;
    // Not read yet: read the waiting declarations up to the first of that name.
    while (read_ < pending_.size())
      if (const size_t at = ReadNext(); at != kNone && entries_[at].declaration.name == name)
        return entries_[at].declaration;
    return {};
  }

  // The only declaration whose local name is `local`, whatever its namespace; an empty one when
  // there is none or there are several. For references whose prefix the document did not declare.
  Declaration OnlyNamed(std::string_view local) const {
    while (read_ < pending_.size()) ReadNext();
    if (byLocal_.empty()) {
      byLocal_.reserve(entries_.size());
      for (size_t at = 0; at < entries_.size(); ++at) {
        const auto [known, added] = byLocal_.emplace(entries_[at].declaration.name.local, at);
        if (!added) known->second = kNone;
      }
    }
    const auto found = byLocal_.find(local);
    return found == byLocal_.end() || found->second == kNone ? Declaration()
                                                             : entries_[found->second].declaration;
  }

 private:
  struct Entry {
    Declaration declaration;
    size_t hash;
  };

  static constexpr size_t kNone = SIZE_MAX;

  // Reads the next waiting declaration; gives its entry when it is the first of its name.
  size_t ReadNext() const {
    Declaration declaration = pending_[read_++];
    if (namedOnly_ && !declaration.node.hasAttribute("name")) return kNone;
    declaration.name.local = declaration.node.attribute("name");
    const size_t hash = declaration.name.hash();
    if (FindHashed(declaration.name, hash) != kNone) return kNone;
    if (slots_.size() < pending_.size() * 2) Size();
    entries_.push_back({declaration, hash});
    Place(hash, uint32_t(entries_.size()));
    return entries_.size() - 1;
  }

  // A slot holds an entry's number plus one (0: empty) and the upper half of its hash, so that
  // most slots that do not match are passed over without looking at the entry.
  static uint64_t Slot(size_t hash, uint32_t number) { return uint64_t(hash) >> 32 << 32 | number; }

  bool Matches(size_t at, const xml::QNameView& name, size_t hash) const {
    const Entry& entry = entries_[at];
    if (entry.hash != hash || entry.declaration.name != name) return false;
    lastFound_ = at;
    return true;
  }

  size_t FindHashed(const xml::QNameView& name, size_t hash) const {
    for (size_t guess = lastFound_; guess < entries_.size() && guess <= lastFound_ + 1; ++guess)
      if (Matches(guess, name, hash)) return guess;
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = uint32_t(uint64_t(hash) >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const uint64_t slot = slots_[at];
      const uint32_t number = uint32_t(slot);
      if (number == 0) return kNone;
      if (uint32_t(slot >> 32) == tag && Matches(number - 1, name, hash)) return number - 1;
    }
  }

  void Place(size_t hash, uint32_t number) const {
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = Slot(hash, number);
  }

  // Sized for every declaration handed over, which the entries never outnumber, so the slots
  // stay at most half full; once all are handed over before the first look-up, this happens once.
  void Size() const {
    size_t slots = 16;
    while (slots < pending_.size() * 2) slots *= 2;
    slots_.assign(slots, 0);
    entries_.reserve(pending_.size());
    for (uint32_t number = 1; number <= entries_.size(); ++number) Place(entries_[number - 1].hash, number);
  }

  bool namedOnly_;
  std::vector<Declaration> pending_;
  // What look-ups have read so far; reading on demand does not change what the table holds.
  mutable size_t read_ = 0;
  mutable std::vector<Entry> entries_;
  mutable std::vector<uint64_t> slots_;
  mutable size_t lastFound_ = 0;
  // Built once every declaration is read: the entry of each local name, kNone for several.
  mutable std::unordered_map<std::string_view, size_t> byLocal_;
};

}  // namespace soap
