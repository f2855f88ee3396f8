/*
 * Holds image bytes in one shared constant vector; empty input leaves the pointer null, which
 * reads back as no bytes.
 */
#include "picture.h"

namespace diagram {

Picture Picture::FromBytes(std::vector<uint8_t> bytes) {
  Picture p;
  if (!bytes.empty()) p.bytes_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return p;
}

const std::vector<uint8_t>& Picture::bytes() const {
  // Static, so the returned reference outlives the call.
  static const std::vector<uint8_t> kNone;
  return bytes_ ? *bytes_ : kNone;
}

}  // namespace diagram
