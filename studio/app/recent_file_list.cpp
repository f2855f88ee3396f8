#include "recent_file_list.h"

#include "com/com_error.h"

namespace VireoStudio {

void RecentFileList::AddMRUItem(const std::string& pPath) {
  const int32_t index = CheckForDuplicateMRU(pPath);
  if (index == -1)
    InsertMRUItem(pPath);
  else
    MoveMRUItemToTop(pPath, index);
}

int32_t RecentFileList::CheckForDuplicateMRU(const std::string& pPath) const {
  for (int32_t i = 0; i <= UpperBound(); ++i)
    if (entries_[size_t(i)] == pPath) return i;
  return -1;
}

void RecentFileList::InsertMRUItem(const std::string& pPath) {
  if (UpperBound() < kMaxEntries - 1) entries_.emplace_back();
  for (int32_t i = UpperBound(); i >= 1; --i) entries_[size_t(i)] = entries_[size_t(i - 1)];
  entries_[0] = pPath;
}

void RecentFileList::MoveMRUItemToTop(const std::string& pPath, int32_t pIndex) {
  if (pIndex < 0 || pIndex > UpperBound()) com::Raise(com::kSubscriptOutOfRange);
  for (int32_t i = pIndex; i >= 1; --i) entries_[size_t(i)] = entries_[size_t(i - 1)];
  entries_[0] = pPath;
}

void RecentFileList::AddStored(const std::vector<std::string>& pStored) {
  for (auto stored = pStored.rbegin(); stored != pStored.rend(); ++stored) AddMRUItem(*stored);
}

}  // namespace VireoStudio
