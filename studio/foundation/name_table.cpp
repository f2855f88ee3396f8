/*
 * Stores names under indexes counted from any lower bound; reading and writing share one bounds
 * check.
 */
#include "name_table.h"

#include "com/com_error.h"

namespace VireoStudio {

NameTable::NameTable(int32_t lowerBound, int32_t upperBound)
    : lower_(lowerBound), names_(size_t(upperBound - lowerBound + 1)) {}

size_t NameTable::slot(int32_t index) const {
  if (index < lowerBound() || index > upperBound()) com::Raise(com::kSubscriptOutOfRange);
  // With lower bound 1, index 7 lands in slot 6.
  return size_t(index - lower_);
}

const std::string& NameTable::at(int32_t index) const { return names_[slot(index)]; }

void NameTable::set(int32_t index, std::string name) { names_[slot(index)] = std::move(name); }

}  // namespace VireoStudio
