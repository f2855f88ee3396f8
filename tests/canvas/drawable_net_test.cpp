/*
 * Damages a small net in known ways and checks that it is still drawn as far as it can be, and
 * that drawing and saving keep the parts left out. Each damage case goes through DrawingFaults,
 * Draw, SaveChanges and ReDraw in turn, with the XML compared against a snapshot taken after the
 * damage. The remaining tests cover a drawing that fails midway and the `Index` numbers, which
 * saving rewrites from the order of the shapes on the diagram.
 */
#include "net/drawable_net.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"

using canvas_test::EntityOf;
using canvas_test::TextAt;
using VireoCanvas::DrawingFault;

namespace {

constexpr DrawingFault::Kind kDuplicate = DrawingFault::Kind::DuplicateId;
constexpr DrawingFault::Kind kMissing = DrawingFault::Kind::MissingEntity;

// The out-link of the id, wherever it leaves from.
xml::Node LinkOf(const xml::Node& net, int id) {
  // Takes the first match in document order, so a link in a copy appended at the end is not found
  // while the original has the same id.
  return net.selectSingleNode("Entities/Entity/OutLinks/Link[LinkId=" + std::to_string(id) + "]");
}

// A copy of the entity appended to the net, moved so that saving the original into it would show.
void AppendCopy(const xml::Node& net, int id) {
  // The deep clone brings the out-links along, so a copied entity also repeats its link ids. Being
  // last, it leaves EntityOf finding the original.
  xml::Node copy = EntityOf(net, id).cloneNode(true);
  copy.selectSingleNode("Properties/CoordX").setText("777");
  net.selectSingleNode("Entities").appendChild(copy);
}

// The approval net (links 6: 1 > 2, 7: 2 > 3, 8: 2 > 4, and the note 5) damaged one way.
struct DamageCase {
  // Becomes the test's name, so it may hold only letters, digits and underscores and must be
  // unique.
  const char* name;
  std::function<void(const xml::Node&)> damage;
  // Compared in order as well as content.
  std::vector<DrawingFault> faults;
  // Stays 5 in all cases, because a second entity of an id already used gets no shape.
  int nodes;  // shapes drawn
  int links;  // links drawn
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

const DamageCase kDamages[] = {
    {"Whole", [](const xml::Node&) {}, {}, 5, 3},
    {"TwoEntitiesOfOneId", [](const xml::Node& n) { AppendCopy(n, 3); }, {{kDuplicate, "3"}}, 5, 3},
    // the copy's own links are not drawn, so their faults are not its net's
    {"CopyWithADanglingLink",
     [](const xml::Node& n) {
       AppendCopy(n, 2);
       // Changes the copy's first link only. No MissingEntity is expected for 99, since the copy
       // is not drawn.
       n.selectSingleNode("Entities/Entity[last()]/OutLinks/Link/EntityDstId").setText("99");
     },
     {{kDuplicate, "2"}},
     5,
     3},
    {"LinkToNoEntity",
     [](const xml::Node& n) { LinkOf(n, 7).selectSingleNode("EntityDstId").setText("99"); },
     {{kMissing, "99"}},
     5,
     2},
    {"LinkToNoNumber",
     [](const xml::Node& n) { LinkOf(n, 7).selectSingleNode("EntityDstId").setText(" abc "); },
     {{kMissing, "abc"}},
     5,
     2},
    {"IdsCompareAsNumbers",
     [](const xml::Node& n) {
       // "03" still finds entity 3, so link 7 is drawn and not reported, while "4.0" counts as a
       // second entity 4.
       LinkOf(n, 7).selectSingleNode("EntityDstId").setText("03");
       AppendCopy(n, 4);
       n.selectSingleNode("Entities/Entity[last()]/EntityId").setText("4.0");
     },
     {{kDuplicate, "4"}},
     5,
     3},
    {"TwoLinksOfOneId",
     [](const xml::Node& n) { LinkOf(n, 8).selectSingleNode("LinkId").setText("6"); },
     {{kDuplicate, "6"}},
     5,
     2},
    // each fault once: the entities first, then the links
    {"EveryFaultOnce",
     [](const xml::Node& n) {
       // Links 6 and 8 both point to 99, and entity 2 ends up with two copies that carry link 8
       // along, yet each fault is listed once. Only link 7 is left to draw. The links are changed
       // before the copying, so the copies hold the 99 too.
       LinkOf(n, 6).selectSingleNode("EntityDstId").setText("99");
       LinkOf(n, 8).selectSingleNode("EntityDstId").setText("99");
       AppendCopy(n, 2);
       AppendCopy(n, 2);
     },
     {{kDuplicate, "2"}, {kMissing, "99"}},
     5,
     1},
};

class DamagedNet : public testing::TestWithParam<DamageCase> {
 protected:
  canvas_test::CanvasHome home;
  cNet net;
  xml::Node fixture = canvas_test::LoadFixture("approval_net.xml");
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
};

TEST_P(DamagedNet, IsDrawnWithWhatCanBeDrawnAndSavedWithoutLoss) {
  const DamageCase& c = GetParam();
  c.damage(fixture);
  EXPECT_EQ(VireoCanvas::DrawingFaults(fixture), c.faults);
  // Taken after the damage: the comparisons below ask for the damaged XML back, not a repaired
  // one.
  const std::string before = fixture.selectSingleNode("Entities").xml();
  net.Draw(flow, fixture, store);
  EXPECT_EQ(flow.nodes().Count(), c.nodes);
  EXPECT_EQ(flow.linkCount(), c.links);
  EXPECT_EQ(fixture.selectSingleNode("Entities").xml(), before) << "drawing puts everything back";
  // No shape was moved, so the save must reproduce the XML exactly. A copy overwritten with its
  // original's values would lose its CoordX of 777 and show up here.
  net.SaveChanges(fixture, flow, canvas_test::EntitiesPatternPath());
  EXPECT_EQ(fixture.selectSingleNode("Entities").xml(), before) << "saving what was drawn loses nothing";

  diagram::FlowDiagram redrawn;
  net.ReDraw(redrawn, fixture, store);
  EXPECT_EQ(redrawn.nodes().Count(), c.nodes);
  EXPECT_EQ(redrawn.linkCount(), c.links);
  // Moves one shape so that the second save has something to write; a save that did nothing would
  // pass the check above.
  redrawn.nodes().Item("K|2").setLeft(500);
  net.SaveChanges(fixture, redrawn, canvas_test::EntitiesPatternPath());
  // EntityOf returns the first entity 2, which is the drawn one even in the cases that append
  // copies of it.
  EXPECT_EQ(TextAt(EntityOf(fixture, 2), "Properties/CoordX"), "500") << "what was drawn is saved";
  EXPECT_EQ(VireoCanvas::DrawingFaults(fixture), c.faults) << "the damage is kept as the file had it";
}

INSTANTIATE_TEST_SUITE_P(ApprovalNet, DamagedNet, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DrawableNet, PutsEverythingBackWhenTheDrawingFails) {
  canvas_test::CanvasHome home;
  xml::Node fixture = canvas_test::LoadFixture("approval_net.xml");
  AppendCopy(fixture, 3);
  LinkOf(fixture, 6).selectSingleNode("EntityDstId").setText("99");
  // This type is what makes Draw fail. The duplicate and the dangling link alone can be drawn, as
  // the table shows, but they give Draw something to put back when the error passes through.
  EntityOf(fixture, 4).selectSingleNode("Type").setText("Group");
  // Covers the whole net, not just its `Entities`.
  const std::string before = fixture.xml();
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
  EXPECT_EQ(testkit::Catch([&] { cNet().Draw(flow, fixture, store); }).number(), com::kObjectNotSet);
  EXPECT_EQ(fixture.xml(), before);
}

// Saving gives every shape drawn its place on the control as `Index`, whatever the net held.
TEST(DrawableNet, SavingWritesAValidIndexForEveryShape) {
  canvas_test::CanvasHome home;
  cNet net;
  xml::Node fixture = canvas_test::LoadFixture("approval_net.xml");
  xml::Node properties = EntityOf(fixture, 2).selectSingleNode("Properties");
  // Leaves entity 2 without an Index and, with the next line, entity 4 with one that is no number.
  // Entities 1, 3 and 5 keep their order and become 1, 2 and 3 on saving; the other two follow as
  // 4 and 5.
  properties.removeChild(properties.selectSingleNode("Index"));
  EntityOf(fixture, 4).selectSingleNode("Properties/Index").setText("abc");
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
  net.Draw(flow, fixture, store);
  net.SaveChanges(fixture, flow, canvas_test::EntitiesPatternPath());
  // entity 2 (no Index) and entity 4 ("abc") were drawn last, in document order
  for (const auto& [id, index] : {std::pair{1, "1"}, {3, "2"}, {5, "3"}, {2, "4"}, {4, "5"}})
    EXPECT_EQ(TextAt(EntityOf(fixture, id), "Properties/Index"), index) << id;
  // `properties` is the live element of entity 2, so it shows the Index that saving added, as the
  // first child.
  EXPECT_EQ(properties.firstChild().nodeName(), "Index") << "made where the template has it";
  EXPECT_EQ(properties.selectNodes("Index").size(), 1u);

  diagram::FlowDiagram again;
  // Draws from the numbers just written, so the same order of keys shows that saving and drawing
  // agree.
  net.Draw(again, fixture, store);
  std::vector<std::string> keys;
  for (const diagram::FlowNode& node : again.nodes()) keys.push_back(node.Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"K|1", "K|3", "K|5", "K|2", "K|4"})) << "the order stays";
}

// A shape added to a net that is not shown, or a mirror released from one, works around the
// entities that hold no number.
TEST(DrawableNet, AddingToANetOfUnnumberedEntitiesCountsTheNumberedOnes) {
  canvas_test::CanvasHome home;
  cNet net;
  xml::Node fixture = canvas_test::LoadFixture("approval_net.xml");
  xml::Node properties = EntityOf(fixture, 2).selectSingleNode("Properties");
  properties.removeChild(properties.selectSingleNode("Index"));
  EntityOf(fixture, 3).selectSingleNode("Properties/Index").setText("abc");
  // No diagram is passed, so the number has to come from the net's XML. Entities 2 and 3 have no
  // usable Index, yet the call must succeed and give the sixth entity the number 6.
  net.AddEntityToSubnet(fixture, 10, 10, "Activity", canvas_test::EntitiesPatternPath(), xml::Node());
  EXPECT_EQ(TextAt(fixture.selectSingleNode("Entities/Entity[last()]"), "Properties/Index"), "6");
}

}  // namespace
