#include "paint_index.h"

#include <algorithm>
#include <string>
#include <utility>

#include "link_painter.h"

namespace diagram_view {

namespace {

bool SameLayout(const NodeLayout& a, const NodeLayout& b) {
  return a.textRect == b.textRect && a.textFlags == b.textFlags && a.pictureRect == b.pictureRect;
}

std::string Describe(const char* what, const diagram::FlowItem& item) {
  return std::string(what) + " '" + item.Key() + "'";
}

}  // namespace

PaintIndex::PaintIndex(diagram::FlowDiagram& diagram, PictureCache* pictures)
    : diagram_(diagram), pictures_(pictures) {
  follow();
}

void PaintIndex::follow() {
  using diagram::FlowLink;
  using diagram::FlowNode;
  using diagram::ItemChange;
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) {
    nodes_[&node] = {&node, {}};
    dirtyNodes_.insert(&node);
  });
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode& node) {
    auto it = nodes_.find(&node);
    if (it != nodes_.end()) nodeGrid_.remove(&it->second);
    nodes_.erase(&node);
    dirtyNodes_.erase(&node);
  });
  subscriptions_.listen(diagram_.NodeChangedEvent,
                        [this](FlowNode& node, ItemChange c) { nodeChanged(node, c); });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) {
    links_[&link] = {++front_};
    dirtyLinks_.insert(&link);
  });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink& link) {
    links_.erase(&link);
    dirtyLinks_.erase(&link);
    linkGrid_.remove(&link);
  });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (c == ItemChange::ZOrder) linkRestacked(link);
    if (c == ItemChange::Points || c == ItemChange::Appearance) linkChanged(link);
  });
  subscriptions_.listen(diagram_.ViewChangedEvent, [this] { viewChanged(); });
  subscriptions_.listen(diagram_.ResetEvent, [this] { rebuildDue_ = true; });
}

void PaintIndex::nodeChanged(const diagram::FlowNode& node, diagram::ItemChange change) {
  if (change != diagram::ItemChange::Geometry && change != diagram::ItemChange::Appearance) return;
  dirtyNodes_.insert(&node);
  // A link's path ends on the outlines of its two nodes. When a node moves or is resized the
  // diagram tells of each of its links itself, since their ends follow the node.
  if (change == diagram::ItemChange::Geometry) return;
  for (const diagram::FlowLink& link : node.OutLinks()) linkChanged(link);
  for (const diagram::FlowLink& link : node.InLinks()) linkChanged(link);
}

void PaintIndex::linkChanged(const diagram::FlowLink& link) { dirtyLinks_.insert(&link); }

const QPolygonF& PaintIndex::path(const diagram::FlowLink& link) {
  refresh();
  return pathOf(link, links_[&link]);
}

const QPolygonF& PaintIndex::pathOf(const diagram::FlowLink& link, LinkEntry& entry) {
  if (!entry.path) entry.path = ToPolygon(link.path());
  return *entry.path;
}

void PaintIndex::linkRestacked(const diagram::FlowLink& link) {
  auto it = links_.find(&link);
  if (it == links_.end()) return;
  // The diagram moved the link to one end of its drawing order; the first link is the back.
  bool atBack = &*diagram_.links().begin() == &link && diagram_.linkCount() > 1;
  it->second.order = atBack ? --back_ : ++front_;
}

void PaintIndex::viewChanged() {
  if (diagram_.xZoom() == xZoom_ && diagram_.yZoom() == yZoom_) return;
  xZoom_ = diagram_.xZoom();
  yZoom_ = diagram_.yZoom();
  // Text is laid out for the zoom it is shown at: every look is laid out again when next painted.
  for (auto& [node, entry] : nodes_) {
    entry.look.reset();
    dirtyNodes_.insert(node);
  }
}

PaintIndex::NodeEntry& PaintIndex::nodeEntry(const diagram::FlowNode& node) {
  auto [it, added] = nodes_.try_emplace(&node, NodeEntry{&node, {}});
  if (added) dirtyNodes_.insert(&node);
  return it->second;
}

void PaintIndex::placeNode(const diagram::FlowNode& node, NodeEntry& entry) {
  entry.node = &node;
  nodeGrid_.set(&entry, NodeExtent(node, lookOf(entry)));
}

void PaintIndex::rebuild() {
  rebuildDue_ = false;
  xZoom_ = diagram_.xZoom();
  yZoom_ = diagram_.yZoom();
  nodeGrid_.clear();
  linkGrid_.clear();
  nodes_.clear();
  links_.clear();
  dirtyNodes_.clear();
  dirtyLinks_.clear();
  for (const diagram::FlowNode& node : diagram_.nodes()) placeNode(node, nodes_[&node]);
  front_ = back_ = 0;
  for (const diagram::FlowLink& link : diagram_.links()) {
    links_[&link] = {++front_};
    linkGrid_.set(&link, LinkExtent(link));
  }
}

void PaintIndex::refresh() {
  bool countsDiffer =
      nodes_.size() != size_t(diagram_.nodes().Count()) || links_.size() != size_t(diagram_.linkCount());
  if (rebuildDue_ || countsDiffer) return rebuild();
  applyChanges();
}

void PaintIndex::applyChanges() {
  if (dirtyNodes_.empty() && dirtyLinks_.empty()) return;
  // The looks and paths of the items changed since are laid out again here rather than at each
  // change, so that a change event costs no look-up in the tables of every item.
  for (const diagram::FlowNode* node : dirtyNodes_) {
    NodeEntry& entry = nodes_[node];
    entry.look.reset();
    placeNode(*node, entry);
  }
  for (const diagram::FlowLink* link : dirtyLinks_) {
    auto it = links_.find(link);
    if (it != links_.end()) it->second.path.reset();
    linkGrid_.set(link, LinkExtent(*link));
  }
  dirtyNodes_.clear();
  dirtyLinks_.clear();
}

PaintIndex::Shown PaintIndex::shown(const diagram::Rect& area) {
  refresh();
  Shown shown;
  found_.clear();
  nodeGrid_.query(area, found_);
  std::vector<const NodeEntry*> nodes;
  nodes.reserve(found_.size());
  for (const void* item : found_) nodes.push_back(static_cast<const NodeEntry*>(item));
  std::sort(nodes.begin(), nodes.end(),
            [](const NodeEntry* a, const NodeEntry* b) { return a->node->Index() < b->node->Index(); });
  shown.nodes.reserve(nodes.size());
  shown.looks.reserve(nodes.size());
  // Every entry in the grid was placed with its look since the last change (refresh).
  for (const NodeEntry* entry : nodes) {
    shown.nodes.push_back(entry->node);
    shown.looks.push_back(entry->look ? &*entry->look : &look(*entry->node));
  }
  found_.clear();
  linkGrid_.query(area, found_);
  struct Found {
    const diagram::FlowLink* link;
    LinkEntry* entry;
  };
  std::vector<Found> links;
  links.reserve(found_.size());
  for (const void* item : found_) {
    auto link = static_cast<const diagram::FlowLink*>(item);
    links.push_back({link, &links_.at(link)});
  }
  std::sort(links.begin(), links.end(),
            [](const Found& a, const Found& b) { return a.entry->order < b.entry->order; });
  shown.links.reserve(links.size());
  shown.paths.reserve(links.size());
  for (const Found& found : links) {
    shown.links.push_back(found.link);
    shown.paths.push_back(&pathOf(*found.link, *found.entry));
  }
  return shown;
}

const NodeLook& PaintIndex::look(const diagram::FlowNode& node) {
  refresh();
  return lookOf(nodeEntry(node));
}

const NodeLook& PaintIndex::lookOf(NodeEntry& entry) {
  if (!entry.look) entry.look = LookOf(*entry.node, pictures_);
  return *entry.look;
}

diagram::Rect PaintIndex::extentOf(const diagram::FlowNode& node) {
  refresh();
  auto it = nodes_.find(&node);
  const diagram::Rect* extent = it != nodes_.end() ? nodeGrid_.extentOf(&it->second) : nullptr;
  return extent ? *extent : NodeExtent(node, look(node));
}

diagram::Rect PaintIndex::extentOf(const diagram::FlowLink& link) {
  refresh();
  const diagram::Rect* extent = linkGrid_.extentOf(&link);
  return extent ? *extent : LinkExtent(link);
}

std::optional<std::string> PaintIndex::disagreement() {
  // What the events brought in, without the rebuild that a count mismatch would start.
  if (rebuildDue_) {
    rebuild();
  } else {
    applyChanges();
  }
  if (nodes_.size() != size_t(diagram_.nodes().Count())) return "node count";
  if (links_.size() != size_t(diagram_.linkCount())) return "link count";
  if (nodeGrid_.size() != nodes_.size() || linkGrid_.size() != links_.size()) return "grid count";
  std::vector<const void*> found;
  auto listed = [&](diagram::SpatialGrid& grid, const void* item, const diagram::Rect& extent) {
    found.clear();
    grid.query(extent, found);
    return std::count(found.begin(), found.end(), item) == 1;
  };
  for (const diagram::FlowNode& node : diagram_.nodes()) {
    auto it = nodes_.find(&node);
    if (it == nodes_.end()) return Describe("no entry for node", node);
    NodeLook fresh = LookOf(node, pictures_);
    const NodeLook& kept = look(node);
    if (kept.text != fresh.text || kept.font != fresh.font || !SameLayout(kept.layout, fresh.layout) ||
        kept.outline != fresh.outline || kept.marks != fresh.marks)
      return Describe("stale look of node", node);
    diagram::Rect extent = NodeExtent(node, fresh);
    const diagram::Rect* held = nodeGrid_.extentOf(&it->second);
    if (!held || !(*held == extent)) return Describe("stale extent of node", node);
    if (!listed(nodeGrid_, &it->second, extent)) return Describe("grid misses node", node);
  }
  std::optional<int64_t> last;
  for (const diagram::FlowLink& link : diagram_.links()) {
    auto it = links_.find(&link);
    if (it == links_.end()) return Describe("no entry for link", link);
    if (last && it->second.order <= *last) return Describe("drawing order differs at link", link);
    last = it->second.order;
    diagram::Rect extent = LinkExtent(link);
    const diagram::Rect* held = linkGrid_.extentOf(&link);
    if (!held || !(*held == extent)) return Describe("stale extent of link", link);
    if (it->second.path && *it->second.path != ToPolygon(link.path()))
      return Describe("stale path of link", link);
    if (!listed(linkGrid_, &link, extent)) return Describe("grid misses link", link);
  }
  return std::nullopt;
}

}  // namespace diagram_view
