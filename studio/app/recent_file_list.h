#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VireoStudio {

// The recent-file list of the designer: the full paths of the four process documents used most
// recently, the most recent first. Paths are compared with letter case respected, as file names
// are on this system, so two files whose names differ only in case keep an entry each.
class RecentFileList {
 public:
  static constexpr int32_t kMaxEntries = 4;

  // The index of the last entry; -1 when the list is empty.
  int32_t UpperBound() const { return int32_t(entries_.size()) - 1; }
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // Puts the path at the top: an entry equal to it moves there, otherwise it is inserted.
  void AddMRUItem(const std::string& pPath);
  // The index of the entry equal to the path; -1 when none. Blanks are not trimmed.
  int32_t CheckForDuplicateMRU(const std::string& pPath) const;
  // Inserts the path at the top; the oldest entry falls off a full list.
  void InsertMRUItem(const std::string& pPath);
  // Moves the entry at `pIndex` to the top, storing `pPath` as its text.
  void MoveMRUItemToTop(const std::string& pPath, int32_t pIndex);
  // Fills the list from stored paths, most recent first: added from the last to the first, so
  // the first stays on top, only the first four are kept and stored duplicates merge.
  void AddStored(const std::vector<std::string>& pStored);

 private:
  std::vector<std::string> entries_;
};

}  // namespace VireoStudio
