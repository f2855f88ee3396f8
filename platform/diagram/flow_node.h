#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram_codes.h"
#include "flow_item.h"
#include "geometry.h"
#include "item_iterator.h"
#include "picture.h"

namespace diagram {

class FlowLink;
class FlowNode;

// The links that leave a node (OutLinks) or enter it (InLinks), in the order they were added.
class LinkList {
 public:
  using iterator = ItemIterator<FlowLink, std::vector<FlowLink*>::const_iterator>;

  LinkList(const LinkList&) = delete;
  LinkList& operator=(const LinkList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(links_.size()); }
  // The link of this list with the key; raises 5 when there is none.
  FlowLink& Item(const std::string& key) const;
  // The same, or null.
  FlowLink* find(const std::string& key) const;
  iterator begin() const { return iterator(links_.begin()); }
  iterator end() const { return iterator(links_.end()); }

 protected:
  LinkList(FlowNode& node, bool outgoing) : node_(node), outgoing_(outgoing) {}
  FlowNode& node_;

 private:
  friend class FlowDiagram;
  friend class FlowNode;

  bool outgoing_;
  std::vector<FlowLink*> links_;
};

class OutLinkList : public LinkList {
 public:
  // A new link from this node to `dst` (a node of the same control; 5 otherwise), holding the
  // two end points at the centres of its nodes.
  FlowLink& Add(FlowNode& dst);

 private:
  friend class FlowNode;
  explicit OutLinkList(FlowNode& node) : LinkList(node, true) {}
};

// A shape of the flow-diagram control. Geometry is in diagram units; Index is the node's place
// in the control's nodes, counted from 1, which is also its drawing order (higher is in front).
class FlowNode : public FlowItem {
 public:
  int32_t Shape() const { return shape_; }
  void setShape(int32_t code);
  int32_t ShapeOrientation() const { return orientation_; }
  void setShapeOrientation(int32_t code);
  int32_t Alignment() const { return alignment_; }
  void setAlignment(int32_t code);
  int32_t AutoSize() const { return autoSize_; }
  void setAutoSize(int32_t code);
  int32_t PicturePosition() const { return picturePosition_; }
  void setPicturePosition(int32_t code);
  int32_t FillColor() const { return fillColor_; }
  void setFillColor(int32_t colour);
  bool Transparent() const { return transparent_; }
  void setTransparent(bool on);
  bool Sizeable() const { return sizeable_; }
  void setSizeable(bool on);

  double Left() const { return bounds_.left; }
  void setLeft(double v);
  double Top() const { return bounds_.top; }
  void setTop(double v);
  double Width() const { return bounds_.width; }
  void setWidth(double v);
  double Height() const { return bounds_.height; }
  void setHeight(double v);
  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& r);

  // The node's place in the drawing order, counted from 1 at the back.
  int32_t Index() const;

  const diagram::Picture& Picture() const { return picture_; }
  // Shares the picture's bytes with whoever else holds it.
  void setPicture(const diagram::Picture& picture);

  OutLinkList& OutLinks() { return outLinks_; }
  const OutLinkList& OutLinks() const { return outLinks_; }
  const LinkList& InLinks() const { return inLinks_; }

  void zOrder(int32_t position) override;
  // Asks the view to scroll the node into sight.
  void ensureVisible();

  // The node's outline in diagram units, as it is hit and drawn.
  std::vector<Point> outline() const;

 private:
  friend class FlowDiagram;
  friend class NodeCollection;
  friend class DrawingOrder;
  FlowNode(FlowDiagram& owner, const Rect& bounds) : FlowItem(owner), bounds_(bounds) {}

  void changed(ItemChange change) override;
  void rekey(const std::string& newKey) override;
  void select(bool on) override;
  // Puts the ends of the node's links on its centre.
  void followLinks();
  // Gives a node whose AutoSize follows its text or picture the size they take, keeping its
  // top-left corner where it is (content_measure.h).
  void fitToContent();

  int32_t shape_ = kShapeRectangle;
  int32_t orientation_ = kOrientationNone;
  int32_t alignment_ = kPlaceCenterMiddle;
  int32_t autoSize_ = kAutoSizeNone;
  int32_t picturePosition_ = kPlaceCenterMiddle;
  int32_t fillColor_ = 0xFFFFFF;
  bool transparent_ = false;
  bool sizeable_ = true;
  Rect bounds_;
  // Where the node stands in the drawing order, as DrawingOrder keeps it.
  int64_t order_ = 0;
  diagram::Picture picture_;
  OutLinkList outLinks_{*this};
  LinkList inLinks_{*this, false};
};

}  // namespace diagram
