/*
 * Checks a bounding rectangle kept up to date through edits against one worked out from scratch. A
 * tracker attached to a diagram is asked for its bounds, the diagram is edited, and the new answer
 * is compared with ContentBounds, the reference. The tabled cases and the stepwise drag also ask
 * walkDue() whether that answer needs a full walk; bounds() settles what is due, so the flag is
 * read first. The last test leaves the tracker out and listens to the diagram's own events,
 * counting how often a step closes its change batch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "diagram/content_bounds.h"
#include "diagram/user_edits.h"
#include "diagram_support.h"

namespace {

using diagram::BoundsTracker;
using diagram::ContentBounds;
using diagram::FlowDiagram;
using diagram::FlowNode;
using diagram::Rect;
using diagram_support::AddLink;
using diagram_support::AddNode;

// Each side of the bounds is held by one item: W the left (-40), the bend point of L the top
// (-70), E the right (580), S the bottom (450). M and I lie inside; L runs from M to E.
class BoundsScene {
 public:
  BoundsScene() {
    // The numbers are left, top, width and height: E reaches 500 + 80 = 580 and S reaches 400 + 50
    // = 450, which with -40 and -70 gives the {-40, -70, 620, 520} the tests start from.
    AddNode(d, "W", -40, 10, 60, 40);
    AddNode(d, "E", 500, 100, 80, 60);
    AddNode(d, "S", 200, 400, 50, 50);
    AddNode(d, "M", 100, 100, 50, 50);
    AddNode(d, "I", 300, 200, 40, 40);
    AddLink(node("M"), node("E"), "L").ExtraPoints().Add(300, -70);
  }
  FlowNode& node(const std::string& key) { return d.nodes().Item(key); }
  // Deleting a node takes its links along, so removing E also removes L and with it the bend point
  // that holds the top.
  void remove(const std::string& key) {
    d.setSelectedNode(&node(key));
    d.deleteSelection();
  }

  FlowDiagram d;
};

struct TrackerCase {
  const char* name;
  std::function<void(BoundsScene&)> change;
  Rect bounds;
  bool walks;  // whether the change may narrow the bounds, so that they are worked out again
};

// The expected rectangles take in the origin even where no item reaches it: with L gone the
// highest item is W at 10, yet the top is 0, and a lone node from 10 to 30 gives {0, 0, 30, 30}.
const TrackerCase kTrackerCases[] = {
    {"a node moved outward widens them",
     [](BoundsScene& s) { s.node("E").setLeft(600); },
     {-40, -70, 720, 520},
     false},
    {"a new node outside widens them",
     [](BoundsScene& s) { s.d.nodes().Add(-100, 600, 10, 10); },
     {-100, -70, 680, 680},
     false},
    {"a node inside moves inside",
     [](BoundsScene& s) {
       s.node("M").setBounds({120, 130, 50, 50});
     },
     {-40, -70, 620, 520},
     false},
    {"a node off the edges is removed", [](BoundsScene& s) { s.remove("I"); }, {-40, -70, 620, 520}, false},
    {"the node on the right edge moves inward",
     [](BoundsScene& s) { s.node("E").setLeft(300); },
     {-40, -70, 420, 520},
     true},
    {"the node on the right edge is removed, with the link on the top edge",
     [](BoundsScene& s) { s.remove("E"); },
     {-40, 0, 380, 450},
     true},
    {"the bend point on the top edge moves down",
     [](BoundsScene& s) {
       // Points count from 0 with the link's start first, so 1 is the bend.
       s.d.findLink("L")->ExtraPoints().setItem(1, {300, 50});
     },
     {-40, 0, 620, 450},
     true},
    {"the node on the left edge moves right, past the origin",
     [](BoundsScene& s) { s.node("W").setLeft(30); },
     {0, -70, 580, 520},
     true},
    {"the node on the bottom edge shrinks",
     [](BoundsScene& s) { s.node("S").setHeight(10); },
     {-40, -70, 620, 480},
     true},
    {"a drag of every node, the bend point going along",
     [](BoundsScene& s) {
       // The size stays 620 by 520 because all four sides shift alike, but the left side goes from
       // -40 to -15, which is inward, so a walk is due.
       s.d.selectAll();
       diagram::MoveSelection(s.d, 25, -15);
     },
     {-15, -85, 620, 520},
     true},
    {"a paste of items further out",
     [](BoundsScene& s) {
       // The pasted nodes reach 710 to the right and down and -200 up: the width is 710 + 40 =
       // 750, the height 710 + 200 = 910.
       FlowDiagram other;
       AddNode(other, "", 700, 700, 10, 10);
       AddNode(other, "", 650, -200, 10, 10);
       s.d.pasteFrom(other);
     },
     {-40, -200, 750, 910},
     false},
    {"a load of another diagram",
     [](BoundsScene& s) {
       FlowDiagram other;
       AddNode(other, "A", 10, 10, 20, 20);
       s.d.loadBytes(other.saveBytes());
     },
     {0, 0, 30, 30},
     true},
    {"clearing", [](BoundsScene& s) { s.d.nodes().Clear(); }, {0, 0, 0, 0}, true},
};

// GoogleTest finds this through the parameter's type, so it stays in the same namespace; without
// it a failure would show the struct as raw bytes.
void PrintTo(const TrackerCase& c, std::ostream* out) { *out << c.name; }

class TrackerTest : public testing::TestWithParam<TrackerCase> {};

TEST_P(TrackerTest, KeepsTheBoundsAFullWalkGives) {
  const TrackerCase& c = GetParam();
  BoundsScene s;
  BoundsTracker tracker(s.d);
  ASSERT_EQ(tracker.bounds(), (Rect{-40, -70, 620, 520}));
  c.change(s);
  // Has to come before bounds(), which does the walk that is due and clears the flag.
  EXPECT_EQ(tracker.walkDue(), c.walks);
  EXPECT_EQ(tracker.bounds(), c.bounds);
  EXPECT_EQ(ContentBounds(s.d), c.bounds);
  EXPECT_FALSE(tracker.walkDue());
}

INSTANTIATE_TEST_SUITE_P(Changes, TrackerTest, testing::ValuesIn(kTrackerCases),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

// The shape on the right edge dragged inward step by step, its link following: the first step
// works the bounds out again from every item, the later ones follow from what it keeps; a drag
// of the whole selection then walks the diagram once more.
TEST(Tracker, LaterDragStepsOfAShapeOnAnEdgeWalkNoMore) {
  BoundsScene s;
  BoundsTracker tracker(s.d);
  ASSERT_EQ(tracker.bounds(), (Rect{-40, -70, 620, 520}));
  // E's right edge goes from 580 to 560, 540, 520 and 500, always beyond I's 340, so E holds that
  // side throughout and one walk is enough for the four steps.
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    s.d.deselectAll();
    s.node("E").setSelected(true);
    diagram::MoveSelection(s.d, -20, 0);
    EXPECT_EQ(tracker.walkDue(), step == 1);
    EXPECT_EQ(tracker.bounds(), ContentBounds(s.d));
  }
  s.d.selectAll();
  diagram::MoveSelection(s.d, 10, 10);
  EXPECT_EQ(tracker.bounds(), ContentBounds(s.d));
  s.remove("E");
  EXPECT_EQ(tracker.bounds(), ContentBounds(s.d));
}

// Random edits on a coarse grid, so that several items often share an edge; after each one the
// tracker must answer what a full walk gives.
TEST(Tracker, AgreesWithAFullWalkAfterEveryRandomEdit) {
  FlowDiagram d;
  BoundsTracker tracker(d);
  // The fixed seed repeats the same edits on each run of a build; another standard library may
  // draw others, since the distribution's method is left to it.
  std::mt19937 random(7);
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  auto coordinate = [&] { return 10.0 * pick(-8, 8); };
  // Nodes count from 1. The diagram must not be empty here, or the range would run from 1 to 0.
  auto anyNode = [&]() -> FlowNode& { return d.nodes().Item(pick(1, d.nodes().Count())); };
  for (int i = 0; i < 6; ++i) d.nodes().Add(coordinate(), coordinate(), 10.0 * pick(1, 4), 10.0 * pick(1, 4));
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE(step);
    switch (pick(0, 6)) {
      case 0:
        d.nodes().Add(coordinate(), coordinate(), 10.0 * pick(1, 4), 10.0 * pick(1, 4));
        break;
      case 1:
        anyNode().setBounds({coordinate(), coordinate(), 10.0 * pick(1, 4), 10.0 * pick(1, 4)});
        break;
      case 2:
        // Keeps nodes in the diagram for anyNode() to choose from.
        if (d.nodes().Count() > 3) {
          d.setSelectedNode(&anyNode());
          d.deleteSelection();
        }
        break;
      case 3: {
        FlowNode& org = anyNode();
        org.OutLinks().Add(anyNode()).ExtraPoints().Add(coordinate(), coordinate());
        break;
      }
      case 4:
        if (d.linkCount() > 0) {
          diagram::FlowLink& link = *d.links().begin();
          link.ExtraPoints().setItem(0, {coordinate(), coordinate()});
          // Point 1 is a bend only when there are more than two points; with two it is the link's
          // far end.
          if (link.ExtraPoints().Count() > 2) link.ExtraPoints().setItem(1, {coordinate(), coordinate()});
        }
        break;
      // Takes both 5 and 6, so moves come up twice as often as any other edit. About a third of
      // the nodes are selected, and the distance may be zero.
      default:
        d.deselectAll();
        for (FlowNode& node : d.nodes())
          if (pick(0, 2) == 0) node.setSelected(true);
        diagram::MoveSelection(d, 10.0 * pick(-3, 3), 10.0 * pick(-3, 3));
        break;
    }
    ASSERT_EQ(tracker.bounds(), ContentBounds(d));
  }
}

// Each step ends its change batch once, after every change it made; a step that changes
// nothing opens none.
TEST(ChangeBatch, EndsOncePerStepAfterItsChanges) {
  struct Step {
    const char* name;
    std::function<void(BoundsScene&)> run;
    int batches;
  };
  const Step steps[] = {
      {"a drag step",
       [](BoundsScene& s) {
         s.d.selectAll();
         diagram::MoveSelection(s.d, 10, 5);
       },
       1},
      {"a drag step that moves nothing",
       [](BoundsScene& s) {
         s.d.selectAll();
         diagram::MoveSelection(s.d, 0, 0);
       },
       0},
      {"a paste",
       [](BoundsScene& s) {
         s.d.selectAll();
         s.d.copy();
         s.d.paste();
       },
       1},
      {"a load", [](BoundsScene& s) { s.d.loadBytes(s.d.saveBytes()); }, 1},
      {"a delete", [](BoundsScene& s) { s.remove("E"); }, 1},
      {"one move outside a batch", [](BoundsScene& s) { s.node("E").setLeft(10); }, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    BoundsScene s;
    int ended = 0, outside = 0;
    // Declared after the scene and the counters, so it is destroyed before what its listeners
    // refer to.
    com::Subscriptions watch;
    auto change = [&] {
      // A change reported once a batch has ended counts as outside. The move without a batch never
      // gets here with ended above 0, so it leaves the count at 0.
      if (ended > 0) ++outside;
    };
    watch.listen(s.d.NodeChangedEvent, [&](FlowNode&, diagram::ItemChange) { change(); });
    watch.listen(s.d.NodeAddedEvent, [&](FlowNode&) { change(); });
    watch.listen(s.d.NodeRemovedEvent, [&](FlowNode&) { change(); });
    watch.listen(s.d.ResetEvent, [&] { change(); });
    watch.listen(s.d.BatchEndEvent, [&] {
      EXPECT_FALSE(s.d.inChangeBatch());
      ++ended;
    });
    step.run(s);
    EXPECT_EQ(ended, step.batches);
    EXPECT_EQ(outside, 0) << "a change came after the batch ended";
    EXPECT_FALSE(s.d.inChangeBatch());
  }
}

}  // namespace
