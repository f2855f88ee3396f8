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
    events.clear();
    window->diagram.beginAction();
    edit.edit(window->diagram);
    window->diagram.MouseUpEvent.Raise(edit.button, 0, 10, 10);
  }

  std::unique_ptr<cDocument> document;
  std::string net;
  std::string drawn;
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
      // Only the left button edits; another button's release takes nothing.
      {"right", MoveShape, false, kRight},
  };
  for (const MouseEdit& edit : edits) {
    SCOPED_TRACE(edit.name);
    OpenAndDo(edit);
    EXPECT_EQ(document->DocumentChanged(), edit.changes);
    EXPECT_EQ(document->CanUndo(), edit.changes);
    EXPECT_EQ(logged("Undo on"), edit.changes);
    // What changed was written into the net: the drawing is part of the document now.
    const std::string edited = document->CurrentNet().xml();
    EXPECT_EQ(edited != net, edit.changes);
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

}  // namespace
