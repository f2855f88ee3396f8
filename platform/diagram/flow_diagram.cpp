/*
 * Holds the operations that change a diagram as a whole: adding, restacking and removing links and
 * nodes, emptying the diagram and taking over another one's content. The diagram owns its items
 * through pointers in drawing order, while nodes, key indexes and selections refer to them by
 * plain pointer, so those references must go before an item is destroyed. Deleting the selection
 * and deleting marked items both end in removeItems(). Loading and pasting both go through
 * adopt(), which moves the items instead of copying them.
 */
#include "flow_diagram.h"

#include <algorithm>
#include <unordered_set>

#include "diagram_errors.h"

namespace diagram {

// Without a clipboard the diagram gets a MemoryClipboard of its own, so clipboard_ is never null.
FlowDiagram::FlowDiagram(std::shared_ptr<DiagramClipboard> clipboard)
    : clipboard_(clipboard ? std::move(clipboard) : std::make_shared<MemoryClipboard>()) {}

FlowDiagram::~FlowDiagram() = default;

FlowLink& FlowDiagram::addLink(FlowNode& org, FlowNode& dst) {
  if (&org.diagram() != this || &dst.diagram() != this) {
    RaiseBadArgument("A link joins two nodes of the same diagram");
  }
  // Taken before the link is added, because frontKey() builds on the key of the last item.
  const int64_t key = DrawingOrder::frontKey(links_);
  links_.push_back(std::unique_ptr<FlowLink>(new FlowLink(*this, org, dst)));
  FlowLink& link = *links_.back();
  link.order_ = key;
  org.outLinks_.links_.push_back(&link);
  dst.inLinks_.links_.push_back(&link);
  LinkAddedEvent.Raise(link);
  return link;
}

void FlowDiagram::restackLink(FlowLink& link, int32_t position) {
  if (position != kZOrderFront && position != kZOrderBack) RaiseBadArgument("The z-order is 0 or 1");
  const size_t slot = slotOf(&link);
  if (slot == links_.size()) RaiseBadArgument("The link is not here");
  if (position == kZOrderFront) {
    // The key comes from the present last link, so it is computed before the move. Key and place
    // must change together, or the search by halving would miss the link.
    link.order_ = DrawingOrder::frontKey(links_);
    MoveItem(links_, slot, links_.size() - 1);
  } else {
    link.order_ = DrawingOrder::backKey(links_);
    MoveItem(links_, slot, 0);
  }
  link.changed(ItemChange::ZOrder);
}

size_t FlowDiagram::slotOf(const FlowLink* link) const { return DrawingOrder::placeOf(links_, *link); }

void FlowDiagram::placeNodeAfter(FlowNode& node, const FlowNode* after) {
  if (&node.diagram() != this || (after && &after->diagram() != this))
    RaiseBadArgument("The nodes are not here");
  if (after == &node) return;
  nodes_.place(node, after);
}

void FlowDiagram::placeLinkAfter(FlowLink& link, const FlowLink* after) {
  const size_t from = slotOf(&link);
  const std::optional<size_t> behind = after ? std::optional<size_t>(slotOf(after)) : std::nullopt;
  if (from == links_.size() || (behind && *behind == links_.size()))
    RaiseBadArgument("The links are not here");
  if (after == &link) return;
  if (!MoveAfter(links_, from, behind)) return;
  // Repeats the target place MoveAfter() worked out: from 1 behind 3 lands at 3, as the others
  // move down; from 3 behind 1 lands at 2.
  DrawingOrder::keyBetweenNeighbours(links_, !behind ? 0 : *behind < from ? *behind + 1 : *behind);
  link.changed(ItemChange::ZOrder);
}

void FlowDiagram::deleteSelection() { removeItems(SelNodes(), SelLinks()); }

// Collects first and removes afterwards, as removeItems() changes the lists walked here.
void FlowDiagram::DeleteMarked() {
  std::vector<FlowNode*> nodes;
  std::vector<FlowLink*> links;
  for (FlowNode& node : nodes_) {
    if (node.Marked()) nodes.push_back(&node);
  }
  for (FlowLink& link : this->links()) {
    if (link.Marked()) links.push_back(&link);
  }
  removeItems(nodes, links);
}

void FlowDiagram::removeItems(const std::vector<FlowNode*>& nodes, const std::vector<FlowLink*>& links) {
  // The links that go: those asked for and every link of a node that goes, each once.
  std::vector<FlowLink*> doomed;
  // A link between two nodes that both go turns up in the out-links of one and the in-links of the
  // other.
  std::unordered_set<FlowLink*> seen;
  auto doom = [&](FlowLink* link) {
    if (seen.insert(link).second) doomed.push_back(link);
  };
  for (FlowLink* link : links) doom(link);
  for (FlowNode* node : nodes) {
    for (FlowLink* link : node->outLinks_.links_) doom(link);
    for (FlowLink* link : node->inLinks_.links_) doom(link);
  }
  if (doomed.empty() && nodes.empty()) return;
  ChangeBatch changes(*this);

  // Listeners see every item whole before anything changes.
  for (FlowLink* link : doomed) LinkRemovedEvent.Raise(*link);
  for (FlowNode* node : nodes) NodeRemovedEvent.Raise(*node);

  // Deselected without item events: listeners already let these items go.
  bool deselected = false;
  for (FlowLink* link : doomed) {
    deselected |= selLinks_.set(*link, false);
    link->removing_ = true;
  }
  for (FlowNode* node : nodes) {
    deselected |= selNodes_.set(*node, false);
    node->removing_ = true;
    if (!node->Picture().isEmpty()) ++pictureChanges_;
  }
  selNodes_.purge();
  selLinks_.purge();
  for (FlowLink* link : doomed) {
    // Only nodes that stay need their lists cleaned; the list of a node that goes disappears with
    // it. This is why the removing_ flags are set beforehand.
    if (!link->org_.removing_) std::erase(link->org_.outLinks_.links_, link);
    if (!link->dst_.removing_) std::erase(link->dst_.inLinks_.links_, link);
    // Has to precede the erase below, which destroys the link and its key.
    linkKeys_.release(link->Key());
  }
  DrawingOrder::erase(links_, doomed);
  for (FlowNode* node : nodes) nodes_.keys_.release(node->Key());
  nodes_.drop(nodes);
  if (deselected) noteSelectionChanged();
  changes.finish();
}

// Links go before the nodes they refer to. Raises no ResetEvent; that is left to clear() and
// adopt().
void FlowDiagram::dropContent() {
  links_.clear();
  nodes_.nodes_.clear();
  nodes_.keys_.clear();
  linkKeys_.clear();
  selNodes_ = {};
  selLinks_ = {};
  hits_.forget();
}

void FlowDiagram::clear() {
  ++pictureChanges_;
  bool hadSelection = selNodes_.count() > 0 || selLinks_.count() > 0;
  dropContent();
  ResetEvent.Raise();
  if (hadSelection) noteSelectionChanged();
}

void FlowDiagram::adopt(FlowDiagram& from, bool asPaste) {
  // Read now, because the loops below zero the selection stamps and `from` is emptied.
  std::vector<FlowNode*> selectedNodes = from.SelNodes();
  std::vector<FlowLink*> selectedLinks = from.SelLinks();
  bool hadSelection = selNodes_.count() > 0 || selLinks_.count() > 0;
  ChangeBatch changes(*this);
  if (!asPaste) dropContent();
  std::vector<FlowNode*> newNodes;
  std::vector<FlowLink*> newLinks;
  nodes_.nodes_.reserve(nodes_.nodes_.size() + from.nodes_.nodes_.size());
  links_.reserve(links_.size() + from.links_.size());
  if (!asPaste) ++pictureChanges_;
  for (auto& node : from.nodes_.nodes_) {
    if (!node->Picture().isEmpty()) ++pictureChanges_;
    node->selStamp_ = 0;
    if (asPaste) node->marked_ = false;
    newNodes.push_back(node.get());
    nodes_.adopt(std::move(node), !asPaste);
  }
  for (auto& link : from.links_) {
    link->selStamp_ = 0;
    if (asPaste) link->marked_ = false;
    link->owner_ = this;
    if (asPaste) {
      // A pasted link loses its key, while a loaded one keeps it and is entered in the index.
      link->key_.clear();
    } else {
      linkKeys_.rekey(*link, {}, link->Key());
    }
    newLinks.push_back(link.get());
    // Keys from the other diagram could clash with those here, so each link gets a new one above
    // the last, which keeps their relative order.
    link->order_ = DrawingOrder::frontKey(links_);
    links_.push_back(std::move(link));
  }
  // The moved-out pointers left in `from` are null, so its lists are emptied along with its keys
  // and selection.
  from.dropContent();

  SelectionBatch batch(*this);
  if (asPaste) {
    deselectAll();
    // Raised only when all nodes and links are in place, so a listener finds both ends of a link.
    for (FlowNode* node : newNodes) NodeAddedEvent.Raise(*node);
    for (FlowLink* link : newLinks) LinkAddedEvent.Raise(*link);
    selectedNodes = std::move(newNodes);
    selectedLinks = std::move(newLinks);
  } else {
    ResetEvent.Raise();
    // Records the loss of the old selection even if nothing in the new content is selected.
    if (hadSelection) selectionDirty_ = true;
  }
  for (FlowNode* node : selectedNodes) node->setSelected(true);
  for (FlowLink* link : selectedLinks) link->setSelected(true);
  batch.finish();
  changes.finish();
}

}  // namespace diagram
