/*
 * Checks that an event calls its subscribers in the order they joined and that one removed by its
 * id misses later raises.
 */
#include <gtest/gtest.h>

#include "com/event.h"

namespace {

TEST(Event, SubscribersRunInOrderAndCanLeave) {
  com::Event<int> e;
  std::vector<std::string> seen;
  int first = e.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
  e.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
  e.Raise(1);
  e.Unsubscribe(first);
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
}

}  // namespace
