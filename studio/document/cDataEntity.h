#pragma once

#include <cstdint>
#include <string>

// One entity of one net, as the walks and searches over the nets collect it: a plain record
// that its users fill and read freely.
struct cDataEntity {
  int32_t EntityId = 0;     // the entity's `EntityId` in its net
  int32_t NetId = 0;        // the `NetId` of the net that holds it
  std::string EntityType;   // the entity kind
  std::string ActId;        // the model id it shows, as text
  std::string Description;  // its text in the document's default language
};
