#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace diagram {

// A picture of a node (or the control's mouse icon): the bytes of an image file, PNG or SVG,
// held in memory. Copies share the bytes, so assigning a node's picture to another node is
// assignment by reference; the bytes never change after creation. The default picture is empty.
class Picture {
 public:
  Picture() = default;
  static Picture FromBytes(std::vector<uint8_t> bytes);

  bool isEmpty() const { return !bytes_ || bytes_->empty(); }
  // The image file's bytes (empty for the empty picture).
  const std::vector<uint8_t>& bytes() const;
  // True when both share one set of bytes (one was assigned from the other).
  bool sameAs(const Picture& other) const { return bytes_ == other.bytes_; }
  // An identity for the shared bytes, the same for every copy; null for the empty picture.
  const void* identity() const { return isEmpty() ? nullptr : bytes_.get(); }

  // Equal content.
  friend bool operator==(const Picture& a, const Picture& b) { return a.bytes() == b.bytes(); }

 private:
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

}  // namespace diagram
