#pragma once

#include <cstdint>

#include "xml/xml.h"

// The kinds of node `cCustomize::GetNewNode` makes: the W3C DOM node-type codes.
enum VireoNodeXMLTypes : int32_t {
  VireoNodeElement = 1,
  VireoNodeAttribute = 2,
  VireoNodeText = 3,
  VireoNodeCDATA = 4,
  VireoNodeEntityReference = 5,
  VireoNodeEntity = 6,
  VireoNodeProcesingInstruction = 7,
  VireoNodeComment = 8,
  VireoNodeDocument = 9,
  VireoNodeDocumentType = 10,
  VireoNodeDocumentFragment = 11,
  VireoNodeNotation = 12,
};

namespace prefs {

// Both enumerations carry the DOM codes, so the mapping keeps the number.
inline xml::NodeType ToNodeType(VireoNodeXMLTypes type) { return static_cast<xml::NodeType>(type); }

}  // namespace prefs
