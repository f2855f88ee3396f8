#pragma once

#include <QPolygonF>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "diagram/flow_diagram.h"
#include "diagram/item_changes.h"
#include "diagram/spatial_grid.h"
#include "frame_cache.h"
#include "node_painter.h"

// Which nodes and links of a diagram a region shows, found through a grid over what each one
// paints (spatial_grid.h), and each node's look laid out once. It follows the diagram's change
// events (item_changes.h) and redoes an item's entry only when it is asked for after a change. It
// is a cache: before it answers it rebuilds itself whenever its count of items differs from the
// diagram's. The diagram must outlive the index.
namespace diagram_view {

class PictureCache;

class PaintIndex final : diagram::ItemChanges::Index {
 public:
  PaintIndex(diagram::FlowDiagram& diagram, PictureCache* pictures);
  PaintIndex(const PaintIndex&) = delete;
  PaintIndex& operator=(const PaintIndex&) = delete;

  struct Shown {
    std::vector<const diagram::FlowNode*> nodes;  // in drawing order, back first
    std::vector<const NodeLook*> looks;           // each node's look (look()), beside it
    std::vector<const diagram::FlowLink*> links;  // the same
    std::vector<const QPolygonF*> paths;          // each link's path (path()), beside it
  };
  // The nodes and links whose painted extent meets `area` (diagram units).
  Shown shown(const diagram::Rect& area);
  // The node's look, laid out again only after its text, font, size or picture changed: it is the
  // same at every zoom, the text being laid out in diagram units.
  const NodeLook& look(const diagram::FlowNode& node);
  // The link's path (FlowLink::path), worked out again only after the link or one of its two
  // nodes changed.
  const QPolygonF& path(const diagram::FlowLink& link);
  // What an item paints (NodeExtent, LinkExtent), as the index holds it.
  diagram::Rect extentOf(const diagram::FlowNode& node);
  diagram::Rect extentOf(const diagram::FlowLink& link);

  // Why the index disagrees with a plain walk over the diagram, or nothing when it agrees: the
  // same items, each with the extent its painter gives it now, links in the diagram's order.
  std::optional<std::string> disagreement();

  // The picture of the last render at a small scale (frame_cache.h).
  FrameCache& frames() { return frames_; }

 private:
  // The node grid lists these entries, so that what a query finds comes with its look.
  struct NodeEntry {
    const diagram::FlowNode* node = nullptr;
    std::optional<NodeLook> look;
  };

  void clear() override;
  void place(const diagram::FlowNode& node) override;
  void place(const diagram::FlowLink& link) override;
  void drop(const diagram::FlowNode& node) override;
  void drop(const diagram::FlowLink& link) override;
  bool holds(size_t nodes, size_t links) const override;
  const NodeLook& lookOf(NodeEntry& entry);
  const QPolygonF& pathOf(const diagram::FlowLink& link);
  NodeEntry& nodeEntry(const diagram::FlowNode& node);
  void reach(const diagram::Rect& extent);
  // Every item, in the diagram's order, for an area that holds all that the index placed.
  Shown everything();

  diagram::FlowDiagram& diagram_;
  PictureCache* pictures_;
  diagram::SpatialGrid nodeGrid_;
  diagram::SpatialGrid linkGrid_;
  std::unordered_map<const diagram::FlowNode*, NodeEntry> nodes_;
  std::unordered_map<const diagram::FlowLink*, std::optional<QPolygonF>> paths_;
  std::vector<const void*> found_;
  // A rectangle holding every extent placed since the last clear (also those moved or dropped
  // since); none before the first.
  std::optional<diagram::Rect> reach_;
  FrameCache frames_;
  // Last: it stops following the diagram before the entries go.
  diagram::ItemChanges changes_;
};

}  // namespace diagram_view
