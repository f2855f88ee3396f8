/*
 * Covers what cNet does when shapes and links enter a net: dropped singly, put into a subnet
 * without drawing, pasted from a clipboard or taken over as a pattern. The tests compare an XML
 * net with a control whose items carry the key K| and the element's id. Shapes and links take new
 * ids from one counter, LastEntityId, which is first raised to the highest id in use. A single
 * addition that fails leaves net, control and counter alone, while a paste that fails halfway
 * keeps what it has done. The last tests cover business data and ObtenerLinks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "cPatternEngine.h"
#include "canvas_home.h"
#include "diagram/diagram_errors.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cNet.h"

using canvas_test::EntityOf;
using canvas_test::TextAt;

namespace {

class NetAdding : public testing::Test {
 protected:
  std::string path() const { return canvas_test::EntitiesPatternPath(); }
  // Makes an empty net whose next free id is lastId + 1; the counter is set by hand to put the ids
  // where a test wants them.
  xml::Node newNet(int lastId) {
    xml::Node made = net.Create(canvas_test::NetPatternPath(), 1);
    net.SetLastEntityId(made, lastId);
    return made;
  }
  void add(const xml::Node& target, const std::string& kind, float x = 300, float y = 200) {
    net.AddEntity(target, x, y, flow, kind, path(), canvas_test::DocLanguages());
  }

  canvas_test::CanvasHome home;
  cNet net;
  diagram::FlowDiagram flow;
};

TEST_F(NetAdding, AddEntityTakesTheNextIdAndIsDrawnSelectedAlone) {
  xml::Node target = newNet(12);
  diagram::FlowNode& before = flow.nodes().Add(0, 0, 10, 10);
  before.setSelected(true);
  add(target, "Activity");
  xml::Node entity = EntityOf(target, 13);
  ASSERT_TRUE(entity);
  EXPECT_EQ(net.GetLastEntityId(target), 13);
  EXPECT_EQ(target.selectSingleNode("Entities").lastChild(), entity);
  diagram::FlowNode& node = flow.nodes().Item("K|13");
  EXPECT_EQ(node.Tag(), "Activity");
  EXPECT_EQ(node.Text(), "Activity") << "the template's start text in the default language";
  EXPECT_EQ(flow.SelNodes(), std::vector<diagram::FlowNode*>{&node});
  EXPECT_EQ(TextAt(entity, "Properties/Index"), "0") << "the template's until the net is saved";
}

TEST_F(NetAdding, DropPointIsRoundedThenCentred) {
  // A template 51 wide and 41 high, so that the centring itself meets halves too.
  xml::Node sized = cPatternEngine().GetPattern("Activity", path());
  sized.selectSingleNode("Properties/Width").setText("51");
  sized.selectSingleNode("Properties/Height").setText("41");
  // The changed template goes into the home folder, which is then passed as the template folder,
  // so the shared templates stay as they are.
  testkit::WriteAll(home.dir().file("Activity.xml"), sized.xml());
  struct Case {
    float px, py;
    const char* x;
    const char* y;
  };
  // The drop point is rounded first, then half the size is taken off and the result rounded again,
  // halves to the even neighbour. For 100.5 that is 100, less 25.5 is 74.5, stored as 74; taking
  // 25.5 off the raw value would give 75. In the third case 2 - 25.5 is below zero, and the corner
  // is held at 0.
  for (const Case& c : {Case{100.5f, 50.5f, "74", "30"}, Case{101.5f, 50, "76", "30"},
                        Case{2.5f, 3.5f, "0", "0"}, Case{126.5f, 70.5f, "100", "50"}}) {
    xml::Node target = newNet(0);
    // Each new net starts again at id 1, so the node K|1 of the case before must go first.
    flow.nodes().Clear();
    net.AddEntity(target, c.px, c.py, flow, "Activity", home.dir().path(), canvas_test::DocLanguages());
    EXPECT_EQ(TextAt(EntityOf(target, 1), "Properties/CoordX"), c.x) << c.px;
    EXPECT_EQ(TextAt(EntityOf(target, 1), "Properties/CoordY"), c.y) << c.py;
  }
  // 3e9 does not fit a 32-bit integer, whose largest value is 2147483647, so the coordinate is
  // refused as an overflow.
  EXPECT_COM_ERROR(net.AddEntity(newNet(0), 3e9f, 0, flow, "Activity", path(), xml::Node()), com::kOverflow,
                   " cNet.AddEntity() ");
}

TEST_F(NetAdding, TitleKeepsItsTemplatePosition) {
  xml::Node target = newNet(0);
  // The drop point (500, 400) is ignored for this kind; the element and the node stay at the
  // template's 10.
  add(target, "TitleEntity", 500, 400);
  EXPECT_EQ(TextAt(EntityOf(target, 1), "Properties/CoordX"), "10");
  EXPECT_EQ(flow.nodes().Item("K|1").Top(), 10);
}

TEST_F(NetAdding, KindsWithoutShapeAndAFullCounterChangeNothing) {
  xml::Node target = newNet(12);
  std::string before = target.xml();
  // Kind names are case-sensitive here too. Both ways of adding must refuse the name before they
  // take an id, or the comparison with the net's earlier XML at the end would fail.
  for (const char* kind : {"Group", "activity", ""}) {
    EXPECT_COM_ERROR(add(target, kind), com::kObjectNotSet, " cNet.AddEntity() ");
    EXPECT_COM_ERROR(net.AddEntityToSubnet(target, 0, 0, kind, path(), xml::Node()), com::kObjectNotSet,
                     " cNet.AddEntityToSubnet() ");
  }
  // With the counter at its largest value the next id would overflow; this has to be noticed
  // before an element is added.
  net.SetLastEntityId(target, INT32_MAX);
  std::string full = target.xml();
  EXPECT_COM_ERROR(add(target, "Activity"), com::kOverflow, " cNet.AddEntity() ");
  EXPECT_EQ(target.xml(), full);
  net.SetLastEntityId(target, 12);
  EXPECT_EQ(target.xml(), before);
  EXPECT_EQ(flow.nodes().Count(), 0);
}

TEST_F(NetAdding, AddEntityToSubnetNumbersAfterTheHighestIndex) {
  xml::Node target = newNet(0);
  // No control is passed to this call, so the entity is only stored. In contrast to AddEntity, its
  // Index is set at once: the highest one in the net plus 1, which is 1 in an empty net.
  net.AddEntityToSubnet(target, 0, 0, "InputEntity", path(), canvas_test::DocLanguages());
  EXPECT_EQ(TextAt(EntityOf(target, 1), "Properties/Index"), "1");
  EXPECT_EQ(TextAt(EntityOf(target, 1), "EntityParentId"), "0");
  EXPECT_EQ(TextAt(EntityOf(target, 1), "Properties/Description/Languages/Language[Default='1']/Description"),
            "");
  net.AddEntityToSubnet(target, 0, 0, "OutputEntity", path(), canvas_test::DocLanguages(), false, 44);
  // Leaves a gap, so that the next Index tells the highest plus 1 (6) from the number of entities
  // plus 1 (3).
  EntityOf(target, 2).selectSingleNode("Properties/Index").setText("5");
  net.AddEntityToSubnet(target, 0, 0, "Activity", path(), canvas_test::DocLanguages());
  EXPECT_EQ(TextAt(EntityOf(target, 2), "EntityParentId"), "44");
  EXPECT_EQ(TextAt(EntityOf(target, 3), "Properties/Index"), "6");
  EXPECT_EQ(net.GetLastEntityId(target), 3);
}

TEST_F(NetAdding, AddLinkJoinsTwoShapesWithTheNextId) {
  xml::Node target = newNet(0);
  add(target, "Activity");
  add(target, "External_Process");
  net.AddLink(target, "K|1", "K|2", flow, path());
  EXPECT_EQ(net.GetLastEntityId(target), 3);
  EXPECT_EQ(TextAt(EntityOf(target, 1), "OutLinks/Link/LinkId"), "3");
  EXPECT_EQ(TextAt(EntityOf(target, 1), "OutLinks/Link/Type"), "Gateway_Output_Link");
  ASSERT_TRUE(flow.findLink("K|3"));
  EXPECT_TRUE(flow.findLink("K|3")->Selected());
  // K|9 is well formed but names no entity, while K|x holds no number at all; neither failure uses
  // up an id.
  EXPECT_COM_ERROR(net.AddLink(target, "K|1", "K|9", flow, path()), com::kObjectNotSet, " cNet.AddLink() ");
  EXPECT_COM_ERROR(net.AddLink(target, "K|x", "K|1", flow, path()), com::kTypeMismatch, " cNet.AddLink() ");
  EXPECT_EQ(net.GetLastEntityId(target), 3);
}

// A counter that lags behind the ids in use (as a file may leave it) is raised before an id is
// taken, so a new shape or link never takes an id the net already holds.
TEST_F(NetAdding, ACounterBehindTheIdsInUseIsRaisedBeforeAnIdIsTaken) {
  xml::Node target = newNet(0);
  add(target, "Activity");
  add(target, "State");
  net.AddLink(target, "K|1", "K|2", flow, path());
  // The link's 3 is the highest id in use, so looking at the shapes alone would stop at 2.
  for (const int32_t lagging : {0, 1, 2}) {
    net.SetLastEntityId(target, lagging);
    EXPECT_EQ(net.RaiseLastEntityId(target), 3) << lagging;
    EXPECT_EQ(net.GetLastEntityId(target), 3);
  }
  net.SetLastEntityId(target, 1);
  add(target, "Activity");
  EXPECT_EQ(TextAt(target.selectSingleNode("Entities").lastChild(), "EntityId"), "4");
  net.SetLastEntityId(target, 2);
  net.AddLink(target, "K|2", "K|4", flow, path());
  EXPECT_EQ(TextAt(EntityOf(target, 2), "OutLinks/Link/LinkId"), "5");
  net.SetLastEntityId(target, 0);
  net.AddEntityToSubnet(target, 0, 0, "InputEntity", path(), canvas_test::DocLanguages());
  EXPECT_EQ(net.GetLastEntityId(target), 6);
  // A counter ahead of the ids stays; one that holds no number takes the highest id.
  net.SetLastEntityId(target, 40);
  EXPECT_EQ(net.RaiseLastEntityId(target), 40);
  target.selectSingleNode("LastEntityId").setText("many");
  EXPECT_EQ(net.RaiseLastEntityId(target), 6);
  EXPECT_EQ(TextAt(target, "LastEntityId"), "6");
}

// A shape or a link that cannot be drawn (the control already shows an item of its key) is
// taken back whole: no element in the net, nothing on the control, the counter as it was.
TEST_F(NetAdding, AnAdditionThatCannotBeDrawnLeavesNothingBehind) {
  xml::Node target = newNet(0);
  add(target, "Activity");
  add(target, "State");
  // This node belongs to no entity, so the net still counts its next id as 3 and meets the taken
  // key only on drawing.
  flow.nodes().Add(500, 500, 10, 10).setKey("K|3");
  const std::string before = target.xml();
  EXPECT_COM_ERROR(add(target, "Activity"), diagram::kDuplicateKey, " cNet.AddEntity() ");
  EXPECT_EQ(target.xml(), before);
  EXPECT_EQ(flow.nodes().Count(), 3);

  // The key moves from a node to a link, so that this time the new link clashes with another link.
  flow.nodes().Item("K|3").setKey("");
  diagram::FlowNode& a = flow.nodes().Add(600, 600, 10, 10);
  diagram::FlowNode& b = flow.nodes().Add(700, 600, 10, 10);
  a.OutLinks().Add(b).setKey("K|3");
  const int32_t links = flow.linkCount();
  EXPECT_COM_ERROR(net.AddLink(target, "K|1", "K|2", flow, path()), diagram::kDuplicateKey,
                   " cNet.AddLink() ");
  EXPECT_EQ(target.xml(), before);
  EXPECT_EQ(flow.linkCount(), links);
  EXPECT_EQ(flow.nodes().Item("K|1").OutLinks().Count(), 0);
}

// Two shapes A and B and a link from A to B, copied from another control and pasted onto `flow`;
// the paste leaves exactly them selected, A first.
std::vector<diagram::FlowNode*> PasteTwoShapes(diagram::FlowDiagram& flow) {
  diagram::FlowDiagram source;
  diagram::FlowNode& a = source.nodes().Add(40, 60, 100, 50);
  a.setTag("Activity");
  // The blanks are there for the paste to trim from the stored description.
  a.setText("  First ");
  diagram::FlowNode& b = source.nodes().Add(300, 60, 60, 60);
  b.setTag("State");
  b.setText("Second");
  diagram::FlowLink& link = a.OutLinks().Add(b);
  link.ExtraPoints().Add(200, 10);
  a.setSelected(true);
  b.setSelected(true);
  source.copy();
  // The two controls have separate clipboards, so the content is carried across by hand.
  flow.clipboard().setContent(*source.clipboard().content());
  EXPECT_TRUE(flow.paste());
  return flow.SelNodes();
}

TEST_F(NetAdding, PasteGivesFreshIdsInSelectionOrderLinksAfterShapes) {
  xml::Node target = newNet(20);
  flow.nodes().Add(0, 0, 10, 10).setKey("K|5");
  std::vector<diagram::FlowNode*> pasted = PasteTwoShapes(flow);
  ASSERT_EQ(pasted.size(), 2u);
  ASSERT_EQ(flow.SelLinks().size(), 1u);
  // Shapes get their ids first, 21 and 22, because the link's element needs the destination's new
  // id; the link follows with 23.
  net.AddEntitiesLinksByPaste(target, path(), flow, canvas_test::DocLanguages());
  EXPECT_EQ(pasted[0]->Key(), "K|21");
  EXPECT_EQ(pasted[1]->Key(), "K|22");
  EXPECT_EQ(flow.SelLinks()[0]->Key(), "K|23");
  EXPECT_EQ(net.GetLastEntityId(target), 23);
  xml::Node a = EntityOf(target, 21);
  EXPECT_EQ(TextAt(a, "Type"), "Activity");
  EXPECT_EQ(TextAt(a, "Properties/CoordX"), "40") << "created at (0, 0), then saved from the node";
  EXPECT_EQ(TextAt(a, "Properties/CoordY"), "60");
  // This is the net's first entity, yet its Index is 2, since the node K|5 already stood before it
  // on the control.
  EXPECT_EQ(TextAt(a, "Properties/Index"), "2");
  EXPECT_EQ(TextAt(a, "Properties/Description/Languages/Language[Default='1']/Description"), "First");
  EXPECT_EQ(
      TextAt(EntityOf(target, 22), "Properties/Description/Languages/Language[Default='1']/Description"),
      "Second");
  EXPECT_EQ(TextAt(a, "OutLinks/Link/LinkId"), "23");
  EXPECT_EQ(TextAt(a, "OutLinks/Link/EntityDstId"), "22");
  EXPECT_EQ(a.selectNodes("OutLinks/Link/ExtraPoints/ExtraPoint").size(), 3u);
  EXPECT_EQ(flow.linkCount(), 1) << "the pasted link is not drawn again";
}

// Two shapes and their link pasted with the elements they were copied from: each keeps its id
// where the net has it free, and takes from its copy its documentation and its properties, the
// description fitted to the document's languages (English, and Spanish the default): the French
// text the copy showed goes, and the Spanish entry, empty, shows it instead.
TEST_F(NetAdding, PasteOfCopiesKeepsFreeIdsTextsAndDocumentation) {
  xml::Node target = newNet(6);
  add(target, "Note");
  // The note holds 7, and the counter now stands well above it, so a fresh id (21) cannot be
  // mistaken for a kept one.
  net.SetLastEntityId(target, 20);
  xml::Document copies;
  ASSERT_TRUE(copies.loadXML(
      "<Copies><Entity><Documentation><Languages><Language><LanguageId>English</LanguageId>"
      "<Description>Read me</Description><Default>1</Default></Language></Languages></Documentation>"
      "<Properties><StartUpText>Start</StartUpText><Description><Languages>"
      "<Language><LanguageId>French</LanguageId><Default>1</Default><Description>Premier</Description></"
      "Language>"
      "<Language><LanguageId>English</LanguageId><Default>0</Default><Description>First</Description></"
      "Language>"
      "</Languages></Description></Properties></Entity>"
      "<Link><Documentation><Languages><Language><LanguageId>English</LanguageId>"
      "<Description>Then</Description><Default>1</Default></Language></Languages></Documentation></Link>"
      "</Copies>"));
  const xml::Node entity = copies.selectSingleNode("/Copies/Entity");
  const xml::Node link = copies.selectSingleNode("/Copies/Link");
  std::vector<diagram::FlowNode*> pasted = PasteTwoShapes(flow);
  // One entry for each selected shape, then one for the link, each with the id wanted and the
  // element copied, which may be empty. The first wants 7, which is taken, and gets 21 from the
  // counter; 3 and 8 are free and are kept.
  net.AddEntitiesLinksByPaste(target, path(), flow, canvas_test::DocLanguages(), false,
                              {{7, entity}, {3, {}}, {8, link}});
  EXPECT_EQ(pasted[0]->Key(), "K|21") << "the note has 7";
  EXPECT_EQ(pasted[1]->Key(), "K|3");
  EXPECT_EQ(flow.SelLinks()[0]->Key(), "K|8");
  // Only the one fresh id moves the counter; the kept ids 3 and 8 lie below it.
  EXPECT_EQ(net.GetLastEntityId(target), 21);
  const xml::Node a = EntityOf(target, 21);
  EXPECT_EQ(a.selectSingleNode("Documentation").xml(), entity.selectSingleNode("Documentation").xml());
  EXPECT_EQ(TextAt(a, "Properties/StartUpText"), "Start");
  EXPECT_EQ(TextAt(a, "Properties/CoordX"), "40") << "the look is the node's";
  std::vector<std::string> entries;
  for (const xml::Node& entry : a.selectNodes("Properties/Description/Languages/Language"))
    entries.push_back(TextAt(entry, "LanguageId") + " " + TextAt(entry, "Default") + " " +
                      TextAt(entry, "Description"));
  EXPECT_EQ(entries, (std::vector<std::string>{"English 0 First", "Spanish 1 Premier"}));
  // The node arrived showing First; its label is set anew from the fitted description.
  EXPECT_EQ(pasted[0]->Text(), "Premier");
  EXPECT_EQ(TextAt(EntityOf(target, 3), "Properties/Description/Languages/Language[Default='1']/Description"),
            "Second")
      << "a shape copied without its element is made as before";
  EXPECT_EQ(TextAt(a, "OutLinks/Link/Documentation/Languages/Language/Description"), "Then");
  EXPECT_EQ(TextAt(a, "OutLinks/Link/EntityDstId"), "3");
}

TEST_F(NetAdding, PastedNodesArrivingWithKeysAreEmptiedFirst) {
  xml::Node target = newNet(21);
  std::vector<diagram::FlowNode*> pasted = PasteTwoShapes(flow);
  // The first node is due K|22, the key the second still carries. Emptying both keys before a new
  // one is given out avoids the clash.
  pasted[0]->setKey("K|21");
  pasted[1]->setKey("K|22");
  net.AddEntitiesLinksByPaste(target, path(), flow, canvas_test::DocLanguages());
  EXPECT_EQ(pasted[0]->Key(), "K|22");
  EXPECT_EQ(pasted[1]->Key(), "K|23");
  EXPECT_EQ(flow.SelLinks()[0]->Key(), "K|24");
}

TEST_F(NetAdding, PasteStopsAtANodeOfNoKind) {
  xml::Node target = newNet(0);
  std::vector<diagram::FlowNode*> pasted = PasteTwoShapes(flow);
  // Group is a kind without a shape. The first node is already finished and keeps its id and
  // entity, as a paste is not taken back the way a single addition is; no link is made, since
  // links come after all shapes.
  pasted[1]->setTag("Group");
  EXPECT_COM_ERROR(net.AddEntitiesLinksByPaste(target, path(), flow, xml::Node()), com::kObjectNotSet,
                   " cNet.AddEntitiesLinksByPaste() ");
  EXPECT_EQ(pasted[0]->Key(), "K|1");
  EXPECT_EQ(pasted[1]->Key(), "");
  EXPECT_FALSE(EntityOf(target, 1).selectSingleNode("OutLinks").hasChildNodes());
  EXPECT_EQ(net.GetLastEntityId(target), 1);
}

TEST_F(NetAdding, PatternNetKeepsTheIdsAndLeavesTheCounter) {
  for (const char* key : {"K|5", "K|9", "K|30"}) {
    diagram::FlowNode& node = flow.nodes().Add(0, 0, 80, 40);
    node.setKey(key);
    node.setTag("Activity");
    node.setText(key);
  }
  flow.nodes().Item("K|30").setPicture(diagram::Picture::FromBytes({1, 2, 3}));
  diagram::FlowLink& link = flow.nodes().Item("K|9").OutLinks().Add(flow.nodes().Item("K|5"));
  link.setKey("K|12");
  link.setTag("Common_Link");
  // Selected in the order 9, 5, against the order on the control, to show that entities follow the
  // selection. K|30 stays unselected and gets no entity.
  flow.nodes().Item("K|9").setSelected(true);
  flow.nodes().Item("K|5").setSelected(true);
  link.setSelected(true);

  xml::Node pattern = net.Create(canvas_test::NetPatternPath(), 77);
  net.SetParentNetId(pattern, 0);
  net.AddEntityToSubnet(pattern, 0, 0, "TitleEntity", path(), canvas_test::DocLanguages());
  net.AddEntitiesLinksByPattern(pattern, path(), flow, canvas_test::DocLanguages());
  std::vector<xml::Node> entities = pattern.selectNodes("Entities/Entity");
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(TextAt(entities[1], "EntityId"), "9");
  EXPECT_EQ(TextAt(entities[1], "Properties/Index"), "2");
  EXPECT_EQ(TextAt(entities[2], "EntityId"), "5");
  EXPECT_EQ(TextAt(entities[2], "Properties/Index"), "3");
  EXPECT_EQ(TextAt(entities[1], "OutLinks/Link/LinkId"), "12");
  // The kept ids 5, 9 and 12 now lie above the counter; raising it before the next addition makes
  // up for that.
  EXPECT_EQ(net.GetLastEntityId(pattern), 1) << "only the title took an id";
  EXPECT_EQ(flow.nodes().Item("K|9").Key(), "K|9");
  diagram::FlowDiagram stored;
  stored.loadBytes(pattern.selectSingleNode("Properties/Graphic").nodeTypedValue());
  EXPECT_EQ(stored.nodes().Count(), 3) << "the whole control, selected or not";
  EXPECT_FALSE(stored.nodes().Item("K|30").Picture().isEmpty());
}

TEST_F(NetAdding, BusinessDataAndSubNetIds) {
  xml::Node target = canvas_test::LoadFixture("approval_net.xml");
  net.SetEntityBusinessProcessData(target, "Activity", "K|2", -1, 40);
  EXPECT_EQ(TextAt(EntityOf(target, 2), "ActId"), "40");
  EXPECT_EQ(TextAt(EntityOf(target, 2), "SubProId"), "0");
  std::string before = target.xml();
  // Setting business data passes over a key it cannot find, whereas the subnet id calls below fail
  // on one.
  net.SetEntityBusinessProcessData(target, "Activity", "K|77", 1, 2, 3);
  net.SetEntityBusinessProcessData(target, "Group", "K|77", 1, 2, 3);
  net.SetLinkBusinessProcessData(target, "Activity", "K|77", "K|7", "Common_Link", 1, 2);
  EXPECT_EQ(target.xml(), before) << "a key of no entity does nothing";
  net.SetEntityBusinessProcessData(target, "Note", "K|2", 1, 2, 3);
  EXPECT_EQ(target.xml(), before) << "the caller's kind chooses the shape";
  net.SetLinkBusinessProcessData(target, "Activity", "K|2", "K|8", "Gateway_Output_Link", 6, 7);
  EXPECT_EQ(TextAt(EntityOf(target, 2), "OutLinks/Link[LinkId=8]/SttId"), "6");
  EXPECT_EQ(TextAt(EntityOf(target, 2), "OutLinks/Link[LinkId=8]/ConditionId"), "7");

  net.EntitySetSubNetId(target, "K|2", "Activity", 9);
  EXPECT_EQ(net.EntityGetSubNetId(target, "K|2", "Activity"), 9);
  EXPECT_COM_ERROR(net.EntityGetSubNetId(target, "K|77", "Activity"), com::kObjectNotSet,
                   " cNet.EntityGetSubNetId() ");
  EXPECT_COM_ERROR(net.EntitySetSubNetId(target, "K|77", "Activity", 1), com::kObjectNotSet,
                   " cNet.EntitySetSubNetId() ");
}

TEST_F(NetAdding, ObtenerLinksCountsOutLinksToActivitiesAndExternalProcesses) {
  xml::Node target = newNet(0);
  for (const char* kind : {"State", "Activity", "State", "FinalActivity", "External_Process"})
    add(target, kind);
  // The five shapes hold ids 1 to 5, so these links are 6 to 9. Those to Activity, FinalActivity
  // and External_Process count and the one to State does not, which makes 3.
  for (const char* dst : {"K|2", "K|3", "K|4", "K|5"}) net.AddLink(target, "K|1", dst, flow, path());
  // A refined activity as the origin: its own kind plays no part.
  EntityOf(target, 1).selectSingleNode("Type").setText("Refined_Activity");
  // ObtenerLinks has no parameter for the entity: it counts the out links of the one recorded by
  // the last description change on this thread, so this call has to come first.
  VireoCanvas::General::gEntityLinkChangeDescription(
      EntityOf(target, 1), 6, "Common_Link", canvas_test::TextBlock({{"Spanish", "1", "x"}}), nullptr);
  EXPECT_EQ(net.ObtenerLinks(target), 3);
  // Link 7 led to the State, which is not counted, but its destination must still be found.
  EntityOf(target, 1).selectSingleNode("OutLinks/Link[LinkId=7]/EntityDstId").setText("99");
  EXPECT_COM_ERROR(net.ObtenerLinks(target), com::kObjectNotSet, " cNet.ObtenerLinks() ");

  // Each thread sees only its own last change.
  com::ComError fresh(0, "");
  std::thread([&] { fresh = testkit::Catch([&] { net.ObtenerLinks(target); }); }).join();
  EXPECT_EQ(fresh.number(), com::kObjectNotSet);

  // A document that closes takes the entity along, so that nothing keeps its tree alive.
  EntityOf(target, 1).selectSingleNode("OutLinks/Link[LinkId=7]/EntityDstId").setText("3");
  // Forgetting is tied to the document: naming another net's document leaves the record in place,
  // and naming the entity's own clears it.
  VireoCanvas::General::ForgetLinkEntityIn(newNet(0).ownerDocument());
  EXPECT_EQ(net.ObtenerLinks(target), 3);
  VireoCanvas::General::ForgetLinkEntityIn(target.ownerDocument());
  EXPECT_FALSE(VireoCanvas::General::oLinkEntityXml());
}

}  // namespace
