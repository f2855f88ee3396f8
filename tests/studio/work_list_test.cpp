/*
 * Checks that cQueue hands records back in the order they were added, gives null when empty and
 * refuses an entity it already holds. Record builds the inputs, and Drain empties a queue through
 * Count and Remove so that its contents can be compared as one vector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cQueue.h"
#include "testkit.h"

namespace {

std::shared_ptr<cDataEntity> Record(int32_t netId, int32_t entityId) {
  auto record = std::make_shared<cDataEntity>();
  record->NetId = netId;
  record->EntityId = entityId;
  return record;
}

// Empties the list, returning what came out in order.
std::vector<std::shared_ptr<cDataEntity>> Drain(cQueue& queue) {
  std::vector<std::shared_ptr<cDataEntity>> out;
  while (queue.Count() >= 1) out.push_back(queue.Remove());
  return out;
}

TEST(WorkList, ANewListIsEmptyAndRemoveOnItGivesNoRecord) {
  cQueue queue;
  EXPECT_EQ(queue.SubProId, 0);
  EXPECT_EQ(queue.Remove(), nullptr);
  EXPECT_EQ(queue.Count(), 0);
}

TEST(WorkList, RecordsComeOutInTheOrderTheyWentIn) {
  cQueue queue;
  // Net 1 entity 23 and net 12 entity 3 are two entities: the key keeps them apart.
  const std::vector<std::shared_ptr<cDataEntity>> records = {Record(1, 23), Record(12, 3), Record(2, 23)};
  for (const auto& record : records) queue.Add(record);
  EXPECT_EQ(queue.Count(), 3);
  EXPECT_EQ(Drain(queue), records);  // the very records added, not copies
  EXPECT_EQ(queue.Remove(), nullptr);
  EXPECT_EQ(queue.Count(), 0);
}

TEST(WorkList, AnEntityHeldAlreadyRaisesAndLeavesTheListUnchanged) {
  cQueue queue;
  const auto first = Record(1, 2);
  const auto second = Record(1, 3);
  queue.Add(first);
  queue.Add(second);
  // This is a new object with the ids of `first`, so the collision comes from the ids and not from
  // the pointer.
  EXPECT_COM_ERROR(queue.Add(Record(1, 2)), 457, " cQueue.Add() ");
  EXPECT_COM_ERROR(queue.Add(nullptr), com::kObjectNotSet, " cQueue.Add() ");
  EXPECT_EQ(queue.Count(), 2);
  // Draining after both refused calls shows that neither the duplicate nor the null disturbed the
  // order.
  EXPECT_EQ(Drain(queue), (std::vector<std::shared_ptr<cDataEntity>>{first, second}));
}

}  // namespace
