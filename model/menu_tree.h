#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xml/xml.h"

// Searches over whole menu trees, which nest `MenuItem` elements through their `MenuItems` to
// any depth. The walks are iterative and visit each node once, so no depth of nesting can
// exhaust the stack; keys are matched as whole values.
namespace model {

// Every `MenuItem` below `root` at any depth whose `BusinessProcessProperties/ActId` is `actId`
// in decimal, in document order.
std::vector<xml::Node> MenuItemsOfActivity(const xml::Node& root, int32_t actId);

// The same for any of the activities `actIds`, in one walk of the tree: each item once, in
// document order, however many of them it stands for.
std::vector<xml::Node> MenuItemsOfActivities(const xml::Node& root, const std::vector<int32_t>& actIds);

// The first `MenuItem`, in document order, below the `MenuItems` children of `profile` at any
// depth whose `Key` is `key`; a null node when there is none.
xml::Node MenuItemByKey(const xml::Node& profile, std::string_view key);

}  // namespace model
