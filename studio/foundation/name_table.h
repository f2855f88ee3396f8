#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VireoStudio {

// A table of localized names indexed from a fixed lower bound (the day names from 1, the unit
// names from 0). Every entry exists from the start and holds an empty text until it is filled.
class NameTable {
 public:
  NameTable(int32_t lowerBound, int32_t upperBound);

  int32_t lowerBound() const { return lower_; }
  int32_t upperBound() const { return lower_ + int32_t(names_.size()) - 1; }

  // The entry at `index`; raises 9 outside the bounds.
  const std::string& at(int32_t index) const;
  void set(int32_t index, std::string name);

 private:
  size_t slot(int32_t index) const;

  int32_t lower_;
  std::vector<std::string> names_;
};

}  // namespace VireoStudio
