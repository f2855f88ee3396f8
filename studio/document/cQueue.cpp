/*
 * Keeps the waiting records in a deque for their order and their keys in a set for the duplicate
 * test. Both change together, so a key can be added again once its record has been taken out.
 */
#include "cQueue.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace {

// The error a keyed collection raises for a key it already holds.
constexpr int32_t kKeyAlreadyHeld = 457;

std::string KeyOf(const cDataEntity& entity) {
  return "N" + com::ToText(entity.NetId) + "|E" + com::ToText(entity.EntityId);
}

}  // namespace

void cQueue::Add(std::shared_ptr<cDataEntity> pEntity) {
  com::WithLocation(" cQueue.Add() ", [&] {
    if (!pEntity) com::Raise(com::kObjectNotSet);
    std::string key = KeyOf(*pEntity);
    if (keys_.contains(key))
      throw com::ComError(kKeyAlreadyHeld,
                          "This key is already associated with an element of this collection");
    records_.emplace_back(key, std::move(pEntity));
    try {
      keys_.insert(std::move(key));
    } catch (...) {
      // The key could not be stored, so the record goes back out; otherwise the list would hold a
      // record its key set does not know.
      records_.pop_back();
      throw;
    }
  });
}

std::shared_ptr<cDataEntity> cQueue::Remove() {
  if (records_.empty()) return nullptr;
  auto [key, entity] = std::move(records_.front());
  records_.pop_front();
  keys_.erase(key);
  return entity;
}

int32_t cQueue::Count() const { return static_cast<int32_t>(records_.size()); }
