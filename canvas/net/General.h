#pragma once

#include <cstdint>
#include <string>

// The net library's shared module: the conversions between ids and diagram keys, and the shape
// and link behaviour that every shape class and both link classes forward to.
namespace VireoCanvas::General {

// The diagram key of an entity or link id: "K|" and the id in decimal ("K|12", "K|-3").
std::string gKeyFromId(int32_t pId);
// The id in a diagram key: its characters from the third on, read as every number of a net is;
// the first two are not examined. Raises 13 when the rest is not a number.
int32_t gIdFromKey(const std::string& pKey);

}  // namespace VireoCanvas::General
