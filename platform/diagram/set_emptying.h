#pragma once

// Emptying the sets of changed items that the followers of a diagram keep.
namespace diagram {

// Empties `set`. Clearing walks every bucket a set has grown to: a set that holds about as many
// items as it has buckets is cleared and keeps its buckets for the next change of that size (a
// drag of a large selection, step after step), one that a large change left with far more
// buckets than items starts afresh, and an empty one is left alone. Emptying after a small change
// thus costs nothing that grows with the diagram.
template <class Set>
void EmptySet(Set& set) {
  if (set.empty()) return;
  if (set.bucket_count() > 64 && set.size() * 8 < set.bucket_count())
    Set().swap(set);
  else
    set.clear();
}

}  // namespace diagram
