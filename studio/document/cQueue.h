#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "cDataEntity.h"

// A first-in-first-out work list of entity records, collected for one sub-process. Each record is
// held under the key "N<NetId>|E<EntityId>", so one entity of one net is held at most once; the
// list shares the caller's records rather than copying them.
class cQueue {
 public:
  // The sub-process whose members the list collects; 0 in a new list.
  int32_t SubProId = 0;

  // Appends the record. A null record raises 91; a record whose net and entity the list already
  // holds raises 457 and leaves the list as it was. Errors carry " cQueue.Add() ".
  void Add(std::shared_ptr<cDataEntity> pEntity);
  // Takes the oldest record out of the list and returns it; null when the list is empty.
  std::shared_ptr<cDataEntity> Remove();
  int32_t Count() const;

 private:
  // Each record with the key it was added under (a caller may change the record afterwards).
  std::deque<std::pair<std::string, std::shared_ptr<cDataEntity>>> records_;
  std::unordered_set<std::string> keys_;
};
