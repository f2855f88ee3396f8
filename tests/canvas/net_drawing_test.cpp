/*
 * Checks that a net kept as XML survives the trip to a diagram control and back. Draw and ReDraw
 * fill a control from the net's entities, links and stored pictures, and SaveChanges writes the
 * control's state into the same XML, so the tests chain these calls and compare the XML or a text
 * description of the controls. A second control, the store, goes into both drawing calls and
 * serves to unpack the pictures. Other tests fix the drawing order and how much is already drawn
 * or written when a call fails halfway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"

using canvas_test::TextAt;

namespace {

// The zero byte and the values above 127 make a picture that was cut short or converted as text on
// its way through the XML differ from this one.
const std::vector<uint8_t> kPictureBytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3, 0, 255};

std::vector<std::string> NodeKeys(const diagram::FlowDiagram& flow) {
  std::vector<std::string> keys;
  for (const diagram::FlowNode& node : flow.nodes()) keys.push_back(node.Key());
  return keys;
}

// Everything a node and a link carry that the net stores, as one text per item, so that two
// controls can be compared item by item.
std::vector<std::string> Described(const diagram::FlowDiagram& flow) {
  std::vector<std::string> out;
  auto font = [](const diagram::ItemFont& f) {
    return f.Name() + "/" + std::to_string(f.Size()) + "/" + std::to_string(f.Bold()) +
           std::to_string(f.Italic()) + std::to_string(f.Underline());
  };
  // Pictures enter with their byte count alone, so two of equal length look the same here; the
  // content has to be compared separately.
  for (const diagram::FlowNode& n : flow.nodes())
    out.push_back(n.Key() + " " + n.Tag() + " [" + n.Text() + "] [" + n.ToolTip() + "] " +
                  std::to_string(n.Left()) + "," + std::to_string(n.Top()) + "," + std::to_string(n.Width()) +
                  "," + std::to_string(n.Height()) + " s" + std::to_string(n.Shape()) + " o" +
                  std::to_string(n.ShapeOrientation()) + " a" + std::to_string(n.Alignment()) + " z" +
                  std::to_string(n.AutoSize()) + " p" + std::to_string(n.PicturePosition()) + " d" +
                  std::to_string(n.DrawStyle()) + "/" + std::to_string(n.DrawWidth()) + "/" +
                  std::to_string(n.DrawColor()) + " f" + std::to_string(n.FillColor()) + "/" +
                  std::to_string(n.ForeColor()) + " t" + std::to_string(n.Transparent()) +
                  std::to_string(n.Sizeable()) + " " + font(n.Font()) + " #" + std::to_string(n.Index()) +
                  " pic" + std::to_string(n.Picture().bytes().size()));
  for (const diagram::FlowLink& l : flow.links()) {
    std::string text = l.Key() + " " + l.Tag() + " " + l.Org().Key() + ">" + l.Dst().Key() + " [" + l.Text() +
                       "] [" + l.ToolTip() + "] ls" + std::to_string(l.LinkStyle()) + " d" +
                       std::to_string(l.DrawStyle()) + "/" + std::to_string(l.DrawWidth()) + "/" +
                       std::to_string(l.DrawColor()) + " c" + std::to_string(l.ForeColor()) + " " +
                       font(l.Font());
    for (const diagram::Point& p : l.ExtraPoints().all())
      text += " " + std::to_string(p.X) + ":" + std::to_string(p.Y);
    out.push_back(text);
  }
  return out;
}

bool NothingSelected(const diagram::FlowDiagram& flow) {
  return flow.SelNodes().empty() && flow.SelLinks().empty();
}

class NetDrawing : public testing::Test {
 protected:
  std::string path() const { return canvas_test::EntitiesPatternPath(); }

  // A net of three activities stored in document order with the given `Index` texts; the first
  // one links to the second.
  xml::Node threeActivities(const std::vector<std::string>& indexes) {
    xml::Node built = net.Create(canvas_test::NetPatternPath(), 1);
    // AddEntity and AddLink also work on a control; this one is thrown away, so the tests get the
    // XML alone and an empty flow.
    diagram::FlowDiagram scratch;
    // New entities are numbered from 1, which gives the keys K|1 to K|3 that the link below and
    // the tests rely on.
    for (int i = 0; i < 3; ++i)
      net.AddEntity(built, 100.0f * i, 0, scratch, "Activity", path(), canvas_test::DocLanguages());
    net.AddLink(built, "K|1", "K|2", scratch, path());
    std::vector<xml::Node> entities = built.selectNodes("Entities/Entity");
    // The texts are written as given, numbers or not; indexes must hold one per entity, because
    // the access is unchecked.
    for (size_t i = 0; i < entities.size(); ++i)
      entities[i].selectSingleNode("Properties/Index").setText(indexes[i]);
    return built;
  }

  canvas_test::CanvasHome home;
  cNet net;
  xml::Node fixture = canvas_test::LoadFixture("approval_net.xml");
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
};

TEST_F(NetDrawing, SaveAndRedrawBringEverythingBack) {
  // The picture set below is stored under Properties/Graphic, which is why the Entities text can
  // still match this one after the save.
  std::string entitiesBefore = fixture.selectSingleNode("Entities").xml();
  net.Draw(flow, fixture, store);
  ASSERT_EQ(flow.nodes().Count(), 5);
  ASSERT_EQ(flow.linkCount(), 3);
  EXPECT_TRUE(NothingSelected(flow));
  EXPECT_EQ(flow.nodes().Item("K|5").Text(), "") << "a note that shows no text";
  EXPECT_EQ(flow.findLink("K|7")->Text(), "Approved");
  flow.nodes().Item("K|4").setPicture(diagram::Picture::FromBytes(kPictureBytes));

  net.SaveChanges(fixture, flow, path());
  EXPECT_EQ(fixture.selectSingleNode("Entities").xml(), entitiesBefore)
      << "what was drawn is saved unchanged";
  xml::Node graphic = fixture.selectSingleNode("Properties/Graphic");
  EXPECT_EQ(graphic.dataType(), "bin.base64");
  EXPECT_FALSE(graphic.nodeTypedValue().empty());

  diagram::FlowDiagram again;
  diagram::FlowDiagram againStore;
  net.Draw(again, fixture, againStore);
  EXPECT_EQ(Described(again), Described(flow));
  EXPECT_EQ(again.nodes().Item("K|4").Picture().bytes(), kPictureBytes);
  EXPECT_TRUE(again.nodes().Item("K|2").Picture().isEmpty());
  EXPECT_EQ(againStore.nodes().Count(), 0) << "the picture store's control ends empty";
  EXPECT_TRUE(NothingSelected(again));

  net.SaveChanges(fixture, again, path());
  EXPECT_EQ(fixture.selectSingleNode("Entities").xml(), entitiesBefore);

  // A font size the control holds with a fraction is stored as its whole part and comes back so.
  again.nodes().Item("K|3").Font().setSize(12.75);
  // 12.75 is stored as 12 and 7.5 as 7: the fraction is cut, not rounded, for nodes and links
  // alike.
  again.findLink("K|7")->Font().setSize(7.5);
  net.SaveChanges(fixture, again, path());
  EXPECT_EQ(TextAt(canvas_test::EntityOf(fixture, 3), "Properties/FontSize"), "12");
  diagram::FlowDiagram third;
  net.ReDraw(third, fixture, againStore);
  EXPECT_EQ(third.nodes().Item("K|3").Font().Size(), 12);
  EXPECT_EQ(third.findLink("K|7")->Font().Size(), 7);
}

// A link the file holds with its first point only ends at the centre of its target, a state 59
// units high whose centre lies at 69.5: drawn there in whole units, as the save writes it, the
// net saved and drawn again saves the same, picture store included.
TEST_F(NetDrawing, ALinkEndTheFileDoesNotHoldIsDrawnInTheWholeUnitsItIsSavedIn) {
  // Half of 59 is 29.5, and with the top at 40 the centre comes to 69.5.
  canvas_test::EntityOf(fixture, 3).selectSingleNode("Properties/Height").setText("59");
  const xml::Node points = fixture.selectSingleNode("Entities/Entity/OutLinks/Link[LinkId=7]/ExtraPoints");
  ASSERT_TRUE(points);
  while (points.firstChild() != points.lastChild()) points.removeChild(points.lastChild());
  net.Draw(flow, fixture, store);
  // The end point missing from the file is computed and lands on 70. A fraction kept in the
  // control would differ from the whole number in the XML, and the later drawing would not match
  // this one.
  EXPECT_EQ(flow.findLink("K|7")->ExtraPoints().all().back().Y, 70);
  net.SaveChanges(fixture, flow, path());
  const std::string saved = fixture.xml();

  diagram::FlowDiagram again;
  net.Draw(again, fixture, store);
  net.SaveChanges(fixture, again, path());
  EXPECT_TRUE(fixture.xml() == saved);
  diagram::FlowDiagram redrawn;
  net.ReDraw(redrawn, fixture, store);
  EXPECT_EQ(Described(redrawn), Described(flow));
}

TEST_F(NetDrawing, DrawFollowsTheIndexAndReDrawTheDocumentOrder) {
  // By Index, entity 3 (1) comes first, then entity 1 (2) and entity 2 (3), hence K|3, K|1, K|2
  // below; ReDraw ignores these numbers.
  xml::Node built = threeActivities({"2", "3", "1"});
  std::vector<std::string> events;
  // The handlers must be in place before Draw, since they record the order of additions: a link
  // needs both of its nodes, so it comes last.
  flow.NodeAddedEvent.Subscribe([&](diagram::FlowNode&) { events.push_back("node"); });
  flow.LinkAddedEvent.Subscribe([&](diagram::FlowLink&) { events.push_back("link"); });
  net.Draw(flow, built, store);
  EXPECT_EQ(NodeKeys(flow), (std::vector<std::string>{"K|3", "K|1", "K|2"}));
  EXPECT_EQ(events, (std::vector<std::string>{"node", "node", "node", "link"}));
  diagram::FlowDiagram redrawn;
  net.ReDraw(redrawn, built, store);
  EXPECT_EQ(NodeKeys(redrawn), (std::vector<std::string>{"K|1", "K|2", "K|3"}));
  EXPECT_EQ(redrawn.linkCount(), 1);
  EXPECT_TRUE(NothingSelected(redrawn));
}

// Gaps, duplicates, negatives and texts that are no number must still give an order. Numbers sort
// by value, so 7, -1, 2 draws K|2, K|3, K|1. Equal ones keep document order, so 4, 1, 4 draws K|2,
// K|1, K|3. An empty or unreadable text goes after the numbers, so the case with 2 in the middle
// starts with K|2.
TEST_F(NetDrawing, DrawNeverFailsOnTheNumbering) {
  struct Case {
    std::vector<std::string> indexes;
    std::vector<std::string> keys;
  };
  for (const Case& c :
       {Case{{"1", "3", "4"}, {"K|1", "K|2", "K|3"}}, Case{{"4", "1", "4"}, {"K|2", "K|1", "K|3"}},
        Case{{"0", "0", "0"}, {"K|1", "K|2", "K|3"}}, Case{{"", "2", "x"}, {"K|2", "K|1", "K|3"}},
        Case{{"7", "-1", "2"}, {"K|2", "K|3", "K|1"}}}) {
    diagram::FlowDiagram control;
    net.Draw(control, threeActivities(c.indexes), store);
    EXPECT_EQ(NodeKeys(control), c.keys) << c.indexes[0] << " " << c.indexes[1] << " " << c.indexes[2];
    EXPECT_EQ(control.linkCount(), 1);
  }
}

TEST_F(NetDrawing, NetWithoutEntitiesChangesNothing) {
  xml::Node empty = net.Create(canvas_test::NetPatternPath(), 2);
  // Draw fails on a missing Graphic when the net has entities, so passing here shows that an empty
  // net is left before the pictures are looked at.
  empty.selectSingleNode("Properties").removeChild(empty.selectSingleNode("Properties/Graphic"));
  diagram::FlowNode& kept = flow.nodes().Add(0, 0, 10, 10);
  kept.setSelected(true);
  net.Draw(flow, empty, store);
  net.ReDraw(flow, empty, store);
  EXPECT_EQ(flow.nodes().Count(), 1);
  EXPECT_TRUE(kept.Selected()) << "not even the selection changes";
}

TEST_F(NetDrawing, EmptyPictureStoreLeavesTheSecondControlAlone) {
  // The fixture as loaded has no pictures to unpack, so the store is neither loaded nor emptied
  // and keeps this shape; after unpacking it would end with no nodes.
  store.nodes().Add(0, 0, 5, 5).setKey("K|1");
  net.Draw(flow, fixture, store);
  EXPECT_EQ(store.nodes().Count(), 1);
}

TEST_F(NetDrawing, MissingPictureStoreFailsAfterEverythingIsDrawn) {
  // An empty element is accepted, a missing one raises an error. Pictures come last, so the five
  // shapes and three links are already on the control and stay there.
  fixture.selectSingleNode("Properties").removeChild(fixture.selectSingleNode("Properties/Graphic"));
  EXPECT_COM_ERROR(net.Draw(flow, fixture, store), com::kObjectNotSet, " cNet.Draw() ");
  EXPECT_EQ(flow.nodes().Count(), 5);
  EXPECT_EQ(flow.linkCount(), 3);
}

TEST_F(NetDrawing, PicturesGoByKeyAndOthersKeepTheirs) {
  diagram::FlowDiagram source;
  // The picture store is itself a saved control whose nodes carry pictures under the keys of the
  // net's shapes. K|4 finds its shape, K|99 matches none and is passed over, and K|1, absent here,
  // ends without a picture.
  source.nodes().Add(0, 0, 5, 5).setKey("K|4");
  source.nodes().Item("K|4").setPicture(diagram::Picture::FromBytes(kPictureBytes));
  source.nodes().Add(0, 0, 5, 5).setKey("K|99");
  fixture.selectSingleNode("Properties/Graphic").setNodeTypedValue(source.saveBytes());
  net.ReDraw(flow, fixture, store);
  EXPECT_EQ(flow.nodes().Item("K|4").Picture().bytes(), kPictureBytes);
  EXPECT_TRUE(flow.nodes().Item("K|1").Picture().isEmpty());
  EXPECT_EQ(store.nodes().Count(), 0);
}

TEST_F(NetDrawing, UnknownKindFailsDrawingAndSaving) {
  diagram::FlowDiagram shown;
  net.Draw(shown, fixture, store);
  // Drawing stops at this third entity: entities 1 and 2 are on the control by then, and nothing
  // is rolled back.
  canvas_test::EntityOf(fixture, 3).selectSingleNode("Type").setText("Group");
  EXPECT_COM_ERROR(net.Draw(flow, fixture, store), com::kObjectNotSet, " cNet.Draw() ");
  EXPECT_EQ(flow.nodes().Count(), 2) << "the shapes before it stay";
  diagram::FlowDiagram other;
  EXPECT_COM_ERROR(net.ReDraw(other, fixture, store), com::kObjectNotSet, " cNet.ReDraw() ");
  // The move makes the partial save visible: entity 2 is written before entity 3 raises the error,
  // so the XML already holds 321.
  shown.nodes().Item("K|2").setLeft(321);
  EXPECT_COM_ERROR(net.SaveChanges(fixture, shown, path()), com::kObjectNotSet, " cNet.SaveChanges() ");
  EXPECT_EQ(TextAt(canvas_test::EntityOf(fixture, 2), "Properties/CoordX"), "321")
      << "entities before it are saved";
}

TEST_F(NetDrawing, SaveWritesTheViewSettingsAndThePicturesFirst) {
  flow.setShowGrid(true);
  flow.setSnapToGrid(false);
  flow.setBackColor(255);
  // Colours are written as the hex digits of their 32-bit pattern without leading zeros: 255 gives
  // FF, and -2147483643 becomes 4294967296 - 2147483643 = 2147483653, which is 80000005.
  flow.setGridColor(-2147483643);
  flow.setXGrid(15);
  flow.setGridStyle(1);
  flow.setXZoom(75);
  // The control lacks the fixture's shapes: saving fails at the first entity, after the net's own
  // properties are written.
  EXPECT_COM_ERROR(net.SaveChanges(fixture, flow, path()), 5,
                   " cEntityGraphicInitialActivity.cEntityGraphic_SaveChanges()  cNet.SaveChanges() ");
  xml::Node p = fixture.selectSingleNode("Properties");
  EXPECT_EQ(TextAt(p, "ShowGrid"), "1");
  EXPECT_EQ(TextAt(p, "SnapToGrid"), "0");
  EXPECT_EQ(TextAt(p, "BackColor"), "FF");
  EXPECT_EQ(TextAt(p, "GridColor"), "80000005");
  EXPECT_EQ(TextAt(p, "GridSize"), "15");
  EXPECT_EQ(TextAt(p, "GridStyle"), "1");
  EXPECT_EQ(TextAt(p, "ZoomLevel"), "75");
  EXPECT_EQ(p.selectSingleNode("Graphic").dataType(), "bin.base64");
  // Graphic is written before the failing entity too, and the control saved in it carries its view
  // settings, so the back colour can be read from there.
  diagram::FlowDiagram loaded;
  loaded.loadBytes(p.selectSingleNode("Graphic").nodeTypedValue());
  EXPECT_EQ(loaded.BackColor(), 255);
}

}  // namespace
