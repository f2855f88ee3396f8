#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "diagram/diagram_codes.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "document_home.h"

namespace {

using diagram::FlowDiagram;
using diagram::Point;

constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;

// The shape that the edits below work on.
constexpr const char* kShape = "K|2";

diagram::FlowNode& Shape(FlowDiagram& flow) {
  diagram::FlowNode* node = flow.nodes().find(kShape);
  if (!node) throw std::runtime_error("the example has no shape K|2");
  return *node;
}

// The first link with a bend point.
diagram::FlowLink& BentLink(FlowDiagram& flow) {
  for (diagram::FlowLink& link : flow.links())
    if (link.ExtraPoints().Count() > 2) return link;
  throw std::runtime_error("the example has no bent link");
}

// Where the edited shape and the bent link's points lie on the diagram.
std::string Geometry(FlowDiagram& flow) {
  const diagram::Rect r = Shape(flow).bounds();
  std::string text = std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) +
                     "x" + std::to_string(r.height);
  const diagram::LinkPoints& points = BentLink(flow).ExtraPoints();
  for (int32_t i = 0; i < points.Count(); ++i)
    text += " " + std::to_string(points.Item(i).X) + "," + std::to_string(points.Item(i).Y);
  return text;
}

// What the mouse did on the diagram, as the view's tools do it between a press and a release,
// the button released and whether the document has changed by it.
struct MouseEdit {
  const char* name;
  std::function<void(FlowDiagram&)> edit;
  bool changes;
  int16_t button = kLeft;
};

// The shape clicked and dragged by (40, 30).
void MoveShape(FlowDiagram& flow) {
  diagram::ClickSelect(flow, Shape(flow).bounds().center(), false);
  diagram::MoveSelection(flow, 40, 30);
}

class DocumentInput : public studio_test::DocumentHome {
 protected:
  // The example opened afresh, the mouse pressed and `edit` done, then the button released.
  void OpenAndDo(const MouseEdit& edit) {
    document = Open(Example(std::string(edit.name) + ".wfz"));
    ASSERT_NE(window, nullptr);
    net = document->CurrentNet().xml();
    drawn = Geometry(window->diagram);
    links = window->diagram.linkCount();
    events.clear();
    window->diagram.beginAction();
    edit.edit(window->diagram);
    window->diagram.MouseUpEvent.Raise(edit.button, 0, 10, 10);
  }

  std::unique_ptr<cDocument> document;
  std::string net;
  std::string drawn;
  int32_t links = 0;
};

TEST_F(DocumentInput, WhatChangesTheDrawingIsAChangeAndOneUndoStep) {
  const MouseEdit edits[] = {
      {"move", MoveShape, true},
      {"resize",
       [](FlowDiagram& flow) {
         diagram::FlowNode& node = Shape(flow);
         ASSERT_TRUE(node.Sizeable());
         diagram::DragSizingSpot(flow, node, 4, {node.bounds().right() + 30, node.bounds().bottom() + 20});
       },
       true},
      {"bend",
       [](FlowDiagram& flow) {
         diagram::FlowLink& link = BentLink(flow);
         const Point p = link.ExtraPoints().Item(1);
         diagram::MoveLinkPoint(flow, link, 1, {p.X + 25, p.Y + 35});
       },
       true},
      {"press", [](FlowDiagram&) {}, false},
      {"click", [](FlowDiagram& flow) { diagram::ClickSelect(flow, Shape(flow).bounds().center(), false); },
       false},
      {"empty",
       [](FlowDiagram& flow) {
         diagram::ClickSelect(flow, {-500, -500}, false);
       },
       false},
      {"band",
       [](FlowDiagram& flow) {
         diagram::SelectArea(flow, {-1000, -1000, 5000, 5000}, false);
       },
       false},
      {"nowhere",
       [](FlowDiagram& flow) {
         diagram::ClickSelect(flow, Shape(flow).bounds().center(), false);
         diagram::MoveSelection(flow, 0, 0);
       },
       false},
      // A link from the state "Received" to the activity "Bill later" is allowed; one between two
      // activities is refused and leaves nothing.
      {"link",
       [](FlowDiagram& flow) {
         diagram::DrawLink(flow, flow.nodes().Item("K|1"), flow.nodes().Item("K|12"));
       },
       true},
      {"refused",
       [](FlowDiagram& flow) { diagram::DrawLink(flow, flow.nodes().Item("K|2"), flow.nodes().Item("K|4")); },
       false},
      // Only the left button edits; another button's release takes nothing.
      {"right", MoveShape, false, kRight},
  };
  for (const MouseEdit& edit : edits) {
    SCOPED_TRACE(edit.name);
    OpenAndDo(edit);
    EXPECT_EQ(document->DocumentChanged(), edit.changes);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(document->CanUndo(), edit.changes);
    EXPECT_EQ(logged("Undo on"), edit.changes);
    // What changed was written into the net: the drawing is part of the document now.
    const std::string edited = document->CurrentNet().xml();
    EXPECT_EQ(edited != net, edit.changes);
    EXPECT_EQ(window->diagram.linkCount(), links + (edit.name == std::string("link") ? 1 : 0));
    if (!edit.changes) continue;

    document->Undo();
    EXPECT_EQ(document->CurrentNet().xml(), net);
    EXPECT_EQ(Geometry(window->diagram), drawn);
    EXPECT_FALSE(document->CanUndo());
    document->Redo();
    EXPECT_EQ(document->CurrentNet().xml(), edited);
  }
}

TEST_F(DocumentInput, AMovedShapeIsWrittenWhereItWasLeft) {
  OpenAndDo({"moved", MoveShape, true});
  const diagram::Rect moved = Shape(window->diagram).bounds();
  const xml::Node properties =
      document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=2]/Properties");
  EXPECT_EQ(properties.selectSingleNode("CoordX").text(), std::to_string(std::lround(moved.left)));
  EXPECT_EQ(properties.selectSingleNode("CoordY").text(), std::to_string(std::lround(moved.top)));
}

// Releases on the example's root net shown at zoom 200, scrolled by (10, 20), in a window whose
// diagram lies at (7, 30); the context-menu requests and the panel's picks are logged.
class DiagramReleases : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    ASSERT_NE(window, nullptr);
    window->diagramLeft = 7;
    window->diagramTop = 30;
    FlowDiagram& flow = window->diagram;
    flow.setXZoom(200);
    flow.setYZoom(200);
    flow.setXScroll(10);
    flow.setYScroll(20);
    notifier.RightButtonInEntityEvent.Subscribe([this](float x, float y, int32_t kind) {
      log("menu " + std::to_string(kind) + " at " + std::to_string(std::lround(x)) + "," +
          std::to_string(std::lround(y)));
    });
    flow.deselectAll();
    events.clear();
    window->calls.clear();
  }

  FlowDiagram& Flow() { return window->diagram; }
  diagram::FlowNode& Node(const std::string& key) { return Flow().nodes().Item(key); }
  diagram::FlowLink& LinkOf(const std::string& key) { return *Flow().findLink(key); }
  // Where a point of the diagram lies in the window the diagram is in.
  std::string InWindow(diagram::Point p) {
    const studio_test::WindowPoint w = studio_test::ToWindow(Flow(), p);
    return std::to_string(std::lround(w.x + 7)) + "," + std::to_string(std::lround(w.y + 30));
  }
  std::string SelectedKeys() {
    std::string keys;
    for (const diagram::FlowNode* node : Flow().SelNodes()) keys += node->Key() + " ";
    for (const diagram::FlowLink* link : Flow().SelLinks()) keys += link->Key() + " ";
    return keys;
  }
  // The calls the window was asked for about the activity pick.
  std::string PickCalls() {
    std::string calls;
    for (const std::string& call : window->calls)
      if (call.rfind("CancelAssign", 0) == 0 || call.rfind("SelectedActivityForAssign", 0) == 0)
        calls += call + ";";
    return calls;
  }

  std::unique_ptr<cDocument> document;
};

// Where the right button comes up: on a shape, a link, the rim of a shape or the empty diagram.
struct Place {
  enum { kShape, kLink, kRim, kNowhere } kind;
  const char* key;
};

diagram::Point Where(FlowDiagram& flow, const Place& place) {
  switch (place.kind) {
    case Place::kShape:
      return studio_test::InsideOf(flow, flow.nodes().Item(place.key));
    case Place::kLink:
      return studio_test::OnLink(flow, *flow.findLink(place.key));
    case Place::kRim:
      return studio_test::RimOf(flow, flow.nodes().Item(place.key));
    case Place::kNowhere:
      return studio_test::Nowhere();
  }
  return {};
}

struct RightClickCase {
  const char* name;
  std::vector<const char*> selectedBefore;  // node or link keys, in the order selected
  Place place;
  const char* tool;
  int32_t menu;  // the context menu's kind; -1: none
  const char* selectedAfter;
};

TEST_F(DiagramReleases, TheRightButtonSelectsWhatIsUnderItAndAsksForTheMenuOfTheSelection) {
  const RightClickCase cases[] = {
      {"EmptyDiagram", {"K|4"}, {Place::kNowhere, nullptr}, "ID_Mouse", 0, "K|4 "},
      {"Shape", {}, {Place::kShape, "K|4"}, "ID_Mouse", 1, "K|4 "},
      {"ShapeWithALinkSelected", {"K|23"}, {Place::kShape, "K|4"}, "ID_Mouse", 3, "K|4 K|23 "},
      // Several shapes selected stay selected.
      {"ShapeAmongSeveral", {"K|2", "K|4"}, {Place::kShape, "K|12"}, "ID_Mouse", 1, "K|2 K|4 "},
      {"Link", {}, {Place::kLink, "K|23"}, "ID_Mouse", 2, "K|23 "},
      {"LinkWithAShapeSelected", {"K|2"}, {Place::kLink, "K|23"}, "ID_Mouse", 3, "K|2 K|23 "},
      {"RimOfAShape", {}, {Place::kRim, "K|4"}, "ID_Mouse", -1, ""},
      {"AnotherTool", {}, {Place::kShape, "K|4"}, "ID_Activity", -1, "K|4 "},
  };
  for (const RightClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Flow().deselectAll();
    for (const char* key : c.selectedBefore) {
      if (diagram::FlowNode* node = Flow().nodes().find(key))
        node->setSelected(true);
      else
        LinkOf(key).setSelected(true);
    }
    document->DiagramToolClick(c.tool, true);
    events.clear();
    const diagram::Point at = Where(Flow(), c.place);
    studio_test::Release(Flow(), kRight, at);
    EXPECT_EQ(SelectedKeys(), c.selectedAfter);
    const std::vector<std::string> menus =
        c.menu < 0 ? std::vector<std::string>{}
                   : std::vector<std::string>{"menu " + std::to_string(c.menu) + " at " + InWindow(at)};
    std::vector<std::string> asked;
    for (const std::string& e : events)
      if (e.rfind("menu ", 0) == 0) asked.push_back(e);
    EXPECT_EQ(asked, menus);
  }
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_FALSE(document->CanUndo());
}

struct PickCase {
  const char* name;
  std::function<diagram::Point(FlowDiagram&)> where;
  int16_t button;
  const char* calls;  // what the window is told
  bool stillPicking;
};

TEST_F(DiagramReleases, AnActivityIsPickedForTheTreesPanelOrThePickEnds) {
  const PickCase cases[] = {
      {"Activity", [](FlowDiagram& flow) { return studio_test::InsideOf(flow, flow.nodes().Item("K|4")); },
       kLeft, "SelectedActivityForAssign 4 Activity;", false},
      {"RimOfAnActivity",
       [](FlowDiagram& flow) { return studio_test::RimOf(flow, flow.nodes().Item("K|2")); }, kLeft,
       "SelectedActivityForAssign 2 Activity;", false},
      {"State", [](FlowDiagram& flow) { return studio_test::InsideOf(flow, flow.nodes().Item("K|1")); },
       kLeft, "CancelAssign;", false},
      {"RefinedActivity",
       [](FlowDiagram& flow) { return studio_test::InsideOf(flow, flow.nodes().Item("K|3")); }, kLeft,
       "CancelAssign;", false},
      {"EmptyDiagram", [](FlowDiagram&) { return studio_test::Nowhere(); }, kLeft, "CancelAssign;", false},
      {"Link", [](FlowDiagram& flow) { return studio_test::OnLink(flow, *flow.findLink("K|23")); }, kLeft,
       "CancelAssign;", false},
      // A bend point of the selected link is none of these: the pick goes on.
      {"BendPoint",
       [](FlowDiagram& flow) {
         diagram::FlowLink& bent = *flow.findLink("K|20");
         bent.setSelected(true);
         return bent.ExtraPoints().Item(1);
       },
       kLeft, "", true},
      {"RightButton", [](FlowDiagram& flow) { return studio_test::InsideOf(flow, flow.nodes().Item("K|4")); },
       kRight, "CancelAssign;", false},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Flow().deselectAll();
    document->AssigningActivity = true;
    Flow().setMousePointer(diagram::kPointerCustom);
    window->calls.clear();
    events.clear();
    const diagram::Point at = c.where(Flow());
    ASSERT_EQ(c.name != std::string("BendPoint"), diagram::HitCodeAt(Flow(), at) != diagram::kHitLinkPoint);
    studio_test::Release(Flow(), c.button, at);
    EXPECT_EQ(PickCalls(), c.calls);
    EXPECT_EQ(document->AssigningActivity, c.stillPicking);
    EXPECT_EQ(Flow().mousePointer(), c.button == kLeft ? diagram::kPointerDefault : diagram::kPointerCustom);
    EXPECT_FALSE(logged("menu 1 at " + InWindow(at)));
  }
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(DiagramReleases, WhileAnActivityIsPickedADoubleClickDoesNothing) {
  Node("K|3").setSelected(true);
  document->AssigningActivity = true;
  Flow().DblClickEvent.Raise();
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_TRUE(window->calls.empty());
  EXPECT_TRUE(document->AssigningActivity);
}

// After a press the view has already selected: with Shift or Ctrl held, or after a band, that
// selection stands; a plain release makes the shape under the pointer the current one.
TEST_F(DiagramReleases, ALeftReleaseKeepsTheSelectionTheUserBuilt) {
  const struct {
    const char* name;
    std::function<void(FlowDiagram&)> press;
    int16_t shift;
    const char* selected;
  } cases[] = {
      {"CtrlClickDeselects",
       [](FlowDiagram& flow) {
         flow.nodes().Item("K|2").setSelected(true);
         flow.nodes().Item("K|4").setSelected(true);
         diagram::ClickSelect(flow, flow.nodes().Item("K|4").bounds().center(), true);
       },
       2, "K|2 "},
      {"ShiftClickAdds",
       [](FlowDiagram& flow) {
         flow.nodes().Item("K|2").setSelected(true);
         diagram::ClickSelect(flow, flow.nodes().Item("K|4").bounds().center(), true);
       },
       1, "K|2 K|4 "},
      {"BandEndingOverAShape",
       [](FlowDiagram& flow) {
         const diagram::Rect r = flow.nodes().Item("K|2").bounds();
         diagram::SelectArea(flow, {r.left - 5, r.top - 5, r.width + 10, r.height + 10}, false);
       },
       0, "K|2 "},
      {"PlainClick",
       [](FlowDiagram& flow) {
         diagram::ClickSelect(flow, flow.nodes().Item("K|4").bounds().center(), false);
       },
       0, "K|4 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Flow().deselectAll();
    Flow().beginAction();
    c.press(Flow());
    studio_test::Release(Flow(), kLeft, studio_test::InsideOf(Flow(), Node("K|4")), c.shift);
    EXPECT_EQ(SelectedKeys(), c.selected);
  }
  EXPECT_FALSE(document->DocumentChanged());
}

// The state "Received again" has lost its texts, so the refined activity "Handle" cannot get the
// connector that stands for it in its sub-net: the error is reported and the net's link goes
// again, leaving the document as it was.
TEST_F(DiagramReleases, ALinkTheModelCannotFollowIsTakenBackWhole) {
  const xml::Node state =
      xml::FindKeyed(document->CurrentNet().selectSingleNode("Entities"), "Entity", "EntityId", "13");
  state.selectSingleNode("Properties").removeChild(state.selectSingleNode("Properties/Description"));
  const std::string before = document->GetDocumentAsXML();
  const int32_t links = Flow().linkCount();
  Flow().beginAction();
  diagram::DrawLink(Flow(), Node("K|13"), Node("K|3"));
  studio_test::Release(Flow(), kLeft, studio_test::InsideOf(Flow(), Node("K|3")));

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(" cDocument.AddEntitiesToSubnet()  cDocument.AddFlow_MouseUp() "),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(Flow().linkCount(), links);
  EXPECT_FALSE(document->CanUndo());
}

// The activity "Bill", made to stand for no model object: a link to it has nothing of the model
// to join, and is the graph's alone, drawn and kept as one undo step with the model as it was.
TEST_F(DiagramReleases, ALinkToAShapeWithoutAModelObjectIsTheGraphsAlone) {
  document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=11]/ActId").setText("0");
  const std::string model =
      document->Nets().ownerDocument().selectSingleNode("/BPDefinition/KorvanBPEngine").xml();
  const int32_t links = Flow().linkCount();
  Flow().beginAction();
  diagram::DrawLink(Flow(), Node("K|13"), Node("K|11"));
  studio_test::Release(Flow(), kLeft, studio_test::InsideOf(Flow(), Node("K|11")));

  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(Flow().linkCount(), links + 1);
  EXPECT_TRUE(xml::FindKeyed(document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=13]/OutLinks"),
                             "Link", "EntityDstId", "11"));
  EXPECT_EQ(document->Nets().ownerDocument().selectSingleNode("/BPDefinition/KorvanBPEngine").xml(), model);
  EXPECT_TRUE(document->CanUndo());
}

}  // namespace
