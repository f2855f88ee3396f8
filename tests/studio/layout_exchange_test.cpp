// What the designer and its layout program tell each other: a request and an arrangement read
// back as written, numbers whole to the last digit; an answer cut short anywhere (a program that
// died while it wrote), one for another net and a request naming a shape it lacks are refused.
#include "layout_exchange.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VireoStudio::Arrangement;
using VireoStudio::LayoutKind;
using VireoStudio::NetGraph;

NetGraph Graph() {
  NetGraph graph;
  graph.shapes = {{0, 0, 90.5, 45}, {0, 0, 1e-3, 123456789.25}, {0, 0, 105, 60}};
  graph.links = {{0, 1, true}, {1, 2, false}, {2, 0, true}};
  return graph;
}

Arrangement Arranged() {
  Arrangement arranged;
  arranged.centres = {{45.25, 22.5}, {-0.1, 1.0 / 3}, {7e12, 60}};
  arranged.bends = {{}, {{10, 20}, {30.5, -40}}, {{0.2, 0.4}}};
  arranged.width = 7e12;
  arranged.height = 1.0 / 7;
  return arranged;
}

TEST(LayoutExchange, ARequestReadsBackAsWritten) {
  const std::optional<VireoStudio::LayoutRequest> read =
      VireoStudio::ReadLayoutRequest(VireoStudio::WriteLayoutRequest(LayoutKind::Symmetric, Graph()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kind, LayoutKind::Symmetric);
  ASSERT_EQ(read->graph.shapes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read->graph.shapes[i].width, Graph().shapes[i].width);
    EXPECT_EQ(read->graph.shapes[i].height, Graph().shapes[i].height);
    EXPECT_EQ(read->graph.links[i].from, Graph().links[i].from);
    EXPECT_EQ(read->graph.links[i].to, Graph().links[i].to);
    EXPECT_EQ(read->graph.links[i].laidOut, Graph().links[i].laidOut);
  }
}

TEST(LayoutExchange, AnArrangementReadsBackAsWrittenAndOnlyWhole) {
  const std::string answer = VireoStudio::WriteArrangement(Arranged());
  const std::optional<Arrangement> read = VireoStudio::ReadArrangement(answer, 3, 3);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->centres, Arranged().centres);
  EXPECT_EQ(read->bends, Arranged().bends);
  EXPECT_EQ(read->width, Arranged().width);
  EXPECT_EQ(read->height, Arranged().height);
  const size_t whole = answer.rfind("end") + 3;
  for (size_t cut = 0; cut < whole; ++cut)
    EXPECT_FALSE(VireoStudio::ReadArrangement(answer.substr(0, cut), 3, 3)) << "cut at " << cut;
  EXPECT_FALSE(VireoStudio::ReadArrangement(answer + "end\n", 3, 3));
  EXPECT_FALSE(VireoStudio::ReadArrangement(answer, 4, 3));
  EXPECT_FALSE(VireoStudio::ReadArrangement(answer, 3, 2));
}

TEST(LayoutExchange, ARequestNamingAShapeItLacksIsRefused) {
  NetGraph graph = Graph();
  graph.links.push_back({3, 0, true});
  EXPECT_FALSE(VireoStudio::ReadLayoutRequest(VireoStudio::WriteLayoutRequest(LayoutKind::Tree, graph)));
  EXPECT_FALSE(
      VireoStudio::ReadLayoutRequest("flowquill-layout-request 1\nkind 3\nshapes 0\nlinks 0\nend\n"));
  EXPECT_TRUE(VireoStudio::ReadLayoutRequest("flowquill-layout-request 1\nkind 2\nshapes 0\nlinks 0\nend\n"));
}

}  // namespace
