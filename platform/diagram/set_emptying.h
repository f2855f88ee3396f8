#pragma once

// Emptying the sets of changed items that the followers of a diagram keep.
namespace diagram {

// Empties `set`. Clearing walks every bucket a set has grown to, so one that a large change made
// large starts afresh instead, and an empty one is left alone: emptying after a small change
// costs nothing that grows with the diagram.
template <class Set>
void EmptySet(Set& set) {
  if (set.empty()) return;
  if (set.bucket_count() > 64)
    Set().swap(set);
  else
    set.clear();
}

}  // namespace diagram
