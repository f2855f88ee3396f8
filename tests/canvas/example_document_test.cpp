#include <gtest/gtest.h>

#include <string>

#include "canvas_home.h"
#include "cActivities.h"
#include "cBusinessProcess.h"
#include "cStates.h"
#include "cSubProcesses.h"
#include "diagram/flow_diagram.h"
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
    for (const xml::Node& n : root.selectNodes(std::string("KorvanBPGraph/Nets/Net/Entities/Entity/") + field))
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
    EXPECT_EQ(flow.linkCount(), static_cast<int32_t>(net.selectNodes("Entities/Entity/OutLinks/Link").size()));
    // a link's points are its start, its bend points and its end
    for (const diagram::FlowLink& link : flow.links()) bendPoints += link.ExtraPoints().Count() - 2;
    kinds += static_cast<int>(net.selectNodes("Entities/Entity").size());
  }
  EXPECT_GT(kinds, 20);
  EXPECT_EQ(bendPoints, 3);
  for (const char* type : {"Refined_Activity", "InputEntity", "OutputEntity", "State", "Subprocess", "Note",
                           "TitleEntity", "Activity"})
    EXPECT_TRUE(root.selectSingleNode(std::string("KorvanBPGraph/Nets/Net/Entities/Entity[Type='") + type + "']"))
        << type;
}

}  // namespace
