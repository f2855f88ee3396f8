#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

// What keeps a net from being drawn whole, read from its XML alone. The control keys every node
// and every link by its id, so a second entity (or a second link) of an id already met cannot be
// drawn, nor a link whose `EntityDstId` names no entity of the net. Ids compare as the numbers
// the drawing reads; an entity whose `EntityId` is not a number is left to the drawing.
namespace VireoCanvas {

struct DrawingFault {
  enum class Kind { DuplicateId, MissingEntity };
  Kind kind;
  // The id met twice, or the id the link names (its trimmed text when it is not a number).
  std::string id;
  friend bool operator==(const DrawingFault&, const DrawingFault&) = default;
};

// The net's faults, each once: the ids of entities met again, then the faults of the links, each
// in document order; empty for a net that can be drawn whole. The first entity of an id is the
// one drawn; the links of a later one are not examined.
std::vector<DrawingFault> DrawingFaults(const xml::Node& pNet);

// The number the text of the element at `path` below `element` stands for, as the drawing
// reads an id, or none when there is no such element or no number.
std::optional<int32_t> IdNumber(const xml::Node& element, const char* path);

// The entity's `Properties/Index`, or none when it is missing or holds no number.
std::optional<int32_t> DrawingIndex(const xml::Node& pEntity);

// For the time of one drawing or saving, takes out of the net what cannot be drawn, and puts
// every piece back where it was when it ends (also when the drawing fails), so what the
// control never showed is kept in the net as the file had it.
class DrawableNet {
 public:
  explicit DrawableNet(const xml::Node& pNet);
  ~DrawableNet();
  DrawableNet(const DrawableNet&) = delete;
  DrawableNet& operator=(const DrawableNet&) = delete;

 private:
  struct SetAside {
    xml::Node node;
    xml::Node parent;
    xml::Node next;
  };
  std::vector<SetAside> aside_;
};

}  // namespace VireoCanvas
