/*
 * Decodes picture bytes into images and keeps each result under the picture's identity.
 */
#include "picture_cache.h"

namespace diagram_view {

QImage DecodePicture(const diagram::Picture& picture) {
  QImage image;
  const std::vector<uint8_t>& bytes = picture.bytes();
  if (!bytes.empty()) image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  return image;
}

const QImage& PictureCache::image(const diagram::Picture& picture) {
  static const QImage kNone;
  const void* id = picture.identity();
  if (!id) return kNone;
  auto it = entries_.find(id);
  // A failed decode is stored too, as a null image, so unreadable bytes are not tried again until
  // clear().
  if (it == entries_.end()) it = entries_.emplace(id, Entry{picture, DecodePicture(picture)}).first;
  return it->second.image;
}

}  // namespace diagram_view
