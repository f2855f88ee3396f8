// The document's automatic layouts on the shipped example's root net and on a generated net of
// 500 shapes, each kind: no two shapes overlap afterwards, every link still joins its two shapes,
// line styles, texts and sizes stay, one undo step brings every place back exactly, and the
// hierarchical layout puts each link's source above or left of its target on a net without cycles;
// every kind keeps the net's title above the other shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diagram/diagram_codes.h"
#include "document_home.h"
#include "flow_net_builder.h"

namespace {

using studio_test::DocumentHome;

struct LayoutNet {
  const char* name;
  int shapes;  // 0: the shipped example's root net
};

void PrintTo(const LayoutNet& pCase, std::ostream* pOut) { *pOut << pCase.name; }

struct LayoutKindCase {
  const char* name;
  int32_t kind;
};

void PrintTo(const LayoutKindCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

constexpr LayoutNet kNets[] = {{"Example", 0}, {"Generated500", 500}};
constexpr LayoutKindCase kKinds[] = {{"Tree", 0}, {"Hierarchical", 1}, {"Symmetric", 2}};

// What a layout may change and what it must keep, by the keys of the shapes and links.
struct Shape {
  diagram::Rect bounds;
  std::string text;
  friend bool operator==(const Shape&, const Shape&) = default;
};
struct Line {
  std::string from, to;
  int32_t style = 0;
  std::vector<diagram::Point> points;
  friend bool operator==(const Line&, const Line&) = default;
};
struct Picture {
  std::map<std::string, Shape> shapes;
  std::map<std::string, Line> lines;
};

Picture PictureOf(diagram::FlowDiagram& pFlow) {
  Picture picture;
  for (const diagram::FlowNode& node : pFlow.nodes())
    picture.shapes[node.Key()] = {node.bounds(), node.Text()};
  for (const diagram::FlowLink& link : pFlow.links()) {
    const std::span<const diagram::Point> points = link.ExtraPoints().all();
    picture.lines[link.Key()] = {
        link.Org().Key(), link.Dst().Key(), link.LinkStyle(), {points.begin(), points.end()}};
  }
  return picture;
}

bool Overlap(const diagram::Rect& a, const diagram::Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

class AutoLayout : public DocumentHome,
                   public testing::WithParamInterface<std::tuple<LayoutNet, LayoutKindCase>> {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    const LayoutNet net = std::get<0>(GetParam());
    if (net.shapes == 0) {
      document = Open(Example());
    } else {
      const std::string path = folder.file("generated.wfz");
      studio_test::FlowNetDocument(net.shapes).save(path);
      document = Open(path);
    }
    ASSERT_NE(window, nullptr);
    ASSERT_GT(Flow().nodes().Count(), 5);
    // Each link in another style, so that a layout that loses one shows it.
    int index = 0;
    for (diagram::FlowLink& link : Flow().links())
      link.setLinkStyle(index++ % 2 ? diagram::kLinkSpline : diagram::kLinkPolyline);
    document->SaveNet();
    document->SetDocumentChanged(false);
    events.clear();
  }

  diagram::FlowDiagram& Flow() const { return window->diagram; }
  int Steps() const { return int(std::ranges::count(events, std::string("Redo off"))); }

  std::unique_ptr<cDocument> document;
};

TEST_P(AutoLayout, ShapesApartLinksJoinedStylesKeptAndOneUndoStepBack) {
  const int32_t kind = std::get<1>(GetParam()).kind;
  const Picture before = PictureOf(Flow());
  document->ChangeLayout(kind);
  const Picture after = PictureOf(Flow());
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_EQ(Steps(), 1);

  ASSERT_EQ(after.shapes.size(), before.shapes.size());
  int moved = 0;
  for (const auto& [key, shape] : after.shapes) {
    const Shape& was = before.shapes.at(key);
    EXPECT_EQ(shape.text, was.text) << key;
    EXPECT_EQ(shape.bounds.width, was.bounds.width) << key;
    EXPECT_EQ(shape.bounds.height, was.bounds.height) << key;
    moved += shape.bounds == was.bounds ? 0 : 1;
  }
  EXPECT_GT(moved, 0);
  std::vector<std::pair<std::string, diagram::Rect>> placed;
  for (const auto& [key, shape] : after.shapes) placed.emplace_back(key, shape.bounds);
  int overlaps = 0;
  for (size_t a = 0; a < placed.size(); ++a)
    for (size_t b = a + 1; b < placed.size(); ++b)
      if (Overlap(placed[a].second, placed[b].second) && ++overlaps <= 3)
        ADD_FAILURE() << placed[a].first << " overlaps " << placed[b].first;
  EXPECT_EQ(overlaps, 0);

  ASSERT_EQ(after.lines.size(), before.lines.size());
  for (const auto& [key, line] : after.lines) {
    const Line& was = before.lines.at(key);
    EXPECT_EQ(line.from, was.from) << key;
    EXPECT_EQ(line.to, was.to) << key;
    EXPECT_EQ(line.style, was.style) << key;
    ASSERT_GE(line.points.size(), 2u) << key;
    EXPECT_EQ(line.points.front(), after.shapes.at(line.from).bounds.center()) << key;
    EXPECT_EQ(line.points.back(), after.shapes.at(line.to).bounds.center()) << key;
  }

  document->Undo();
  const Picture undone = PictureOf(Flow());
  EXPECT_EQ(undone.shapes, before.shapes);
  EXPECT_EQ(undone.lines, before.lines);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<LayoutNet, LayoutKindCase>>& pInfo) {
  return std::string(std::get<0>(pInfo.param).name) + std::get<1>(pInfo.param).name;
}

INSTANTIATE_TEST_SUITE_P(NetsAndKinds, AutoLayout,
                         testing::Combine(testing::ValuesIn(kNets), testing::ValuesIn(kKinds)), CaseName);

class AutoLayoutRules : public DocumentHome {
 protected:
  diagram::FlowDiagram& Flow() const { return window->diagram; }
  int Steps() const { return int(std::ranges::count(events, std::string("Redo off"))); }
};

// Every link of the generated net runs forward, so each source ends above its target (or, on one
// rank, left of it).
TEST_F(AutoLayoutRules, HierarchicalPutsEverySourceAboveOrLeftOfItsTarget) {
  const std::string path = folder.file("generated.wfz");
  studio_test::FlowNetDocument(500).save(path);
  std::unique_ptr<cDocument> document = Open(path);
  ASSERT_NE(window, nullptr);
  document->ChangeLayout(1);
  int links = 0;
  for (const diagram::FlowLink& link : Flow().links()) {
    ++links;
    const diagram::Rect from = link.Org().bounds(), to = link.Dst().bounds();
    EXPECT_TRUE(from.bottom() <= to.top || (from.top == to.top && from.right() <= to.left))
        << link.Org().Key() << " -> " << link.Dst().Key();
  }
  EXPECT_GT(links, 500);
}

// The net's title, which no link joins, stands in the top row, above every linked shape, after
// each kind of layout.
TEST_F(AutoLayoutRules, TitleStaysOnTopOfTheNet) {
  for (const LayoutKindCase& kind : kKinds) {
    std::unique_ptr<cDocument> document = Open(Example());
    ASSERT_NE(window, nullptr);
    document->ChangeLayout(kind.kind);
    const diagram::FlowNode* title = nullptr;
    double top = 1e300, linkedTop = 1e300;
    for (const diagram::FlowNode& node : Flow().nodes()) {
      if (node.Tag() == "TitleEntity") title = &node;
      top = std::min(top, node.Top());
      if (node.InLinks().Count() + node.OutLinks().Count() > 0) linkedTop = std::min(linkedTop, node.Top());
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Top(), top) << kind.name;
    EXPECT_LT(title->bounds().bottom(), linkedTop) << kind.name;
  }
}

// A net with no shapes has nothing to lay out: it is not marked changed and takes no undo step;
// a kind without an engine leaves a full net the same way.
TEST_F(AutoLayoutRules, NothingToLayOutLeavesTheDocumentUnmarked) {
  std::unique_ptr<cDocument> document = Open(Example());
  ASSERT_NE(window, nullptr);
  document->SetDocumentChanged(false);
  const std::vector<uint8_t> drawn = Flow().saveBytes();
  for (const int32_t kind : {3, -1}) {
    events.clear();
    document->ChangeLayout(kind);
    EXPECT_EQ(Flow().saveBytes(), drawn) << kind;
    EXPECT_FALSE(document->DocumentChanged()) << kind;
    EXPECT_EQ(Steps(), 0) << kind;
  }
  Flow().selectAll();
  Flow().deleteSelection();
  const std::vector<uint8_t> empty = Flow().saveBytes();
  document->SetDocumentChanged(false);
  events.clear();
  for (const int32_t kind : {0, 1, 2}) {
    document->ChangeLayout(kind);
    EXPECT_EQ(Flow().saveBytes(), empty) << kind;
    EXPECT_FALSE(document->DocumentChanged()) << kind;
    EXPECT_EQ(Steps(), 0) << kind;
  }
}

}  // namespace
