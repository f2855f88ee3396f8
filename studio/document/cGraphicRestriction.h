#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// The rules a link drawn on the diagram must pass before it enters the net and the model. The
// object keeps nothing: a caller makes one, asks, and drops it.
class cGraphicRestriction {
 public:
  // Whether an entity of kind `pSourceKind` may be linked to one of kind `pTargetKind`: a fixed
  // table of kind pairs, compared exactly (letter case counts). No kind may reach its own kind.
  bool ValidateLink(std::string_view pSourceKind, std::string_view pTargetKind) const;

  // Whether the links already in `pNet` (the net the link is drawn in) allow the new one, given
  // the diagram keys ("K|" and the id) and kinds of its two shapes. Refused are a link opposite
  // to one that already joins a refined activity with a state or a sub-process, a second link
  // from an initial activity to any sub-process, and a second link in the same direction between
  // two shapes whose link gives the model a post-state or a guarded pre-state (an activity or
  // external process to a state or output connector; a state, sub-process or input connector to
  // an activity of the kinds that take a pre-state): the model holds one of those per activity
  // and state. Out-links whose destination names no entity of the net are passed over. Reads the net and
  // changes nothing. Errors (13 or 6 for a key that holds no 32-bit number, 91 for a net without `Entities`)
  // carry " cGraphicRestriction.ValidateLinkInOut() ".
  bool ValidateLinkInOut(const xml::Node& pNet, const std::string& pSourceKey, const std::string& pTargetKey,
                         std::string_view pSourceKind, std::string_view pTargetKind) const;
};
