/*
 * Checks the code tables, the node and link collections, and the events of a diagram. Items are
 * found by position or by key, restacked, rekeyed and removed, and after such steps the lookups,
 * the positions and the order of iteration must still agree. Nodes and links share their diagram,
 * so changing a node also shows in the links attached to it and in the events that listeners
 * receive. The event tests subscribe a log and compare the texts it gathers, in the order in which
 * they were raised.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "diagram/diagram_codes.h"
#include "diagram/diagram_errors.h"
#include "diagram/flow_diagram.h"
#include "diagram_support.h"
#include "testkit.h"

using namespace diagram_support;
using diagram::Point;

namespace {

// Lookup goes from a code to its text, so a repeated code would hide one entry and a repeated text
// would make two codes look alike. A code that is not in the table gives an empty text.
TEST(DiagramCodes, EveryTableNamesEachCodeOnce) {
  using diagram::CodeText;
  const std::pair<const char*, std::span<const CodeText>> tables[] = {
      {"shapes", diagram::kShapeCodes},          {"orientations", diagram::kOrientationCodes},
      {"placements", diagram::kPlacementCodes},  {"picture positions", diagram::kPicturePositionCodes},
      {"auto sizes", diagram::kAutoSizeCodes},   {"draw styles", diagram::kDrawStyleCodes},
      {"link styles", diagram::kLinkStyleCodes}, {"grid styles", diagram::kGridStyleCodes},
      {"hit codes", diagram::kHitCodes},         {"actions", diagram::kActionCodes},
      {"pointers", diagram::kMousePointerCodes}, {"z-order", diagram::kZOrderCodes},
  };
  for (const auto& [name, table] : tables) {
    SCOPED_TRACE(name);
    std::set<int32_t> codes;
    std::set<std::string_view> texts;
    for (const CodeText& entry : table) {
      // insert reports false in second when the value is already in the set, which exposes a
      // duplicate.
      EXPECT_TRUE(codes.insert(entry.code).second) << entry.code;
      EXPECT_TRUE(texts.insert(entry.text).second) << entry.text;
      EXPECT_EQ(diagram::CodeName(table, entry.code), entry.text);
    }
    EXPECT_EQ(diagram::CodeName(table, 12345), "");
  }
  // The picture position table also answers for a placement code, not just for the codes relative
  // to the text.
  EXPECT_EQ(diagram::CodeName(diagram::kPicturePositionCodes, diagram::kPlaceRightBottom), "RightBottom");
  EXPECT_EQ(diagram::CodeName(diagram::kPicturePositionCodes, diagram::kPictureRelativeToText),
            "RelativeToText");
  EXPECT_EQ(diagram::CodeName(diagram::kHitCodes, diagram::kHitLink), "Link");
}

// Positions count from 1, so with two nodes 0 and 3 are both out of range. The references from Add
// are compared by address later on, so a node has to stay where it is when more are added.
TEST(DiagramNodes, AddAppendsAtTheEndWithItsIndex) {
  FlowDiagram d;
  FlowNode& a = d.nodes().Add(10, 20, 30, 40);
  FlowNode& b = d.nodes().Add(0, 0, 5, 5);
  EXPECT_EQ(d.nodes().Count(), 2);
  EXPECT_EQ(a.Index(), 1);
  EXPECT_EQ(b.Index(), 2);
  EXPECT_EQ(&d.nodes().Item(2), &b);
  EXPECT_EQ(a.bounds(), (diagram::Rect{10, 20, 30, 40}));
  EXPECT_EQ(a.Key(), "");
  EXPECT_EQ(&a.diagram(), &d);
  for (int32_t position : {0, 3, -1}) {
    SCOPED_TRACE(position);
    EXPECT_COM_ERROR(d.nodes().Item(position), com::kSubscriptOutOfRange, "");
  }
  // Iteration gives the nodes themselves in the order of their Index, not copies.
  std::vector<FlowNode*> seen;
  for (FlowNode& n : d.nodes()) seen.push_back(&n);
  EXPECT_EQ(seen, (std::vector<FlowNode*>{&a, &b}));
}

// An empty key means having no key: several nodes may share it, and looking it up finds none of
// them. find reports a miss with null, whereas Item raises an error.
TEST(DiagramNodes, KeyLookupsCopeWithSeveralEmptyKeys) {
  FlowDiagram d;
  FlowNode& first = AddNode(d, "");
  FlowNode& keyed = AddNode(d, "K|1");
  FlowNode& second = AddNode(d, "");
  AddNode(d, "");
  EXPECT_EQ(&d.nodes().Item("K|1"), &keyed);
  EXPECT_EQ(d.nodes().find(""), nullptr);
  EXPECT_COM_ERROR(d.nodes().Item(""), com::kInvalidProcedureCall, "");
  EXPECT_COM_ERROR(d.nodes().Item("K|2"), com::kInvalidProcedureCall, "");

  // Re-keying the empty ones one by one, as a paste does.
  first.setKey("K|2");
  // Two nodes still have empty keys at this point, and giving this one a key must not disturb the
  // others.
  second.setKey("K|3");
  EXPECT_EQ(&d.nodes().Item("K|2"), &first);
  EXPECT_EQ(&d.nodes().Item("K|3"), &second);
  EXPECT_EQ(&d.nodes().Item("K|1"), &keyed);

  // A taken key is refused and changes nothing; a freed key can be taken.
  EXPECT_COM_ERROR(second.setKey("K|1"), diagram::kDuplicateKey, "");
  // The refusal comes before any change: the node keeps its old key, and the key it asked for
  // still leads to its owner.
  EXPECT_EQ(second.Key(), "K|3");
  EXPECT_EQ(&d.nodes().Item("K|1"), &keyed);
  // Moving to another key releases K|1, which second can then take, and that in turn releases K|3.
  keyed.setKey("K|9");
  EXPECT_EQ(d.nodes().find("K|1"), nullptr);
  second.setKey("K|1");
  EXPECT_EQ(&d.nodes().Item("K|1"), &second);
  EXPECT_EQ(d.nodes().find("K|3"), nullptr);
  // Deleting a node must free its key too, or adding a new node as K|9 would be refused as a
  // duplicate.
  keyed.setMarked(true);
  d.DeleteMarked();
  AddNode(d, "K|9");
  // Four nodes less the deleted one leaves three, so the new one is appended at place 4.
  EXPECT_EQ(d.nodes().Item("K|9").Index(), 4);
}

TEST(DiagramNodes, IndexFollowsRemovalAndStacking) {
  FlowDiagram d;
  for (const char* key : {"a", "b", "c", "d", "e"}) AddNode(d, key);
  d.nodes().Item("b").setMarked(true);
  d.nodes().Item("d").setMarked(true);
  d.DeleteMarked();
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"a", "c", "e"}));
  // Removing b and d closes the gaps: c goes from 3 to 2 and e from 5 to 3.
  for (int32_t i = 1; i <= d.nodes().Count(); ++i) EXPECT_EQ(d.nodes().Item(i).Index(), i);

  // The back of the stack is Index 1 and the front is the highest Index.
  d.nodes().Item("e").zOrder(diagram::kZOrderBack);
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"e", "a", "c"}));
  d.nodes().Item("a").zOrder(diagram::kZOrderFront);
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"e", "c", "a"}));
  EXPECT_EQ(d.nodes().Item("a").Index(), 3);
  EXPECT_EQ(d.nodes().Item("e").Index(), 1);
  // A value that is neither the front nor the back code is refused.
  EXPECT_COM_ERROR(d.nodes().Item("a").zOrder(2), com::kInvalidProcedureCall, "");
}

// Two nodes put in turn right after the same one, far more often than the room between two
// neighbours can be halved, then moves to the front and the back and removals: every Index is
// the node's place after every step.
TEST(DiagramNodes, IndexIsThePlaceAfterEveryMove) {
  FlowDiagram d;
  for (const char* key : {"a", "b", "c", "d"}) AddNode(d, key);
  // A failing ASSERT leaves only this lambda, not the test, so the step text tells which move went
  // wrong.
  const auto eachAtItsPlace = [&](const std::string& step) {
    for (int32_t i = 1; i <= d.nodes().Count(); ++i) ASSERT_EQ(d.nodes().Item(i).Index(), i) << step;
  };
  for (int i = 0; i < 64; ++i) {
    // Even rounds put c right after a and odd rounds put b there. The last round, 63, is odd,
    // which leaves a, b, c, d.
    d.placeNodeAfter(d.nodes().Item(i % 2 ? "b" : "c"), &d.nodes().Item("a"));
    eachAtItsPlace("placed " + std::to_string(i));
  }
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A null anchor means the very first place, behind the other nodes.
  d.placeNodeAfter(d.nodes().Item("d"), nullptr);
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"d", "a", "b", "c"}));
  eachAtItsPlace("d first");
  for (int i = 0; i < 8; ++i) {
    // Rounds 0, 3 and 6 send to the back and the others to the front. From d, a, b, c, round 0
    // gives c, d, a, b and round 1 gives c, d, b, a; round 6 sends c to the back once more and
    // round 7 finds a already in front.
    d.nodes().Item(i % 2 ? "a" : "c").zOrder(i % 3 ? diagram::kZOrderFront : diagram::kZOrderBack);
    eachAtItsPlace("stacked " + std::to_string(i));
  }
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"c", "d", "b", "a"}));
  AddNode(d, "e");
  d.nodes().Item("b").setMarked(true);
  d.DeleteMarked();
  EXPECT_EQ(NodeKeys(d), (std::vector<std::string>{"c", "d", "a", "e"}));
  eachAtItsPlace("b removed");
}

// Values come back as they were set, even those that the code tables do not list, so a diagram can
// carry them without loss.
TEST(DiagramNodes, MembersKeepWhatTheyAreGiven) {
  FlowDiagram d;
  FlowNode& n = AddNode(d, "K|1");
  // The top bit is set, so the value is negative as int32_t. It must come back unchanged, not
  // clamped or reduced to its low bytes.
  const int32_t systemColour = static_cast<int32_t>(0x80000005u);
  n.setFillColor(systemColour);
  n.setDrawColor(0x0000FF);
  n.setShape(33);  // a code no table knows still travels
  n.setFont("Verdana");
  // Font() gives access to the node's own font, so these calls change the node and keep the name
  // set just before.
  n.Font().setSize(9.75);
  n.Font().setBold(true);
  n.setWidth(120);
  n.setHeight(80);
  EXPECT_EQ(n.FillColor(), systemColour);
  EXPECT_EQ(n.DrawColor(), 0xFF);
  EXPECT_EQ(n.Shape(), 33);
  EXPECT_EQ(n.Font().Name(), "Verdana");
  EXPECT_EQ(n.Font().Size(), 9.75);
  EXPECT_TRUE(n.Font().Bold());
  EXPECT_FALSE(n.Font().Italic());
  EXPECT_EQ(n.bounds(), (diagram::Rect{0, 0, 120, 80}));
  diagram::Picture p = PictureOf({1, 2, 3});
  n.setPicture(p);
  EXPECT_TRUE(n.Picture().sameAs(p));
  FlowNode& other = AddNode(d, "K|2");
  // Both nodes now refer to one picture, which sameAs confirms for each of them.
  other.setPicture(n.Picture());  // assignment by reference
  EXPECT_TRUE(other.Picture().sameAs(p));
  other.setPicture({});
  EXPECT_TRUE(other.Picture().isEmpty());
}

// One link is seen from two sides: among the OutLinks of its origin and the InLinks of its
// destination. Here a has two going out and one coming in, and b has two coming in.
TEST(DiagramLinks, OutLinksAndInLinksOfTheirEnds) {
  FlowDiagram d;
  FlowNode& a = AddNode(d, "K|1");
  FlowNode& b = AddNode(d, "K|2");
  FlowLink& ab = AddLink(a, b, "K|3");
  FlowLink& ba = AddLink(b, a, "K|4");
  FlowLink& unkeyed = a.OutLinks().Add(b);
  EXPECT_EQ(&ab.Org(), &a);
  EXPECT_EQ(&ab.Dst(), &b);
  EXPECT_EQ(a.OutLinks().Count(), 2);
  EXPECT_EQ(a.InLinks().Count(), 1);
  EXPECT_EQ(b.InLinks().Count(), 2);
  EXPECT_EQ(&a.OutLinks().Item("K|3"), &ab);
  EXPECT_EQ(&b.InLinks().Item("K|3"), &ab);
  EXPECT_EQ(&a.InLinks().Item("K|4"), &ba);
  // Lookup is limited to the node's own collection: K|3 exists in the diagram but enters b, so it
  // is not among b's outgoing links.
  EXPECT_COM_ERROR(b.OutLinks().Item("K|3"), com::kInvalidProcedureCall, "");
  EXPECT_COM_ERROR(a.OutLinks().Item(""), com::kInvalidProcedureCall, "");
  EXPECT_EQ(d.findLink("K|4"), &ba);
  std::vector<FlowLink*> out;
  for (FlowLink& l : a.OutLinks()) out.push_back(&l);
  EXPECT_EQ(out, (std::vector<FlowLink*>{&ab, &unkeyed}));

  EXPECT_COM_ERROR(unkeyed.setKey("K|3"), diagram::kDuplicateKey, "");
  unkeyed.setKey("K|1");  // node and link keys are apart
  EXPECT_EQ(&a.OutLinks().Item("K|1"), &unkeyed);

  FlowDiagram other;
  FlowNode& stranger = AddNode(other, "K|1");
  // A link cannot join nodes of two diagrams. The counts below show that the refused call leaves
  // no half-made link on either side.
  EXPECT_COM_ERROR(a.OutLinks().Add(stranger), com::kInvalidProcedureCall, "");
  EXPECT_EQ(d.linkCount(), 3);
  EXPECT_EQ(stranger.InLinks().Count(), 0);
}

TEST(DiagramLinks, ExtraPointsHoldTheEndsAndInsertBendsBeforeTheEnd) {
  FlowDiagram d;
  FlowNode& a = AddNode(d, "a", 0, 0, 100, 50);
  FlowNode& b = AddNode(d, "b", 300, 200, 100, 50);
  FlowLink& l = a.OutLinks().Add(b);
  // This refers to the link's live points, so later changes to the nodes show through it without
  // fetching it again.
  diagram::LinkPoints& points = l.ExtraPoints();
  ASSERT_EQ(points.Count(), 2);
  // Without bends the points are just the two node centres: 0 + 100/2 and 0 + 50/2 here, 300 + 50
  // and 200 + 25 for b.
  EXPECT_EQ(points.Item(0), (Point{50, 25}));
  EXPECT_EQ(points.Item(1), (Point{350, 225}));
  points.Add(100, 200);
  points.Add(200, 220);
  EXPECT_EQ(points.Count(), 4);
  EXPECT_EQ(points.Item(1), (Point{100, 200}));
  EXPECT_EQ(points.Item(2), (Point{200, 220}));
  EXPECT_EQ(points.Item(3), (Point{350, 225}));
  for (int32_t index : {-1, 4}) {
    SCOPED_TRACE(index);
    EXPECT_COM_ERROR(points.Item(index), com::kSubscriptOutOfRange, "");
    EXPECT_COM_ERROR(points.setItem(index, {}), com::kSubscriptOutOfRange, "");
  }
  // An end can be overwritten, but only until its node next changes its bounds. Moving b leaves
  // (7,8) alone, and changing a then puts the end back on the centre, 10 + 20/2 = 20 both ways.
  points.setItem(0, {7, 8});
  EXPECT_EQ(points.Item(0), (Point{7, 8}));

  // The ends follow their nodes; the bend points stay.
  b.setLeft(500);
  EXPECT_EQ(points.Item(3), (Point{550, 225}));
  EXPECT_EQ(points.Item(0), (Point{7, 8}));
  a.setBounds({10, 10, 20, 20});
  EXPECT_EQ(points.Item(0), (Point{20, 20}));
  EXPECT_EQ(points.Item(1), (Point{100, 200}));
  // A list of points needs at least both ends, and a refused list leaves the old points as they
  // were.
  EXPECT_COM_ERROR(points.assign({{1, 1}}), com::kInvalidProcedureCall, "");
  EXPECT_EQ(points.Count(), 4);

  // Both ends of a link to itself belong to one node, so both must follow the move to the centre
  // (50,20).
  FlowLink& loop = a.OutLinks().Add(a);
  a.setLeft(40);
  EXPECT_EQ(loop.ExtraPoints().Item(0), (Point{50, 20}));
  EXPECT_EQ(loop.ExtraPoints().Item(1), (Point{50, 20}));
}

TEST(DiagramLinks, StackingOrderOfLinks) {
  FlowDiagram d;
  FlowNode& a = AddNode(d, "a");
  FlowNode& b = AddNode(d, "b");
  for (const char* key : {"1", "2", "3"}) AddLink(a, b, key);
  auto order = [&] {
    std::vector<std::string> keys;
    for (FlowLink& l : d.links()) keys.push_back(l.Key());
    return keys;
  };
  d.findLink("1")->zOrder(diagram::kZOrderFront);
  EXPECT_EQ(order(), (std::vector<std::string>{"2", "3", "1"}));
  d.findLink("3")->zOrder(diagram::kZOrderBack);
  EXPECT_EQ(order(), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_COM_ERROR(d.findLink("3")->zOrder(-1), com::kInvalidProcedureCall, "");

  // Removals, restacking and moves after one another keep the order whole.
  FlowNode& c = AddNode(d, "c");
  for (const char* key : {"4", "5", "6"}) AddLink(b, c, key);
  // The order here is 3, 2, 1, 4, 5, 6, so this takes one link from each half, leaving 3, 1, 4, 6.
  d.findLink("2")->setMarked(true);
  d.findLink("5")->setMarked(true);
  d.DeleteMarked();
  EXPECT_EQ(order(), (std::vector<std::string>{"3", "1", "4", "6"}));
  d.findLink("6")->zOrder(diagram::kZOrderBack);
  // Sending 6 to the back gave 6, 3, 1, 4. Link 3 now leaves its place and goes right after 4.
  d.placeLinkAfter(*d.findLink("3"), d.findLink("4"));
  EXPECT_EQ(order(), (std::vector<std::string>{"6", "1", "4", "3"}));
  // Links 1 and 3 join a and b, so they go with a although no link is named for removal.
  d.remove({&a}, {});
  EXPECT_EQ(order(), (std::vector<std::string>{"6", "4"}));
  AddLink(c, b, "7");
  d.findLink("4")->zOrder(diagram::kZOrderFront);
  // Adding 7 gave 6, 4, 7 and raising 4 gave 6, 7, 4. Link 6 now moves from the back to between
  // the other two.
  d.placeLinkAfter(*d.findLink("6"), d.findLink("7"));
  EXPECT_EQ(order(), (std::vector<std::string>{"7", "6", "4"}));
}

// Two links put in turn right after the same one, far more often than the room between two
// neighbours can be halved, then restacked and removed together with links between them: each
// step finds every link where it stands and leaves the others in order.
TEST(DiagramLinks, OrderHoldsAfterEveryMove) {
  FlowDiagram d;
  FlowNode& a = AddNode(d, "a");
  FlowNode& b = AddNode(d, "b");
  for (const char* key : {"1", "2", "3", "4", "5", "6"}) AddLink(a, b, key);
  auto order = [&] {
    std::string keys;
    for (FlowLink& l : d.links()) keys += l.Key();
    return keys;
  };
  for (int i = 0; i < 64; ++i) {
    // Odd rounds bring 2 next to 1 and restore the plain order, and even rounds put 3 there. The
    // loop ends on an odd round.
    d.placeLinkAfter(*d.findLink(i % 2 ? "2" : "3"), d.findLink("1"));
    ASSERT_EQ(order(), i % 2 ? "123456" : "132456") << "placed " << i;
  }
  d.findLink("2")->zOrder(diagram::kZOrderBack);
  d.findLink("4")->zOrder(diagram::kZOrderFront);
  EXPECT_EQ(order(), "213564");
  // Link 5 is listed twice on purpose: it must be removed once, without upsetting its neighbours.
  d.remove({}, {d.findLink("5"), d.findLink("2"), d.findLink("5")});
  EXPECT_EQ(order(), "1364");
  d.placeLinkAfter(*d.findLink("4"), d.findLink("1"));
  d.findLink("6")->zOrder(diagram::kZOrderBack);
  EXPECT_EQ(order(), "6143");
}

// Records the content events of a control as short texts.
struct EventLog {
  // The handlers keep the address of this object, so it must not be moved or destroyed while the
  // diagram can still raise events.
  explicit EventLog(FlowDiagram& d) {
    d.NodeAddedEvent.Subscribe([this](FlowNode& n) { log.push_back("+node " + n.Key()); });
    d.NodeRemovedEvent.Subscribe([this, &d](FlowNode& n) {
      // Still whole and still in the control while listeners hear of it.
      log.push_back("-node " + n.Key() + (d.nodes().find(n.Key()) == &n ? " present" : " gone"));
    });
    d.NodeChangedEvent.Subscribe([this](FlowNode& n, diagram::ItemChange c) {
      log.push_back("node " + n.Key() + " " + std::to_string(int(c)));
    });
    d.LinkAddedEvent.Subscribe([this](FlowLink& l) { log.push_back("+link " + l.Key()); });
    d.LinkRemovedEvent.Subscribe([this](FlowLink& l) { log.push_back("-link " + l.Key()); });
    d.LinkChangedEvent.Subscribe([this](FlowLink& l, diagram::ItemChange c) {
      log.push_back("link " + l.Key() + " " + std::to_string(int(c)));
    });
    d.SelectionChangedEvent.Subscribe([this] { log.push_back("selection"); });
    d.ViewChangedEvent.Subscribe([this] { log.push_back("view"); });
    d.ResetEvent.Subscribe([this] { log.push_back("reset"); });
  }
  // Hands over the texts and leaves the log empty, so each check sees only what happened since the
  // one before.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

TEST(DiagramEvents, ListenersHearEveryChangeOnce) {
  using C = diagram::ItemChange;
  auto code = [](C c) { return std::to_string(int(c)); };
  FlowDiagram d;
  FlowNode& a = AddNode(d, "a");
  FlowNode& b = AddNode(d, "b");
  FlowLink& l = AddLink(a, b, "l");
  // Subscribed after the setup, so the building of the nodes and the link does not show up in the
  // log.
  EventLog events(d);

  // Moving a also moves the end of its link, and the link's event is raised before the node's.
  a.setLeft(5);
  a.setLeft(5);  // no change, no event
  a.setText("t");
  a.Font().setItalic(true);
  l.ExtraPoints().Add(1, 1);
  EXPECT_EQ(events.take(),
            (std::vector<std::string>{"link l " + code(C::Points), "node a " + code(C::Geometry),
                                      "node a " + code(C::Appearance), "node a " + code(C::Appearance),
                                      "link l " + code(C::Points)}));

  a.setSelected(true);
  EXPECT_EQ(events.take(), (std::vector<std::string>{"node a " + code(C::Selection), "selection"}));
  // Node a is selected already, so only b and the link report a change, and the selection event
  // comes once for the whole call.
  d.selectAll();
  EXPECT_EQ(events.take(), (std::vector<std::string>{"node b " + code(C::Selection),
                                                     "link l " + code(C::Selection), "selection"}));
  d.setXZoom(150);
  d.setXZoom(150);
  EXPECT_EQ(events.take(), (std::vector<std::string>{"view"}));

  b.setMarked(true);
  // Link l goes before its node b, so no listener hears of a link whose end has been reported
  // removed. Both were selected, yet the selection event comes once, at the end.
  d.DeleteMarked();
  EXPECT_EQ(events.take(), (std::vector<std::string>{"-link l", "-node b present", "selection"}));
  // The helper adds the node first and sets the key afterwards, so the added event still shows an
  // empty key and a key change follows.
  FlowNode& c = AddNode(d, "c");
  c.zOrder(diagram::kZOrderBack);
  // Clearing raises one reset event instead of a removal for each node. The selection event
  // follows because a was still selected.
  d.nodes().Clear();
  EXPECT_EQ(events.take(), (std::vector<std::string>{"+node ", "node c " + code(C::Key),
                                                     "node c " + code(C::ZOrder), "reset", "selection"}));
}

TEST(DiagramEvents, InputEventsCarryTheirArguments) {
  FlowDiagram d;
  std::vector<std::string> seen;
  d.MouseUpEvent.Subscribe([&](int16_t button, int16_t shift, float x, float y) {
    seen.push_back(std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(int(x)) + " " +
                   std::to_string(int(y)));
  });
  d.ErrorEvent.Subscribe([&](diagram::DiagramErrorArgs& e) {
    seen.push_back("error " + std::to_string(e.Number));
    // The arguments are passed by reference, so whoever raised the event can read the handler's
    // answer after Raise returns.
    e.CancelDisplay = true;
  });
  d.MouseUpEvent.Raise(1, 2, 30, 40);
  diagram::DiagramErrorArgs error;
  error.Number = 5;
  d.ErrorEvent.Raise(error);
  EXPECT_TRUE(error.CancelDisplay);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 2 30 40", "error 5"}));
}

}  // namespace
