#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

// The net object: the one public class of the net library. It works on the `Net` element of one
// net (and on the flow-diagram control that shows it) handed in by the caller and keeps nothing
// between calls, so the designer makes one for each operation and drops it.
class cNet {
 public:
  int32_t GetId(const xml::Node& pNet) const;
  int32_t GetParentNetId(const xml::Node& pNet) const;
  void SetParentNetId(const xml::Node& pNet, int32_t pNetParentId) const;
  // A new `Net` element from the net template `Net.xml` of the folder `pPathNet`, in a document
  // of its own, with `NetId` `pId` and the title "Net #" and the id. A template that does not
  // load raises the parser's error code with "DOM : " and the parser's reason.
  xml::Node Create(const std::string& pPathNet, int32_t pId) const;
  // The net's id counter: the last id given to an entity or a link of the net.
  int32_t GetLastEntityId(const xml::Node& pNet) const;
  void SetLastEntityId(const xml::Node& pNet, int32_t pId) const;
};
