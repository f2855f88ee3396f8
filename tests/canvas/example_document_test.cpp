#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cBusinessProcess.h"
#include "cStates.h"
#include "cSubProcesses.h"
#include "canvas_home.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "net/cNet.h"

namespace {

// The example document shipped in data/examples, opened by the program and used by the window
// tests: every net must draw, and every model reference of its shapes must resolve.
class ExampleDocument : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz"))) << document.parseError().reason;
    root = document.documentElement();
    process.SetBPXml(root.selectSingleNode("KorvanBPEngine/BusinessProcess"));
  }

  xml::Node Net(const std::string& id) const {
    return root.selectSingleNode("KorvanBPGraph/Nets/Net[NetId='" + id + "']");
  }

  canvas_test::CanvasHome home;
  xml::Document document;
  xml::Node root;
  cBusinessProcess process;
};

TEST_F(ExampleDocument, HasTheDocumentLayout) {
  for (const char* path : {"Properties", "Languages", "Panels", "KorvanBPEngine/BusinessProcess",
                           "KorvanBPGraph/LastNetId", "KorvanBPGraph/Nets/Net", "ReportsFilter", "Vertical"})
    EXPECT_TRUE(root.selectSingleNode(path)) << path;
  std::vector<xml::Node> nets = root.selectNodes("KorvanBPGraph/Nets/Net");
  EXPECT_GE(nets.size(), 4u);
  EXPECT_EQ(root.selectSingleNode("KorvanBPGraph/LastNetId").text(), std::to_string(nets.size()));
}

TEST_F(ExampleDocument, ShapesReferToTheProcessModel) {
  auto ids = [&](const char* field) {
    std::vector<std::string> out;
    for (const xml::Node& n :
         root.selectNodes(std::string("KorvanBPGraph/Nets/Net/Entities/Entity/") + field))
      if (n.text() != "0") out.push_back(n.text());
    return out;
  };
  ASSERT_FALSE(ids("ActId").empty());
  for (const std::string& id : ids("ActId")) EXPECT_TRUE(process.GetActivities()->ExistActivity(id)) << id;
  ASSERT_FALSE(ids("SttId").empty());
  for (const std::string& id : ids("SttId")) EXPECT_TRUE(process.GetStates()->ExistState(id)) << id;
  ASSERT_FALSE(ids("SubProId").empty());
  for (const std::string& id : ids("SubProId"))
    EXPECT_TRUE(process.GetSubProcesses()->ExistSubProcess(id)) << id;
}

TEST_F(ExampleDocument, EveryNetDrawsWithAllItsShapesAndLinks) {
  int kinds = 0;
  int bendPoints = 0;
  for (const xml::Node& net : root.selectNodes("KorvanBPGraph/Nets/Net")) {
    diagram::FlowDiagram flow;
    diagram::FlowDiagram graphics;
    ASSERT_NO_THROW(cNet().Draw(flow, net, graphics)) << net.selectSingleNode("NetId").text();
    EXPECT_EQ(flow.nodes().Count(), static_cast<int32_t>(net.selectNodes("Entities/Entity").size()));
    EXPECT_EQ(flow.linkCount(),
              static_cast<int32_t>(net.selectNodes("Entities/Entity/OutLinks/Link").size()));
    // a link's points are its start, its bend points and its end
    for (const diagram::FlowLink& link : flow.links()) bendPoints += link.ExtraPoints().Count() - 2;
    kinds += static_cast<int>(net.selectNodes("Entities/Entity").size());
  }
  EXPECT_GT(kinds, 20);
  EXPECT_EQ(bendPoints, 3);
  for (const char* type : {"Refined_Activity", "InputEntity", "OutputEntity", "State", "Subprocess", "Note",
                           "TitleEntity", "Activity"})
    EXPECT_TRUE(
        root.selectSingleNode(std::string("KorvanBPGraph/Nets/Net/Entities/Entity[Type='") + type + "']"))
        << type;
}

// The example keeps its look: states are ellipses, activities rounded boxes, the connectors to
// a parent net data symbols, sub-processes triangles, and titles and notes plain boxes.
TEST_F(ExampleDocument, EachKindOfShapeHasItsOutline) {
  const std::map<std::string, int32_t> byKind = {
      {"State", diagram::kShapeEllipse},
      {"Activity", diagram::kShapeRoundRectangle},
      {"Refined_Activity", diagram::kShapeRoundRectangle},
      {"InputEntity", diagram::kShapeData},
      {"OutputEntity", diagram::kShapeData},
      {"Subprocess", diagram::kShapeNorthTriangle},
      {"TitleEntity", diagram::kShapeRectangle},
      {"Note", diagram::kShapeRectangle},
  };
  std::set<std::string> seen;
  for (const xml::Node& net : root.selectNodes("KorvanBPGraph/Nets/Net")) {
    diagram::FlowDiagram flow;
    diagram::FlowDiagram graphics;
    cNet().Draw(flow, net, graphics);
    for (const diagram::FlowNode& node : flow.nodes()) {
      SCOPED_TRACE(node.Tag() + " " + node.Key());
      ASSERT_EQ(byKind.count(node.Tag()), 1u);
      EXPECT_EQ(node.Shape(), byKind.at(node.Tag()));
      seen.insert(node.Tag());
    }
  }
  for (const auto& [kind, shape] : byKind) EXPECT_EQ(seen.count(kind), 1u) << kind;
}

// Two rectangles share some area (touching edges do not count).
bool Overlap(const diagram::Rect& a, const diagram::Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// In every net as the net object draws it, no two shapes share any area (titles included), and
// every link starts and ends at the centres of its shapes, wherever its bend points are.
TEST_F(ExampleDocument, NoShapeHidesAnotherAndLinksFollowTheirShapes) {
  for (const xml::Node& net : root.selectNodes("KorvanBPGraph/Nets/Net")) {
    const std::string where = "net " + net.selectSingleNode("NetId").text() + ": ";
    diagram::FlowDiagram flow;
    diagram::FlowDiagram graphics;
    cNet().Draw(flow, net, graphics);
    std::vector<const diagram::FlowNode*> shapes;
    for (const diagram::FlowNode& node : flow.nodes()) shapes.push_back(&node);
    for (size_t i = 0; i < shapes.size(); ++i)
      for (size_t j = i + 1; j < shapes.size(); ++j)
        EXPECT_FALSE(Overlap(shapes[i]->bounds(), shapes[j]->bounds()))
            << where << shapes[i]->Key() << " and " << shapes[j]->Key();
    for (const diagram::FlowLink& link : flow.links()) {
      const diagram::LinkPoints& points = link.ExtraPoints();
      EXPECT_EQ(points.Item(0), link.Org().bounds().center()) << where << link.Key();
      EXPECT_EQ(points.Item(points.Count() - 1), link.Dst().bounds().center()) << where << link.Key();
    }
  }
}

// A sub-net's input and output shapes show what they stand for in the parent net: the whole
// description of that entity, every language, as the program copies it when it adds them.
TEST_F(ExampleDocument, ConnectorsCarryTheDescriptionOfWhatTheyStandFor) {
  const cNet nets;
  int connectors = 0;
  for (const xml::Node& net : root.selectNodes("KorvanBPGraph/Nets/Net")) {
    const xml::Node parent = Net(net.selectSingleNode("NetParentId").text());
    for (const xml::Node& entity :
         net.selectNodes("Entities/Entity[Type='InputEntity' or Type='OutputEntity']")) {
      const std::string type = entity.selectSingleNode("Type").text();
      const int32_t id = std::stoi(entity.selectSingleNode("EntityId").text());
      const std::string where = "net " + std::to_string(nets.GetId(net)) + " entity " + std::to_string(id);
      ASSERT_TRUE(parent) << where;
      const int32_t parentId = nets.GetEntityParentId(net, id, type);
      std::string parentType;
      ASSERT_NO_THROW(parentType = nets.GetEntityType(parent, parentId)) << where;
      const xml::Node own = nets.GetEntityDescription(net, id, type);
      const xml::Node mirrored = nets.GetEntityDescription(parent, parentId, parentType);
      ASSERT_TRUE(own && mirrored) << where;
      EXPECT_EQ(own.xml(), mirrored.xml()) << where;
      EXPECT_NE(own.selectSingleNode("Languages/Language[Default='1']/Description").text(), "") << where;
      ++connectors;
    }
  }
  EXPECT_GE(connectors, 6);
}

}  // namespace
