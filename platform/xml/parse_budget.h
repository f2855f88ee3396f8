#pragma once

#include <cstdint>

// What the trees of one or more parses may take in memory together. A parse made under a budget
// counts what each node it builds takes (the node, its name, its text, its attributes and its
// namespace declarations, as the allocator hands them out) the moment the parser builds it, and
// refuses the document (kRefusedCost) as soon as the next node would pass the limit: a refused
// parse never holds more than the budget, whatever the size of its text. A budget may be spent
// by several documents one after another (a description and its imports, a template and the
// sub-templates added into it) and is used by one thread at a time.
namespace xml {

class ParseBudget {
 public:
  explicit ParseBudget(uint64_t limitBytes) : limit_(limitBytes) {}

  uint64_t limit() const { return limit_; }
  uint64_t spent() const { return spent_; }
  // Whether anything was refused for want of room, by a parse or by Spend.
  bool refused() const { return refused_; }

  // Counts `bytes` as taken; false, counting nothing, when they would pass the limit.
  bool Spend(uint64_t bytes);
  // Gives back what a tree that was freed had taken.
  void GiveBack(uint64_t bytes) { spent_ -= bytes < spent_ ? bytes : spent_; }

 private:
  uint64_t limit_;
  uint64_t spent_ = 0;
  bool refused_ = false;
};

}  // namespace xml
