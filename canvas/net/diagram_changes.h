#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "com/event.h"

namespace diagram {
class FlowDiagram;
class FlowLink;
class FlowNode;
}  // namespace diagram

namespace VireoCanvas {

// Follows the content events of the control that shows a net and notes what changed on it since
// the net last took the control's state: the nodes and links added or changed in anything the
// net keeps (place, size, look, key, points), the nodes moved to the front or the back of the
// drawing order and whether the pictures changed. Writing the changes into the net
// (cNet::SaveChangesOf) then writes those items alone. The control must outlive it.
class DiagramChanges {
 public:
  explicit DiagramChanges(diagram::FlowDiagram& pFlow);
  DiagramChanges(const DiagramChanges&) = delete;
  DiagramChanges& operator=(const DiagramChanges&) = delete;

  // The net holds what a whole save of the control as it is now would write: after a whole save,
  // or after the changes were written into a net that held it before.
  void forget();
  // The control shows the net drawn afresh from it (in the order of its XML when
  // `pInDocumentOrder`, else in its drawing order). The net may still lack what a whole save
  // writes (a net made from templates, or written by another program), so the next writing of
  // the changes writes the whole net.
  void drawn(bool pInDocumentOrder);
  // What the net holds of the control, beyond the notes: whether it held what a whole save
  // writes when the notes began (not after drawn()), whether its picture store lays the
  // control out as it stands (the writing of changes leaves the store as it was unless the
  // pictures changed), and whether the shapes' Index followed the order of the XML. An undo
  // that brings back a state of the net says again what it held; the net drawn again in the
  // order of its XML then needs every Index written again where it did not. Last, the first
  // place in the drawing order from which the shapes' Index may differ from their place (shapes
  // taken off before them, or moved to the front or the back), still rising in the drawing
  // order; none when each holds its place.
  struct Writing {
    bool whole = true;
    bool pictureStore = true;
    bool inOrder = true;
    std::optional<int32_t> gappedFrom;

    // Whether the net holds all a whole save writes, but for what changed since.
    bool complete() const { return pictureStore && !gappedFrom; }
  };
  Writing writing() const { return {!wholeDue_, storeCurrent_, !orderUnknown(), gappedFrom_}; }
  void setWriting(const Writing& pWriting) {
    wholeDue_ = !pWriting.whole;
    storeCurrent_ = pWriting.pictureStore;
    gappedFrom_ = pWriting.gappedFrom;
    if (!pWriting.inOrder) renumber(1);
  }
  // The changes were written into the net without its picture store.
  void storeLeft() { storeCurrent_ = false; }
  // The changes were written into the net with the Index of the shapes from the place `pFrom`
  // on left apart from their places.
  void gapsLeft(int32_t pFrom) { gappedFrom_ = pFrom; }

  // Whether the drawing order of the nodes and links may differ from the order in which ReDraw
  // draws the net's XML in more than the links added since (a link moved to the front or the
  // back, the net drawn by Index, a node moved there whose entity the net does not yet hold in
  // its new place), and the links that may stand elsewhere on the control than ReDraw puts them:
  // those added since the order was last known to agree (the control puts a new link in front
  // of all others) and those of a node moved (ReDraw draws a node's links in the order of the
  // entities). These notes are kept until ordered(), whatever is written, but for the nodes
  // moved, which the next writing puts in place.
  bool orderUnknown() const { return orderUnknown_ || !restackedSet_.empty(); }
  const std::unordered_set<const diagram::FlowLink*>& newLinks() const { return newLinks_; }
  // The drawing order is that of the net's XML.
  void ordered();

  // The nodes and links changed since and still on the control, each once, in the order they
  // first changed.
  std::vector<const diagram::FlowNode*> nodes();
  std::vector<const diagram::FlowLink*> links();
  bool holds(const diagram::FlowNode& pNode) const { return nodeSet_.contains(&pNode); }
  // The nodes moved to the front or the back of the drawing order since and still on the
  // control, each once, in the order they first moved.
  std::vector<const diagram::FlowNode*> restacked();
  // The first place in the drawing order from which the nodes are to be numbered by place again
  // (the net drawn again in the order of its XML, its Index not following it), or none.
  std::optional<int32_t> renumberedFrom() const { return renumberedFrom_; }
  // The first place from which the shapes' Index in the net may differ from their place, nodes
  // having been removed before them or moved to the front or the back since the net was
  // written whole (Writing::gappedFrom): a removal leaves the later shapes' Index as it is, a
  // node moved takes a number beyond the others', which keeps their order, and only what must
  // hold every Index as a whole save writes it numbers them again (cNet::FinishWriting).
  std::optional<int32_t> gappedFrom() const { return gappedFrom_; }
  // Whether only a whole save puts the net right: the control's content was replaced, or the
  // net was drawn afresh and not written whole since.
  bool wholeDue() const { return wholeDue_; }
  // Whether the pictures of the nodes may differ from those the net keeps.
  bool picturesChanged() const;
  const diagram::FlowDiagram& flow() const { return flow_; }

 private:
  void noteNode(const diagram::FlowNode& pNode);
  void noteLink(const diagram::FlowLink& pLink);
  void noteRestacked(const diagram::FlowNode& pNode);
  void dropNode(const diagram::FlowNode& pNode);
  void dropLink(const diagram::FlowLink& pLink);
  // Drops from the lists what left the control.
  void compact();
  void renumber(int32_t pFrom);
  void gap(int32_t pFrom);

  diagram::FlowDiagram& flow_;
  std::vector<const diagram::FlowNode*> nodes_;
  std::vector<const diagram::FlowLink*> links_;
  std::unordered_set<const diagram::FlowNode*> nodeSet_;
  std::unordered_set<const diagram::FlowLink*> linkSet_;
  std::vector<const diagram::FlowNode*> restacked_;
  std::unordered_set<const diagram::FlowNode*> restackedSet_;
  // Items that left the control since the lists were last compacted.
  size_t gone_ = 0;
  std::optional<int32_t> renumberedFrom_;
  std::optional<int32_t> gappedFrom_;
  bool wholeDue_ = false;
  bool storeCurrent_ = true;
  bool orderUnknown_ = true;
  std::unordered_set<const diagram::FlowLink*> newLinks_;
  uint64_t pictures_ = 0;
  com::Subscriptions subscriptions_;
};

}  // namespace VireoCanvas
