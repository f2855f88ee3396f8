/*
 * Keeps what a repaint needs of each item, so that the nodes and links in an area are found and
 * painted without being laid out afresh: looks for nodes, paths for links, and extents in one grid
 * for each kind. Looks and paths are made on first use and emptied when their item is placed
 * again. The queries call changes_.refresh() before they read the tables. The node grid holds
 * addresses of entries in nodes_, which ties the lifetime of the two together.
 */
#include "paint_index.h"

#include <algorithm>
#include <string>
#include <utility>

#include "link_painter.h"

namespace diagram_view {

namespace {

// Compares field by field, so a field added to NodeLayout has to be added here too, or
// disagreement() will not notice when it goes stale.
bool SameLayout(const NodeLayout& a, const NodeLayout& b) {
  return a.textRect == b.textRect && a.textFlags == b.textFlags && a.pictureRect == b.pictureRect;
}

}  // namespace

PaintIndex::PaintIndex(diagram::FlowDiagram& diagram, PictureCache* pictures)
    : diagram_(diagram), pictures_(pictures), frames_(diagram), changes_(diagram, *this) {}

// The grids are emptied before the tables, since the node grid points at entries of nodes_.
void PaintIndex::clear() {
  reach_.reset();
  nodeGrid_.clear();
  linkGrid_.clear();
  nodes_.clear();
  paths_.clear();
}

void PaintIndex::place(const diagram::FlowNode& node) {
  // The looks and paths of the items changed since are laid out again here rather than at each
  // change, so that a change event costs no look-up in the tables of every item.
  NodeEntry& entry = nodes_[&node];
  entry.node = &node;
  // lookOf() only fills an empty look; without this reset the extent would be taken from the old
  // one.
  entry.look.reset();
  const diagram::Rect extent = NodeExtent(node, lookOf(entry));
  // The grid keeps the entry's address, so nodes_ must leave its entries where they are as it
  // grows.
  nodeGrid_.set(&entry, extent);
  reach(extent);
}

void PaintIndex::place(const diagram::FlowLink& link) {
  auto it = paths_.find(&link);
  // Only a path already made is emptied. It is not rebuilt here, because LinkExtent does not use
  // it and the link may never come into view.
  if (it != paths_.end()) it->second.reset();
  const diagram::Rect extent = LinkExtent(link);
  linkGrid_.set(&link, extent);
  reach(extent);
}

// Grows the rectangle around everything placed: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30,
// 15}. It does not shrink when an item is dropped or gets smaller. A reach that is too large only
// costs shown() its short way, whereas one too small would wrongly count an area as showing
// everything.
void PaintIndex::reach(const diagram::Rect& extent) {
  if (!reach_) {
    reach_ = extent;
    return;
  }
  const double left = std::min(reach_->left, extent.left), top = std::min(reach_->top, extent.top);
  const double right = std::max(reach_->right(), extent.right());
  const double bottom = std::max(reach_->bottom(), extent.bottom());
  reach_ = diagram::Rect{left, top, right - left, bottom - top};
}

void PaintIndex::drop(const diagram::FlowNode& node) {
  auto it = nodes_.find(&node);
  if (it == nodes_.end()) return;
  // The entry leaves the grid before it is erased, or the grid would keep a dangling address.
  nodeGrid_.remove(&it->second);
  nodes_.erase(it);
}

void PaintIndex::drop(const diagram::FlowLink& link) {
  paths_.erase(&link);
  linkGrid_.remove(&link);
}

// paths_ is not counted: it holds only links whose path has been asked for, so its size may
// rightly be lower.
bool PaintIndex::holds(size_t nodes, size_t links) const {
  return nodes_.size() == nodes && nodeGrid_.size() == nodes && linkGrid_.size() == links;
}

const QPolygonF& PaintIndex::path(const diagram::FlowLink& link) {
  changes_.refresh();
  return pathOf(link);
}

const QPolygonF& PaintIndex::pathOf(const diagram::FlowLink& link) {
  std::optional<QPolygonF>& path = paths_[&link];
  if (!path) path = ToPolygon(link.path());
  return *path;
}

PaintIndex::NodeEntry& PaintIndex::nodeEntry(const diagram::FlowNode& node) {
  auto [it, added] = nodes_.try_emplace(&node, NodeEntry{&node, {}});
  // A node first met here has no extent in the grid yet, so it is reported as changed.
  if (added) changes_.changed(node);
  return it->second;
}

// Relies on the caller having refreshed. Nodes and links come in the diagram's own order, which is
// why no sort follows.
PaintIndex::Shown PaintIndex::everything() {
  Shown shown;
  shown.nodes.reserve(nodes_.size());
  shown.looks.reserve(nodes_.size());
  for (const diagram::FlowNode& node : diagram_.nodes()) {
    shown.nodes.push_back(&node);
    shown.looks.push_back(&lookOf(nodeEntry(node)));
  }
  shown.links.reserve(paths_.size());
  shown.paths.reserve(paths_.size());
  for (const diagram::FlowLink& link : diagram_.links()) {
    shown.links.push_back(&link);
    shown.paths.push_back(&pathOf(link));
  }
  return shown;
}

PaintIndex::Shown PaintIndex::shown(const diagram::Rect& area) {
  changes_.refresh();
  // A view of the whole net shows every item: the diagram's own order spares the grid's walk
  // and the sort.
  if (reach_ && area.containsRect(*reach_)) return everything();
  Shown shown;
  // The list is a member so that its memory can serve the next query; it is cleared before each
  // use.
  found_.clear();
  nodeGrid_.query(area, found_);
  // Each with its place in the drawing order beside it, so that the sort reads no node.
  struct FoundNode {
    int32_t index;
    const NodeEntry* entry;
  };
  std::vector<FoundNode> nodes;
  nodes.reserve(found_.size());
  for (const void* item : found_) {
    // The grid stores untyped addresses. The cast must match what place() put in: an entry for a
    // node, the link itself for a link.
    auto entry = static_cast<const NodeEntry*>(item);
    nodes.push_back({entry->node->Index(), entry});
  }
  std::sort(nodes.begin(), nodes.end(), [](const FoundNode& a, const FoundNode& b) { return a.index < b.index; });
  // Nodes and looks run in parallel, as links and paths do below: the same position in both
  // belongs to the same item.
  shown.nodes.reserve(nodes.size());
  shown.looks.reserve(nodes.size());
  // Every entry in the grid was placed with its look since the last change (refresh).
  for (const auto& [index, entry] : nodes) {
    shown.nodes.push_back(entry->node);
    shown.looks.push_back(entry->look ? &*entry->look : &look(*entry->node));
  }
  found_.clear();
  linkGrid_.query(area, found_);
  // The order is fetched once for each link and kept beside it, so the sort's comparisons need no
  // look-up.
  struct Found {
    const diagram::FlowLink* link;
    int64_t order;
  };
  std::vector<Found> links;
  links.reserve(found_.size());
  for (const void* item : found_) {
    auto link = static_cast<const diagram::FlowLink*>(item);
    links.push_back({link, changes_.order(*link)});
  }
  std::sort(links.begin(), links.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
  shown.links.reserve(links.size());
  shown.paths.reserve(links.size());
  for (const Found& found : links) {
    shown.links.push_back(found.link);
    shown.paths.push_back(&pathOf(*found.link));
  }
  return shown;
}

const NodeLook& PaintIndex::look(const diagram::FlowNode& node) {
  changes_.refresh();
  return lookOf(nodeEntry(node));
}

const NodeLook& PaintIndex::lookOf(NodeEntry& entry) {
  if (!entry.look) entry.look = LookOf(*entry.node, pictures_);
  return *entry.look;
}

diagram::Rect PaintIndex::extentOf(const diagram::FlowNode& node) {
  changes_.refresh();
  auto it = nodes_.find(&node);
  // The extent stored by place() is used when there is one; otherwise it is worked out now and not
  // stored.
  const diagram::Rect* extent = it != nodes_.end() ? nodeGrid_.extentOf(&it->second) : nullptr;
  return extent ? *extent : NodeExtent(node, look(node));
}

diagram::Rect PaintIndex::extentOf(const diagram::FlowLink& link) {
  changes_.refresh();
  const diagram::Rect* extent = linkGrid_.extentOf(&link);
  return extent ? *extent : LinkExtent(link);
}

// Checks the index against values made afresh and describes the first difference, or returns
// nothing when all agree. It lays out every node again, so its cost grows with the whole diagram.
std::optional<std::string> PaintIndex::disagreement() {
  if (std::optional<std::string> wrong = changes_.disagreement()) return wrong;
  std::vector<const void*> found;
  auto listed = [&](diagram::SpatialGrid& grid, const void* item, const diagram::Rect& extent) {
    found.clear();
    grid.query(extent, found);
    // Exactly one hit is asked for, so an item listed twice fails as well as one left out.
    return std::count(found.begin(), found.end(), item) == 1;
  };
  for (const diagram::FlowNode& node : diagram_.nodes()) {
    auto it = nodes_.find(&node);
    if (it == nodes_.end()) return diagram::DescribeItem("no entry for node", node);
    NodeLook fresh = LookOf(node, pictures_);
    const NodeLook& kept = look(node);
    // The text's lines are not compared themselves, but the text, rectangle and flags they are
    // made from are.
    if (kept.text != fresh.text || kept.font != fresh.font || !SameLayout(kept.layout, fresh.layout) ||
        kept.outline != fresh.outline || kept.marks != fresh.marks)
      return diagram::DescribeItem("stale look of node", node);
    diagram::Rect extent = NodeExtent(node, fresh);
    const diagram::Rect* held = nodeGrid_.extentOf(&it->second);
    if (!held || !(*held == extent)) return diagram::DescribeItem("stale extent of node", node);
    if (!listed(nodeGrid_, &it->second, extent)) return diagram::DescribeItem("grid misses node", node);
  }
  for (const diagram::FlowLink& link : diagram_.links()) {
    diagram::Rect extent = LinkExtent(link);
    const diagram::Rect* held = linkGrid_.extentOf(&link);
    if (!held || !(*held == extent)) return diagram::DescribeItem("stale extent of link", link);
    auto it = paths_.find(&link);
    // A path not made yet cannot be stale, so only those present are compared.
    if (it != paths_.end() && it->second && *it->second != ToPolygon(link.path()))
      return diagram::DescribeItem("stale path of link", link);
    if (!listed(linkGrid_, &link, extent)) return diagram::DescribeItem("grid misses link", link);
  }
  return std::nullopt;
}

}  // namespace diagram_view
