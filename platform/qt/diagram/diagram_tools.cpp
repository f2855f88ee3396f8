/*
 * Turns a press on the diagram into one of five short-lived editing tools. StartTool hit-tests the
 * press point and builds the matching tool, whose constructor records what later steps measure
 * from and, for the selecting tools, performs the click selection. Drag steps then either edit the
 * diagram at once (moving, resizing, bending) or just update the tool's own state, which
 * paintOverlay draws and release turns into a selection or a link. The tools hold references to
 * the diagram and its items, so they must not be used after those items are gone.
 */
#include "diagram_tools.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "diagram/hit_test.h"
#include "diagram/user_edits.h"

namespace diagram_view {

namespace {

using diagram::FlowDiagram;
using diagram::Point;

// Offset and Shift undo each other: Shift(a, Offset(a, b)) gives b. The tools use the pair to
// carry a distance measured at the press over to later pointer positions.
Point Offset(Point from, Point to) { return {to.X - from.X, to.Y - from.Y}; }
Point Shift(Point p, Point by) { return {p.X + by.X, p.Y + by.Y}; }

// A cosmetic pen keeps its width in pixels whatever scale the painter has.
QPen OverlayPen() {
  QPen pen(Qt::black, 0, Qt::DashLine);
  pen.setCosmetic(true);
  return pen;
}

// Selects what lies under the press and drags the selected nodes along with the pointer. The
// selection moves only when the item pressed is selected after the click.
class SelectMoveTool : public DiagramTool {
 public:
  SelectMoveTool(FlowDiagram& diagram, diagram::FlowItem& item, Point press, bool extend)
      : diagram_(diagram), press_(press) {
    // The click comes first because it can change which node leads the selection; the start
    // position below must belong to the node that drag will read.
    diagram::ClickSelect(diagram, press, extend);
    const diagram::FlowNode* lead = diagram.SelectedNode();
    // With links alone selected there is no lead node to measure from, so nothing moves.
    movable_ = item.Selected() && lead;
    if (lead) start_ = {lead->Left(), lead->Top()};
  }

  void drag(Point p) override {
    const diagram::FlowNode* lead = diagram_.SelectedNode();
    if (!movable_ || !lead) return;
    // The goal is worked out from the press, not from the previous step, so small errors don't add
    // up. With the lead starting at 100, a press at 110 and the pointer at 135, the goal is 125;
    // if the lead already stands at 115, the selection moves by 10.
    Point to = Shift(start_, Offset(press_, p));
    diagram::MoveSelection(diagram_, to.X - lead->Left(), to.Y - lead->Top());
  }

 private:
  FlowDiagram& diagram_;
  Point press_;
  Point start_;
  bool movable_ = false;
};

// A band from the press to the pointer; on release the items wholly inside it are selected.
class RubberBandTool : public DiagramTool {
 public:
  RubberBandTool(FlowDiagram& diagram, Point press, bool extend)
      : diagram_(diagram), press_(press), current_(press), extend_(extend) {
    diagram::ClickSelect(diagram, press, extend);
  }

  void drag(Point p) override { current_ = p; }

  void release(Point p, bool dragged) override {
    // A plain click keeps the selection that the constructor made.
    if (!dragged) return;
    current_ = p;
    diagram::SelectArea(diagram_, band(), extend_);
  }

  void paintOverlay(QPainter& painter, const ViewTransform& transform) const override {
    diagram::Rect r = band();
    painter.setPen(OverlayPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(transform.toWindow({r.left, r.top}), transform.toWindow({r.right(), r.bottom()})));
  }

 private:
  // Puts the corners in order so width and height are never negative, whichever way the band is
  // pulled. A press at (50, 40) with the pointer at (20, 70) gives left 20, top 40, width 30,
  // height 30.
  diagram::Rect band() const {
    double left = std::min(press_.X, current_.X), top = std::min(press_.Y, current_.Y);
    return {left, top, std::abs(current_.X - press_.X), std::abs(current_.Y - press_.Y)};
  }

  FlowDiagram& diagram_;
  Point press_;
  Point current_;
  bool extend_;
};

// Drags one sizing spot of a node; the spot keeps its offset from the pointer.
class ResizeTool : public DiagramTool {
 public:
  // `spot` must be a valid index into SizingSpots. For a spot at 100 pressed at 103 the grip is
  // -3, so a pointer at 120 puts the spot at 117 and it doesn't jump on the first step.
  ResizeTool(FlowDiagram& diagram, diagram::FlowNode& node, int32_t spot, Point press)
      : diagram_(diagram),
        node_(node),
        spot_(spot),
        grip_(Offset(press, diagram::SizingSpots(node)[static_cast<size_t>(spot)])) {}

  void drag(Point p) override { diagram::DragSizingSpot(diagram_, node_, spot_, Shift(p, grip_)); }

 private:
  FlowDiagram& diagram_;
  diagram::FlowNode& node_;
  int32_t spot_;
  Point grip_;
};

// Drags one bend point of a link; the point keeps its offset from the pointer.
class BendPointTool : public DiagramTool {
 public:
  BendPointTool(FlowDiagram& diagram, diagram::FlowLink& link, int32_t index, Point press)
      : diagram_(diagram), link_(link), index_(index), grip_(Offset(press, link.ExtraPoints().Item(index))) {}

  void drag(Point p) override { diagram::MoveLinkPoint(diagram_, link_, index_, Shift(p, grip_)); }

 private:
  FlowDiagram& diagram_;
  diagram::FlowLink& link_;
  int32_t index_;
  Point grip_;
};

// Draws a new link from the node pressed to the node the button comes up on (another one that
// takes it).
class DrawLinkTool : public DiagramTool {
 public:
  DrawLinkTool(FlowDiagram& diagram, diagram::FlowNode& org, Point press, bool extend)
      : diagram_(diagram), org_(org), current_(press) {
    diagram::ClickSelect(diagram, press, extend);
  }

  void drag(Point p) override {
    current_ = p;
    diagram::FlowNode* over = diagram::NodeAt(diagram_, p);
    // The node the link starts from counts as no target, so a link to itself is never offered.
    if (over == &org_) over = nullptr;
    // The event is raised just when the node under the pointer changes, not on each mouse move.
    // Leaving a node and coming back asks again.
    if (over == target_) return;
    target_ = over;
    // Reset before asking, so that one node's refusal doesn't carry over to the next.
    accepted_ = true;
    if (target_) diagram_.LinkTargetEvent.Raise(org_, *target_, accepted_);
  }

  void release(Point p, bool dragged) override {
    if (!dragged) return;
    // Brings the target and its answer up to date with the release point, which may differ from
    // the last drag step; over the same node the earlier answer stands.
    drag(p);
    if (target_ && accepted_) diagram::DrawLink(diagram_, org_, *target_);
  }

  bool cancelsOnEscape() const override { return true; }

  std::optional<Qt::CursorShape> cursor() const override {
    if (target_ && !accepted_) return Qt::ForbiddenCursor;
    return std::nullopt;
  }

  void paintOverlay(QPainter& painter, const ViewTransform& transform) const override {
    painter.setPen(OverlayPen());
    painter.drawLine(transform.toWindow(org_.bounds().center()), transform.toWindow(current_));
    if (!target_ || !accepted_) return;
    const diagram::Rect& r = target_->bounds();
    QPen ring(QGuiApplication::palette().color(QPalette::Highlight), kTargetRingPixels);
    ring.setCosmetic(true);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    const QRectF shown(transform.toWindow({r.left, r.top}), transform.toWindow({r.right(), r.bottom()}));
    // The ring is widened after the change to window units, so its gap stays the same at any zoom:
    // a node shown from 10 to 60 is ringed from 7 to 63.
    painter.drawRect(shown.adjusted(-kTargetRingGap, -kTargetRingGap, kTargetRingGap, kTargetRingGap));
  }

 private:
  // The outline of a node that takes the link: its width and its distance from the node, in
  // window pixels.
  static constexpr int kTargetRingPixels = 2;
  static constexpr double kTargetRingGap = 3;

  FlowDiagram& diagram_;
  diagram::FlowNode& org_;
  Point current_;
  diagram::FlowNode* target_ = nullptr;
  bool accepted_ = true;
};

}  // namespace

std::unique_ptr<DiagramTool> StartTool(FlowDiagram& diagram, Point p, bool extend) {
  diagram::Hit hit = diagram::HitTest(diagram, p);
  // Tested before the switch so that link drawing wins over resizing and moving when the press is
  // on a node.
  if (diagram.linkDrawing() && hit.node) return std::make_unique<DrawLinkTool>(diagram, *hit.node, p, extend);
  switch (hit.code) {
    case diagram::kHitSizeDiagonalDown:
    case diagram::kHitSizeVertical:
    case diagram::kHitSizeDiagonalUp:
    case diagram::kHitSizeHorizontal:
      return std::make_unique<ResizeTool>(diagram, *hit.node, hit.handle, p);
    case diagram::kHitLinkPoint:
      return std::make_unique<BendPointTool>(diagram, *hit.link, hit.handle, p);
    case diagram::kHitLinkSpot:
      return std::make_unique<DrawLinkTool>(diagram, *hit.node, p, extend);
    case diagram::kHitShape:
      return std::make_unique<SelectMoveTool>(diagram, *hit.node, p, extend);
    case diagram::kHitLink:
      return std::make_unique<SelectMoveTool>(diagram, *hit.link, p, extend);
    default:
      return std::make_unique<RubberBandTool>(diagram, p, extend);
  }
}

}  // namespace diagram_view
