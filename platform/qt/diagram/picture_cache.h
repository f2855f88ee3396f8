#pragma once

#include <QImage>
#include <unordered_map>

#include "diagram/picture.h"

// Decoded pictures, so that a view decodes each picture's bytes once and not on every paint.
// An entry holds its picture, which keeps the shared bytes (and so the identity the entry is
// found by) alive until the cache is cleared.
namespace diagram_view {

class PictureCache {
 public:
  // The decoded image; a null image when the bytes are empty or not an image Qt can read.
  const QImage& image(const diagram::Picture& picture);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    diagram::Picture picture;
    QImage image;
  };
  std::unordered_map<const void*, Entry> entries_;
};

// Decodes without caching.
QImage DecodePicture(const diagram::Picture& picture);

}  // namespace diagram_view
