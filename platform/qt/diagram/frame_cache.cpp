/*
 * Holds at most one rendered picture with the key it was made for, and gives it back while neither
 * the key nor the diagram changes. The diagram's events call drop(), which moves the picture to a
 * spare; canvas() hands that memory out to render into, and keep() stores the result. Since
 * canvas() drops the kept frame, find() has to come before it.
 */
#include "frame_cache.h"

#include <utility>

namespace diagram_view {

bool FrameCache::Key::operator==(const Key& other) const {
  return region == other.region && target == other.target && device == other.device &&
         palette == other.palette && options == other.options && dpiX == other.dpiX && dpiY == other.dpiY;
}

FrameCache::FrameCache(diagram::FlowDiagram& diagram) {
  using diagram::FlowLink;
  using diagram::FlowNode;
  using diagram::ItemChange;
  subscriptions_.listen(diagram.NodeAddedEvent, [this](FlowNode&) { drop(); });
  subscriptions_.listen(diagram.NodeRemovedEvent, [this](FlowNode&) { drop(); });
  subscriptions_.listen(diagram.NodeChangedEvent, [this](FlowNode&, ItemChange) { drop(); });
  subscriptions_.listen(diagram.LinkAddedEvent, [this](FlowLink&) { drop(); });
  subscriptions_.listen(diagram.LinkRemovedEvent, [this](FlowLink&) { drop(); });
  subscriptions_.listen(diagram.LinkChangedEvent, [this](FlowLink&, ItemChange) { drop(); });
  subscriptions_.listen(diagram.SelectionChangedEvent, [this] { drop(); });
  subscriptions_.listen(diagram.ViewChangedEvent, [this] { drop(); });
  subscriptions_.listen(diagram.ResetEvent, [this] { drop(); });
}

const QImage* FrameCache::find(const Key& key) const {
  // The pointer leads into frame_ and is good until the next drop(), canvas() or keep().
  return frame_ && frame_->key == key ? &frame_->image : nullptr;
}

QImage FrameCache::canvas(QSize size, QImage::Format format) {
  drop();
  // Taken out of the cache, the picture is the caller's alone and is painted without a copy.
  QImage image = std::move(spare_);
  spare_ = QImage();
  if (image.size() != size || image.format() != format) image = QImage(size, format);
  return image;
}

void FrameCache::drop() {
  // Without a frame the spare is left alone, so its memory survives a run of change events.
  if (!frame_) return;
  spare_ = std::move(frame_->image);
  frame_.reset();
}

void FrameCache::keep(const Key& key, QImage image) { frame_ = Frame{key, std::move(image)}; }

}  // namespace diagram_view
