/*
 * Checks how the bend points of a net link travel between its XML element and the link on a flow
 * diagram control. Tests put points into the element, have General draw it and compare the
 * control's points, or change the control and have General save it back. Stored points are whole
 * numbers with an Index counted from 0, while the control holds doubles, so rounding and signs
 * matter on the way. Both shapes must stand on the control before the link is drawn, because it
 * finds them by key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cExtraPoint.h"

namespace G = VireoCanvas::General;
using canvas_test::TextAt;

namespace {

struct Pt {
  double x, y;
};

// Two shapes with a link between them, its stored points under test.
class BendPoints : public testing::Test {
 protected:
  void SetUp() override {
    a = &flow.nodes().Add(0, 0, 40, 40);
    a->setKey("K|1");
    b = &flow.nodes().Add(200, 0, 40, 40);
    b->setKey("K|2");
    b->setTag("Activity");
    // Link 3 leads to entity 2, so it is drawn under the key K|3 and needs the node K|2; the
    // origin, entity 1, is named only when drawing.
    link = G::gLinkCreate("Common_Link", canvas_test::EntitiesPatternPath(), 3, 2);
  }

  // Replaces the whole stored list, so points of an earlier call do not mix with the new ones;
  // Index is the position, 0 to size - 1.
  void store(const std::vector<Pt>& points) {
    xml::Node list = link.selectSingleNode("ExtraPoints");
    for (const xml::Node& old : list.childNodes()) list.removeChild(old);
    for (size_t i = 0; i < points.size(); ++i)
      list.appendChild(cExtraPoint().Create(canvas_test::EntitiesPatternPath(), static_cast<int>(points[i].x),
                                            static_cast<int>(points[i].y), static_cast<int>(i)));
  }
  diagram::FlowLink& draw() {
    G::gLinkDraw("Common_Link", 1, link, flow, false);
    return *flow.findLink("K|3");
  }
  static std::vector<Pt> pointsOf(const diagram::FlowLink& l) {
    std::vector<Pt> out;
    for (const diagram::Point& p : l.ExtraPoints().all()) out.push_back({p.X, p.Y});
    return out;
  }
  std::vector<std::vector<std::string>> storedRows() {
    std::vector<std::vector<std::string>> rows;
    for (const xml::Node& p : link.selectSingleNode("ExtraPoints").childNodes())
      rows.push_back({TextAt(p, "CoordX"), TextAt(p, "CoordY"), TextAt(p, "Index")});
    return rows;
  }

  canvas_test::CanvasHome home;
  diagram::FlowDiagram flow;
  diagram::FlowNode* a = nullptr;
  diagram::FlowNode* b = nullptr;
  xml::Node link;
};

void ExpectPoints(const std::vector<Pt>& actual, const std::vector<Pt>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].x, expected[i].x) << "point " << i;
    EXPECT_EQ(actual[i].y, expected[i].y) << "point " << i;
  }
}

TEST_F(BendPoints, CreateAndDrawOnePoint) {
  xml::Node point = cExtraPoint().Create(canvas_test::EntitiesPatternPath(), 15, -4, 2);
  EXPECT_EQ(point.xml(), "<ExtraPoint><CoordX>15</CoordX><CoordY>-4</CoordY><Index>2</Index></ExtraPoint>");
  EXPECT_FALSE(point.parentNode().nodeType() == xml::NodeType::Element);
  diagram::FlowLink& l = a->OutLinks().Add(*b);
  cExtraPoint().Draw(l, point);
  // A link starts with the two centre points, so the drawn one makes three; it lands between them
  // with its minus sign kept.
  ASSERT_EQ(l.ExtraPoints().Count(), 3);
  EXPECT_EQ(l.ExtraPoints().Item(1).X, 15);
  EXPECT_EQ(l.ExtraPoints().Item(1).Y, -4);
  canvas_test::ExpectTemplateError([] { cExtraPoint().Create("/no/such/folder", 0, 0, 0); },
                                   " cExtraPoint.Create() ");
  EXPECT_COM_ERROR(
      cExtraPoint().Draw(l,
                         canvas_test::Parse("<ExtraPoint><CoordX>a</CoordX><CoordY>1</CoordY></ExtraPoint>")),
      com::kTypeMismatch, " cExtraPoint.Draw() ");
}

TEST_F(BendPoints, RestoringTakesStartFromFirstEndFromLastAndTheRestInOrder) {
  struct Case {
    std::vector<Pt> stored;
    std::vector<Pt> drawn;
  };
  const std::vector<Pt> untouched = {{20, 20}, {220, 20}};  // the centres the control starts with
  // One stored point moves the start alone, two move both ends. The ends lose their sign, so (-40,
  // 7) is drawn at (40, 7).
  for (const Case& c :
       {Case{{}, untouched}, Case{{{5, 6}}, {{5, 6}, {220, 20}}}, Case{{{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}},
        Case{{{1, 2}, {10, 11}, {12, 13}, {14, 15}, {3, 4}}, {{1, 2}, {10, 11}, {12, 13}, {14, 15}, {3, 4}}},
        Case{{{-40, 7}, {8, -9}}, {{40, 7}, {8, 9}}}}) {
    // The test framework has already run SetUp once, so the old nodes go first; otherwise K|1 and
    // K|2 would be given out twice on one control.
    flow.nodes().Clear();
    SetUp();
    store(c.stored);
    ExpectPoints(pointsOf(draw()), c.drawn);
  }
}

TEST_F(BendPoints, SavingRewritesTheWholeListInTheControlsOrder) {
  store({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  diagram::FlowLink& l = draw();
  // Six stored points become four. Halves go to the even neighbour, so 13.5 is saved as 14, 100.5
  // as 100 and 101.5 as 102; the start's -12.5 also loses its sign and becomes 12.
  l.ExtraPoints().assign({{-12.5, 13.5}, {100.5, 7}, {101.5, 0}, {230, 20}});
  G::gLinkSaveChanges(link, l, canvas_test::EntitiesPatternPath());
  EXPECT_EQ(storedRows(), (std::vector<std::vector<std::string>>{
                              {"12", "14", "0"}, {"100", "7", "1"}, {"102", "0", "2"}, {"230", "20", "3"}}));
  l.ExtraPoints().assign({{0, 0}, {9, 9}});
  G::gLinkSaveChanges(link, l, canvas_test::EntitiesPatternPath());
  EXPECT_EQ(storedRows(), (std::vector<std::vector<std::string>>{{"0", "0", "0"}, {"9", "9", "1"}}));
}

TEST_F(BendPoints, SavedPointsDrawBackTheSameLink) {
  diagram::FlowLink& l = draw();
  l.ExtraPoints().Add(100, 80);
  l.ExtraPoints().Add(120, 90);
  G::gLinkSaveChanges(link, l, canvas_test::EntitiesPatternPath());
  std::vector<Pt> saved = pointsOf(l);
  diagram::FlowDiagram other;
  other.nodes().Add(0, 0, 40, 40).setKey("K|1");
  other.nodes().Add(200, 0, 40, 40).setKey("K|2");
  G::gLinkDraw("Common_Link", 1, link, other, false);
  ExpectPoints(pointsOf(*other.findLink("K|3")), saved);
}

TEST_F(BendPoints, BadStoredCoordinateFailsTheDrawingAfterTheLinkIsMade) {
  store({{1, 2}, {3, 4}});
  link.selectSingleNode("ExtraPoints").lastChild().selectSingleNode("CoordY").setText("");
  EXPECT_COM_ERROR(draw(), com::kTypeMismatch, " General.gLinkDraw() ");
  ASSERT_EQ(flow.linkCount(), 1);
  // The link already has its key but not the selection, so selecting comes after the points. A
  // gLinkDraw that fails here leaves the link on the control.
  EXPECT_FALSE(flow.findLink("K|3")->Selected());
}

}  // namespace
