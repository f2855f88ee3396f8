#include "net/diagram_changes.h"

#include <algorithm>

#include "diagram/flow_diagram.h"
#include "diagram/set_emptying.h"

namespace VireoCanvas {

DiagramChanges::DiagramChanges(diagram::FlowDiagram& pFlow)
    : flow_(pFlow), pictures_(pFlow.pictureChanges()) {
  using diagram::ItemChange;
  subscriptions_.listen(flow_.NodeAddedEvent, [this](diagram::FlowNode& node) { noteNode(node); });
  subscriptions_.listen(flow_.NodeRemovedEvent, [this](diagram::FlowNode& node) {
    dropNode(node);
    gap(node.Index());
  });
  subscriptions_.listen(flow_.NodeChangedEvent, [this](diagram::FlowNode& node, ItemChange change) {
    if (change == ItemChange::Selection) return;
    // A node moved to the front or the back: the later writing puts its entity in its new place
    // among the others and gives it a number beyond theirs, so that every other shape keeps its
    // Index and its place in the XML. Its links keep their places on the control, while the net
    // draws them where it draws the shape: they stand as newly added links do until the order
    // is put right again.
    if (change == ItemChange::ZOrder) {
      noteRestacked(node);
      gap(1);
      for (const diagram::FlowLink& link : node.OutLinks()) newLinks_.insert(&link);
    }
    noteNode(node);
  });
  subscriptions_.listen(flow_.LinkAddedEvent, [this](diagram::FlowLink& link) {
    noteLink(link);
    newLinks_.insert(&link);
  });
  subscriptions_.listen(flow_.LinkRemovedEvent, [this](diagram::FlowLink& link) {
    dropLink(link);
    newLinks_.erase(&link);
  });
  subscriptions_.listen(flow_.LinkChangedEvent, [this](diagram::FlowLink& link, ItemChange change) {
    if (change == ItemChange::ZOrder) orderUnknown_ = true;
    if (change != ItemChange::Selection && change != ItemChange::ZOrder) noteLink(link);
  });
  // The whole content replaced: no note can say what the net lacks, which only a whole save of
  // the net or a whole drawing of it puts right.
  subscriptions_.listen(flow_.ResetEvent, [this] {
    forget();
    wholeDue_ = true;
    orderUnknown_ = true;
    diagram::EmptySet(newLinks_);
  });
}

void DiagramChanges::forget() {
  nodes_.clear();
  links_.clear();
  diagram::EmptySet(nodeSet_);
  diagram::EmptySet(linkSet_);
  restacked_.clear();
  diagram::EmptySet(restackedSet_);
  gone_ = 0;
  renumberedFrom_.reset();
  gappedFrom_.reset();
  wholeDue_ = false;
  storeCurrent_ = true;
  pictures_ = flow_.pictureChanges();
}

void DiagramChanges::renumber(int32_t pFrom) {
  if (!renumberedFrom_ || pFrom < *renumberedFrom_) renumberedFrom_ = pFrom;
}

void DiagramChanges::gap(int32_t pFrom) {
  if (!gappedFrom_ || pFrom < *gappedFrom_) gappedFrom_ = pFrom;
}

void DiagramChanges::drawn(bool pInDocumentOrder) {
  forget();
  wholeDue_ = true;
  if (pInDocumentOrder)
    ordered();
  else
    orderUnknown_ = true;
}

void DiagramChanges::ordered() {
  orderUnknown_ = false;
  diagram::EmptySet(newLinks_);
}

bool DiagramChanges::picturesChanged() const { return flow_.pictureChanges() != pictures_; }

std::vector<const diagram::FlowNode*> DiagramChanges::nodes() {
  compact();
  return nodes_;
}

std::vector<const diagram::FlowLink*> DiagramChanges::links() {
  compact();
  return links_;
}

std::vector<const diagram::FlowNode*> DiagramChanges::restacked() {
  compact();
  return restacked_;
}

// A new item may take the place in memory of one that left: the lists are compacted first, so
// that it is listed once.
void DiagramChanges::noteNode(const diagram::FlowNode& pNode) {
  compact();
  if (nodeSet_.insert(&pNode).second) nodes_.push_back(&pNode);
}

void DiagramChanges::noteLink(const diagram::FlowLink& pLink) {
  compact();
  if (linkSet_.insert(&pLink).second) links_.push_back(&pLink);
}

void DiagramChanges::noteRestacked(const diagram::FlowNode& pNode) {
  compact();
  if (restackedSet_.insert(&pNode).second) restacked_.push_back(&pNode);
}

void DiagramChanges::dropNode(const diagram::FlowNode& pNode) {
  gone_ += nodeSet_.erase(&pNode);
  gone_ += restackedSet_.erase(&pNode);
}

void DiagramChanges::dropLink(const diagram::FlowLink& pLink) { gone_ += linkSet_.erase(&pLink); }

void DiagramChanges::compact() {
  if (gone_ == 0) return;
  std::erase_if(nodes_, [this](const diagram::FlowNode* node) { return !nodeSet_.contains(node); });
  std::erase_if(links_, [this](const diagram::FlowLink* link) { return !linkSet_.contains(link); });
  std::erase_if(restacked_, [this](const diagram::FlowNode* node) { return !restackedSet_.contains(node); });
  gone_ = 0;
}

}  // namespace VireoCanvas
