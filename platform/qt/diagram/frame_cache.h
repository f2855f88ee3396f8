#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <optional>

#include "com/event.h"
#include "diagram/flow_diagram.h"
#include "diagram/geometry.h"

// The picture of the last render of a diagram at a small scale, kept to be shown again as long
// as nothing it shows changed: a view that shows the whole of a large net paints every shape and
// text at each repaint, most of them a few pixels wide, while the picture of them is copied in a
// fraction of that time. It follows the diagram's content, selection and view events; any of
// them lets the picture go, and the next render is made into its memory when the size and kind
// are the same, rather than into a new picture of the screen's size. The diagram must outlive it.
namespace diagram_view {

class FrameCache {
 public:
  // What a render paints depends on besides the diagram: the region, where it goes on the
  // device, and what the request asks for.
  struct Key {
    diagram::Rect region;
    QRectF target;
    QTransform device;
    qint64 palette = 0;
    int options = 0;
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const Key& other) const;
  };

  explicit FrameCache(diagram::FlowDiagram& diagram);
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // The picture kept for `key`, or null.
  const QImage* find(const Key& key) const;
  // A picture of `size` and `format` to render into, made of the last one's memory when it
  // has them; what it holds is left from before.
  QImage canvas(QSize size, QImage::Format format);
  void keep(const Key& key, QImage image);

 private:
  void drop();

  struct Frame {
    Key key;
    QImage image;
  };
  std::optional<Frame> frame_;
  QImage spare_;  // the picture of the frame let go
  com::Subscriptions subscriptions_;
};

}  // namespace diagram_view
