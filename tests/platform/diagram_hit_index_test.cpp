/*
 * Compares the indexed hit tests of a diagram with a plain search through its items. Walk takes
 * the geometry from the diagram as it stands and answers which node and link lie at a point; the
 * fixture asks both sides over a grid of points and also lets the index check itself. The first
 * test applies a chain of edits to one diagram and compares after each, so the index has to follow
 * changes instead of being built anew. The second moves the items into another diagram and checks
 * both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "diagram/hit_test.h"
#include "diagram_support.h"

using namespace diagram_support;
using diagram::Point;
using diagram::Rect;

namespace {

// The hit tests as a walk over every item, with the geometry of each read afresh from the
// diagram as it is, which the indexed ones must answer exactly like.
class Walk {
 public:
  // Link tolerance is a distance on the screen, so it grows in diagram units as the zoom shrinks:
  // at 100 it is kLinkPixels, at 30 about 3.3 times that. The smaller zoom decides, and the lower
  // limit of 1 rules out a division by zero.
  explicit Walk(const FlowDiagram& d)
      : tolerance_(diagram::kLinkPixels * 100.0 / std::max(std::min(d.xZoom(), d.yZoom()), 1)) {
    for (const FlowNode& node : d.nodes()) nodes_.push_back({&node, node.outline()});
    for (const FlowLink& link : d.links()) {
      std::vector<Point> curve = diagram::LinkCurve(link.ExtraPoints().all(), link.LinkStyle());
      // Needs at least one point, as the minimum of an empty range is undefined; a link has its
      // two ends.
      auto [minX, maxX] = std::ranges::minmax(curve | std::views::transform(&Point::X));
      auto [minY, maxY] = std::ranges::minmax(curve | std::views::transform(&Point::Y));
      // The box round the curve, grown by the tolerance on each side, so that points just beside a
      // straight horizontal or vertical link still fall into it.
      Rect near{minX - tolerance_, minY - tolerance_, maxX - minX + 2 * tolerance_,
                maxY - minY + 2 * tolerance_};
      links_.push_back({&link, near, link.path()});
    }
  }

  // The front-most node holding the point: the last one in the diagram's order.
  const FlowNode* nodeAt(Point p) const {
    for (const NodeSeen& node : nodes_ | std::views::reverse) {
      // The bounds must hold the point as well as the outline; the corner of an ellipse's box, for
      // example, passes the first test and fails the second.
      if (node.node->bounds().contains(p) && diagram::PolygonContains(node.outline, p)) return node.node;
    }
    return nullptr;
  }

  // The last link in drawing order that passes near the point.
  const FlowLink* linkAt(Point p) const {
    const FlowLink* found = nullptr;
    for (const LinkSeen& link : links_) {
      // Keeps overwriting the result, so of two links along the same line the later one wins.
      if (link.near.contains(p) && diagram::DistanceToPolyline(link.path, p) <= tolerance_) found = link.link;
    }
    return found;
  }

 private:
  struct NodeSeen {
    // Points into the diagram, so a Walk is good only until the next edit.
    const FlowNode* node;
    std::vector<Point> outline;
  };
  struct LinkSeen {
    const FlowLink* link;
    Rect near;
    std::vector<Point> path;
  };
  double tolerance_;
  std::vector<NodeSeen> nodes_;
  std::vector<LinkSeen> links_;
};

std::string KeyOf(const FlowItem* item) { return item ? "'" + item->Key() + "'" : "none"; }

// Overlapping shapes of several kinds, links that bend, a spline, links that run over shapes
// and two links along the same line.
class HitIndexTest : public testing::Test {
 public:
  HitIndexTest() {
    const int32_t shapes[] = {diagram::kShapeRectangle, diagram::kShapeEllipse, diagram::kShapeDiamond,
                              diagram::kShapeNorthTriangle, diagram::kShapeRoundRectangle};
    for (int i = 0; i < 16; ++i) {
      // Four columns 80 apart and four rows 70 apart, with shapes of 100 by 80: neighbours overlap
      // by 20 across and 10 down, which puts the front-most rule to the test.
      FlowNode& n = AddNode(d, "N" + std::to_string(i), 10.0 + 80 * (i % 4), 10.0 + 70 * (i / 4), 100, 80);
      n.setShape(shapes[i % 5]);
      nodes.push_back(&n);
    }
    // For an even i the target (i * 5 + 3) % 16 is odd, so no link ends where it starts. L0 goes
    // from N0 to N3, the same way as "same line" below.
    for (int i = 0; i < 16; i += 2)
      links.push_back(&AddLink(*nodes[i], *nodes[(i * 5 + 3) % 16], "L" + std::to_string(i)));
    links.push_back(&AddLink(*nodes[0], *nodes[3], "same line"));
    links[1]->ExtraPoints().Add(420, 40);
    links[2]->setLinkStyle(diagram::kLinkSpline);
    links[2]->ExtraPoints().Add(-40, 150);
    links[3]->ExtraPoints().Add(200, 330);
  }

  // Every point of a grid over the scene and round it answers as the walk does, at a zoom whose
  // link tolerance is small and at one whose tolerance is large; the index agrees with the diagram.
  void expectSameAsWalk(const std::string& when) {
    SCOPED_TRACE(when);
    std::optional<std::string> wrong = d.hitIndex().disagreement();
    // Leaves only this function, so a caller that goes on has to look at HasFailure() itself.
    ASSERT_FALSE(wrong) << *wrong;
    for (int32_t zoom : {100, 30}) {
      d.setXZoom(zoom);
      d.setYZoom(zoom);
      // Built after the zoom is set, because the tolerance is worked out in its constructor.
      const Walk walk(d);
      for (double y = -60; y <= 420; y += 10) {
        for (double x = -60; x <= 480; x += 10) expectSameAt(walk, {x, y});
        // Stops after the first row with a failure; a full pass is 49 rows of 55 points and would
        // flood the output.
        if (HasFailure()) return;
      }
    }
    d.setXZoom(100);
    d.setYZoom(100);
    wrong = d.hitIndex().disagreement();
    ASSERT_FALSE(wrong) << *wrong;
  }

  void expectSameAt(const Walk& walk, Point p) {
    SCOPED_TRACE(testing::Message() << "at " << p.X << "," << p.Y << " zoom " << d.xZoom());
    const FlowNode* node = walk.nodeAt(p);
    const FlowLink* link = walk.linkAt(p);
    FlowNode* nodeAt = NodeAt(d, p);
    FlowLink* linkAt = LinkAt(d, p);
    EXPECT_EQ(nodeAt, node) << KeyOf(nodeAt) << " instead of " << KeyOf(node);
    EXPECT_EQ(linkAt, link) << KeyOf(linkAt) << " instead of " << KeyOf(link);
    diagram::Hit hit = HitTest(d, p);
    if (hit.code == diagram::kHitShape || hit.code == diagram::kHitLinkSpot) {
      EXPECT_EQ(hit.node, node);
    } else if (hit.code == diagram::kHitLink) {
      // A link may be reported only where no node covers it, so with a node present this
      // comparison expects no link.
      EXPECT_EQ(hit.link, node ? nullptr : link);
    } else if (hit.code == diagram::kHitDiagram) {
      EXPECT_TRUE(!node && !link);
    }
  }

  // Public because the edits reach these through a HitIndexTest reference, which a derived test
  // body may not do with protected members.
  FlowDiagram d;
  std::vector<FlowNode*> nodes;
  std::vector<FlowLink*> links;
};

// After every kind of edit, made once the index was in use, the hit tests answer as a walk over
// every item does and the index agrees with the diagram.
TEST_F(HitIndexTest, AnswersAsAWalkOverEveryItemAfterEveryEdit) {
  expectSameAsWalk("as built");
  struct Edit {
    const char* name;
    std::function<void(HitIndexTest&)> apply;
  };
  // The edits build on each other and their order matters: an item that is removed must not be
  // used by a later entry, and after the reload the entries work on the diagram alone, since the
  // stored pointers belong to the old content.
  const Edit edits[] = {
      {"a node moved",
       [](HitIndexTest& t) {
         t.nodes[0]->setBounds({250, 180, 90, 60});
       }},
      {"a node resized", [](HitIndexTest& t) { t.nodes[12]->setWidth(300); }},
      {"the shape of a node with links changed",
       [](HitIndexTest& t) { t.nodes[2]->setShape(diagram::kShapeEllipse); }},
      {"the orientation of a node with links changed",
       [](HitIndexTest& t) { t.nodes[3]->setShapeOrientation(diagram::kOrientationDown); }},
      {"a link re-routed",
       [](HitIndexTest& t) {
         t.links[4]->ExtraPoints().assign({{0, 0}, {390, 290}, {5, 280}});
       }},
      {"a bend point added", [](HitIndexTest& t) { t.links[5]->ExtraPoints().Add(470, 400); }},
      {"a bend point moved",
       [](HitIndexTest& t) {
         t.links[1]->ExtraPoints().setItem(1, {-30, 380});
       }},
      {"a link made a spline", [](HitIndexTest& t) { t.links[3]->setLinkStyle(diagram::kLinkSpline); }},
      {"a node brought to the front", [](HitIndexTest& t) { t.nodes[1]->zOrder(diagram::kZOrderFront); }},
      {"a node sent to the back", [](HitIndexTest& t) { t.nodes[14]->zOrder(diagram::kZOrderBack); }},
      {"a link brought to the front", [](HitIndexTest& t) { t.links[0]->zOrder(diagram::kZOrderFront); }},
      {"a link sent to the back", [](HitIndexTest& t) { t.links[8]->zOrder(diagram::kZOrderBack); }},
      {"nodes and a link added",
       [](HitIndexTest& t) {
         FlowNode& n = AddNode(t.d, "new", 100, 100, 200, 100);
         AddLink(*t.nodes[9], n, "to new");
         AddNode(t.d, "", 300, 300, 40, 40).setShape(diagram::kShapeDiamond);
       }},
      {"a node removed with its links",
       [](HitIndexTest& t) {
         // L10 ends at N5 and goes with it, so later entries keep off nodes[5] and links[5].
         t.nodes[5]->setSelected(true);
         t.d.deleteSelection();
       }},
      {"a link removed alone",
       [](HitIndexTest& t) {
         t.links[6]->setSelected(true);
         t.d.deleteSelection();
       }},
      {"marked items removed",
       [](HitIndexTest& t) {
         t.nodes[10]->setMarked(true);
         t.links[7]->setMarked(true);
         t.d.DeleteMarked();
       }},
      {"everything pasted again",
       [](HitIndexTest& t) {
         t.d.selectAll();
         t.d.copy();
         t.d.paste();
       }},
      {"pasted while a listener asks at each new item",
       [](HitIndexTest& t) {
         com::Subscriptions asking;
         // Queries arrive while the paste is still under way, when the index may have seen only
         // some of the new items.
         asking.listen(t.d.NodeAddedEvent, [&t](FlowNode& n) { NodeAt(t.d, n.bounds().center()); });
         asking.listen(t.d.LinkAddedEvent, [&t](FlowLink& l) { LinkAt(t.d, l.ExtraPoints().Item(0)); });
         t.d.deselectAll();
         // Both links from N0 to N3 come along with this pair, so the link listener is called too.
         t.nodes[0]->setSelected(true);
         t.nodes[3]->setSelected(true);
         t.d.copy();
         t.d.paste();
       }},
      {"the file loaded again", [](HitIndexTest& t) { t.d.loadBytes(t.d.saveBytes()); }},
      {"the content cleared and drawn again, as an undo does",
       [](HitIndexTest& t) {
         std::vector<uint8_t> saved = t.d.saveBytes();
         FlowDiagram copy;
         copy.loadBytes(saved);
         t.d.nodes().Clear();
         std::vector<FlowNode*> drawn;
         for (const FlowNode& n : copy.nodes()) {
           // The shift by 7 keeps the redrawn nodes from landing where the old ones were, so
           // leftovers in the index would show.
           FlowNode& m = AddNode(t.d, n.Key(), n.Left() + 7, n.Top(), n.Width(), n.Height());
           m.setShape(n.Shape());
           drawn.push_back(&m);
         }
         for (const FlowLink& l : copy.links()) {
           // Index() counts from 1 and the vector from 0; this relies on the copy's nodes being
           // visited in their order.
           FlowLink& m =
               drawn[size_t(l.Org().Index() - 1)]->OutLinks().Add(*drawn[size_t(l.Dst().Index() - 1)]);
           m.setLinkStyle(l.LinkStyle());
           // Leaves out the first and last point, which the new link already has: of three points
           // one bend is copied, of two none.
           for (const Point& p : l.ExtraPoints().all().subspan(1, l.ExtraPoints().Count() - 2))
             m.ExtraPoints().Add(p.X, p.Y);
         }
       }},
  };
  for (const Edit& edit : edits) {
    edit.apply(*this);
    expectSameAsWalk(edit.name);
    if (HasFailure()) return;
  }
}

// Items moved into another diagram leave the first one's index with nothing under any point,
// and each diagram answers for what it holds afterwards.
TEST_F(HitIndexTest, ItemsMovedToAnotherDiagramLeaveNothingBehind) {
  FlowDiagram other;
  FlowNode& kept = AddNode(other, "kept", 500, 500, 50, 50);
  // Asking once puts the other diagram's index to use before the items arrive.
  EXPECT_EQ(NodeAt(other, {520, 520}), &kept);
  expectSameAsWalk("before the move");
  other.pasteFrom(d);
  EXPECT_EQ(NodeAt(d, {60, 40}), nullptr);
  EXPECT_EQ(d.hitIndex().disagreement(), std::nullopt);
  EXPECT_EQ(other.hitIndex().disagreement(), std::nullopt);
  EXPECT_EQ(NodeAt(other, {520, 520}), &kept);
  EXPECT_EQ(NodeAt(other, {60, 40}), Walk(other).nodeAt({60, 40}));
  // Guards the comparison above, which would also hold if both sides found nothing.
  EXPECT_NE(NodeAt(other, {60, 40}), nullptr);
  // The new nodes start at 600 while the grid ends at 480, so a node found on the grid could only
  // be left over from before the move.
  for (int i = 0; i < 16; ++i) AddNode(d, "again " + std::to_string(i), 600, 10.0 * i, 30, 30);
  expectSameAsWalk("filled again");
}

}  // namespace
