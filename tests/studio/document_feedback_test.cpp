/*
 * Checks what releasing a mouse button on an open document's diagram tells the rest of the studio:
 * which toolbar states the notifier raises, in which order, and which documentation the window is
 * asked to show. The fixture opens the example, turns the notifier's events into text lines in the
 * inherited log and then empties the logs. The click helpers set the selection themselves and send
 * just the release, so the selection has to be in place before it. The tests then compare the
 * logged lines, the documentation requests and the kind of shape the document has recorded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "diagram_mouse.h"
#include "document_home.h"
#include "xml/keyed.h"

namespace {

using studio_test::DocumentHome;
using studio_test::FakeDocumentWindow;

constexpr int16_t kLeft = 1;
constexpr int16_t kMiddle = 4;

// Record picks one of these overloads by the event's value type, so an event with a new kind of
// value may need its own. A char pointer would land here, because the language ranks pointer to
// bool before building a std::string.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(const std::string& value) { return value; }
std::string Text(int32_t value) { return std::to_string(value); }

// The example's root net shown in a fake window; the toolbar states the notifier raises are
// logged as "<state> <value>".
class DocumentFeedback : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    // The subscriptions, the click helpers and the tests all use the window; a fatal failure here
    // also keeps the test body from running.
    ASSERT_NE(window, nullptr);
    Record(notifier.FontSelectedStatusEvent, "Font");
    Record(notifier.FontSelectedStatusBoldEvent, "Bold");
    Record(notifier.FontSelectedStatusItalicEvent, "Italic");
    Record(notifier.FontSelectedStatusUnderlineEvent, "Underline");
    Record(notifier.FontSelectedStatusSizeEvent, "Size");
    Record(notifier.EntityShapeStatusEvent, "Shape");
    Record(notifier.EntityShapeStatusAligmentEvent, "Alignment");
    Record(notifier.EntityShapeStatusAutoSizeEvent, "AutoSize");
    Record(notifier.EntityShapeStatusBorderStyleEvent, "BorderStyle");
    Record(notifier.EntityShapeStatusPicturePositionEvent, "PicturePosition");
    Record(notifier.EntityShapeStatusRotateEvent, "Rotate");
    Record(notifier.EntityShapeStatusSizeableEvent, "Sizeable");
    Record(notifier.DrawWidthStatusEvent, "DrawWidth");
    Record(notifier.EntityShapeShowTextEvent, "ShowText");
    Record(notifier.DiagramShowGridStatusEvent, "ShowGrid");
    Record(notifier.DiagramSnapToGridStatusEvent, "Snap");
    Record(notifier.DiagramGridSizeEvent, "GridSize");
    Record(notifier.DiagramGridStyleEvent, "GridStyle");
    // Drops what opening the document left in the logs, so that a test sees just what it causes
    // itself.
    Forget();
  }

  template <class Value>
  void Record(com::Event<Value>& event, const std::string& name) {
    // The listener keeps its own copy of the name but points back to the fixture, so it must not
    // be called once the fixture is gone.
    event.Subscribe([this, name](Value value) { log(name + " " + Text(value)); });
  }

  void Forget() {
    events.clear();
    window->calls.clear();
    window->documentation.clear();
  }

  // The user releases the button over the shape of `key`, which the press selected.
  void ClickShape(const std::string& key, int16_t button = kLeft) {
    diagram::FlowNode* node = window->diagram.nodes().find(key);
    // On an unknown key this leaves the helper alone; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(node, nullptr) << key;
    // The link is cleared so that the release finds the shape as the one thing selected; ClickLink
    // does the reverse.
    window->diagram.setSelectedLink(nullptr);
    window->diagram.setSelectedNode(node);
    studio_test::Release(window->diagram, button, studio_test::InsideOf(window->diagram, *node));
  }

  void ClickLink(const std::string& key) {
    diagram::FlowLink* link = window->diagram.findLink(key);
    ASSERT_NE(link, nullptr) << key;
    window->diagram.setSelectedNode(nullptr);
    window->diagram.setSelectedLink(link);
    studio_test::Release(window->diagram, kLeft, studio_test::OnLink(window->diagram, *link));
  }

  void ClickDiagram(int16_t button = kLeft) {
    window->diagram.setSelectedNode(nullptr);
    window->diagram.setSelectedLink(nullptr);
    studio_test::Release(window->diagram, button, studio_test::Nowhere());
  }

  // Looks in the net shown now, so the same id can name another entity after a change of net.
  xml::Node Entity(int32_t id) const {
    return document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=" + std::to_string(id) + "]");
  }
  // A link is stored under the entity it leaves, so both ids are needed: link 23 is found below
  // entity 3.
  xml::Node Link(int32_t entityId, int32_t linkId) const {
    return Entity(entityId).selectSingleNode("OutLinks/Link[LinkId=" + std::to_string(linkId) + "]");
  }

  // The one documentation request since the last Forget.
  const FakeDocumentWindow::DocumentationCall& OnlyDocumentation() const {
    EXPECT_EQ(window->documentation.size(), 1u);
    // The reference points into the window's list; Forget or a further request can leave it
    // dangling, so read it before either.
    return window->documentation.back();
  }

  // The request carries the documentation blocks of `owner` (an entity, a link or a net) and
  // a copy of the document's languages.
  void ExpectBlocksOf(const FakeDocumentWindow::DocumentationCall& call, const xml::Node& owner,
                      bool withExtended = true) const {
    EXPECT_TRUE(call.documentation == owner.selectSingleNode("Documentation"));
    // Without extended documentation the request has to carry no node at all, rather than the
    // owner's block.
    if (withExtended)
      EXPECT_TRUE(call.extended == owner.selectSingleNode("ExtendedDocumentation"));
    else
      EXPECT_FALSE(call.extended);
    // Stops before the calls on a missing node. Having no parent then shows that the languages do
    // not hang in the document's own tree.
    ASSERT_TRUE(call.languages);
    EXPECT_FALSE(call.languages.parentNode());
    EXPECT_EQ(call.languages.xml(), document->GetLanguagesAvailablesforDoc().xml());
  }

  // As a member of the derived fixture it is destroyed before the members inherited from
  // DocumentHome.
  std::unique_ptr<cDocument> document;
};

TEST_F(DocumentFeedback, AClickInADocumentThatIsNotActiveChangesNothing) {
  // In an active document shape 3 would record "Refined_Activity" and shape 6, the net's title,
  // would clear the record, so a surviving "Note" shows that neither click was handled.
  document->IsActiveDocument = [] { return false; };
  document->ActividadSeleccionada = "Note";
  ClickShape("K|3");
  ClickShape("K|6");
  ClickLink("K|23");
  ClickDiagram();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(window->documentation.empty());
  EXPECT_EQ(document->ActividadSeleccionada, "Note");
  EXPECT_FALSE(document->DocumentChanged());
}

// A click on a shape of a net: the panel's title and ids, whose documentation it gets and the
// recorded kind of the last clicked shape.
struct ShapeCase {
  // Becomes part of the test's name through operator<<, so it has to be unique in the list and
  // made of letters, digits and underscores.
  const char* name;
  int32_t net;
  int32_t entity;
  const char* title;
  // -1 stands for none: a title passes the net shown here, a refined activity passes its sub-net
  // in the next field, and the other shapes pass -1 in both.
  int32_t netId;
  int32_t subNetId;
  // Empty for a title, whose click clears the record.
  const char* recordedType;
  bool documentsTheNet;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c) { return out << c.name; }

class ShapeClicks : public DocumentFeedback, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeClicks, LoadTheShapesDocumentation) {
  const ShapeCase& c = GetParam();
  if (c.net != document->CurrentNetId()) window->ChangeNetEvent.Raise(c.net);
  // The tooltip supplies the text in brackets of "Shape: Handle (Settle the claim)"; refined
  // activity 5 is given none here and its title ends in "()".
  xml::WriteValue(Entity(3).selectSingleNode("Properties/ToolTip"), "Settle the claim");
  // A value that no case expects, so the empty record of the title cases has to come from the
  // click.
  document->ActividadSeleccionada = "Earlier";
  // Changing the net asks for documentation by itself, while OnlyDocumentation accepts a single
  // request.
  Forget();

  ClickShape("K|" + std::to_string(c.entity));

  const FakeDocumentWindow::DocumentationCall& call = OnlyDocumentation();
  EXPECT_EQ(call.title, c.title);
  EXPECT_EQ(call.netId, c.netId);
  EXPECT_EQ(call.subNetId, c.subNetId);
  ExpectBlocksOf(call, c.documentsTheNet ? document->CurrentNet() : Entity(c.entity));
  EXPECT_EQ(document->ActividadSeleccionada, c.recordedType);
  EXPECT_FALSE(document->DocumentChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Example, ShapeClicks,
    testing::Values(ShapeCase{"TitleOfTheRoot", 1, 6, "Diagram: Claims", 1, -1, "", true},
                    ShapeCase{"TitleOfASubNet", 2, 1, "Diagram: Handle", 2, -1, "", true},
                    ShapeCase{"RefinedActivity", 1, 3, "Shape: Handle (Settle the claim)", -1, 2,
                              "Refined_Activity", false},
                    ShapeCase{"AnotherRefinedActivity", 1, 5, "Shape: Escalate ()", -1, 4, "Refined_Activity",
                              false},
                    ShapeCase{"PlainActivity", 1, 4, "Shape: Archive", -1, -1, "Activity", false},
                    ShapeCase{"Note", 1, 8, "Shape: Ask the customer", -1, -1, "Note", false},
                    ShapeCase{"InputOfASubNet", 2, 2, "Shape: Received", -1, -1, "InputEntity", false}),
    testing::PrintToStringParamName());

TEST_F(DocumentFeedback, AShapeReportsItsLookInTheToolbarsOrder) {
  diagram::FlowNode& shape = window->diagram.nodes().Item("K|4");
  shape.Font().setName("Verdana");
  shape.Font().setSize(9.5);
  shape.Font().setBold(true);
  shape.Font().setUnderline(true);
  shape.setShape(diagram::kShapeHexagon);
  shape.setAlignment(diagram::kPlaceRightMiddle);
  shape.setAutoSize(diagram::kAutoSizeNodeToText);
  shape.setDrawStyle(diagram::kDrawDot);
  shape.setPicturePosition(diagram::kPlaceCenterBottom);
  shape.setShapeOrientation(diagram::kOrientationLeft);
  shape.setSizeable(false);
  shape.setDrawWidth(6);

  ClickShape("K|4");

  // Comparing the whole list fixes the order and rules out extra reports. The numbers are the
  // codes of the constants set above, kShapeHexagon arriving as 8 for example, and the font size
  // comes as a whole number, 9.5 as 10.
  EXPECT_EQ(events, (std::vector<std::string>{"Font Verdana", "Bold true", "Italic false", "Underline true",
                                              "Size 10", "Shape 8", "Alignment 4", "AutoSize 3",
                                              "BorderStyle 2", "PicturePosition 8", "Rotate 3",
                                              "Sizeable false", "DrawWidth 6", "ShowText true"}));
}

TEST_F(DocumentFeedback, ALinkReportsItsFontItsWidthAndItsDocumentation) {
  diagram::FlowLink& link = *window->diagram.findLink("K|23");
  link.Font().setName("Tahoma");
  link.Font().setSize(12.4);
  link.Font().setItalic(true);
  link.setDrawWidth(3);
  document->ActividadSeleccionada = "Activity";

  ClickLink("K|23");

  // A link skips the states from Shape to Sizeable that a shape reports between Size and
  // DrawWidth; the size 12.4 arrives as 12.
  EXPECT_EQ(events, (std::vector<std::string>{"Font Tahoma", "Bold false", "Italic true", "Underline false",
                                              "Size 12", "DrawWidth 3", "ShowText true"}));
  const FakeDocumentWindow::DocumentationCall& call = OnlyDocumentation();
  EXPECT_EQ(call.title, "Link: Settled");
  EXPECT_EQ(call.netId, -1);
  EXPECT_EQ(call.subNetId, -1);
  ExpectBlocksOf(call, Link(3, 23));
  // Unlike a click on a shape, a click on a link leaves the recorded kind as it was.
  EXPECT_EQ(document->ActividadSeleccionada, "Activity");
}

TEST_F(DocumentFeedback, AHiddenTextIsReportedAsHidden) {
  // The document's XML changes here and not the drawn shape, so the reported value has to come
  // from the document. ShowText closes both the shape's and the link's list, hence back().
  xml::WriteValue(Entity(4).selectSingleNode("Properties/ShowText"), "0");
  ClickShape("K|4");
  EXPECT_EQ(events.back(), "ShowText false");

  xml::WriteValue(Link(3, 23).selectSingleNode("Properties/ShowText"), "0");
  ClickLink("K|23");
  EXPECT_EQ(events.back(), "ShowText false");
}

TEST_F(DocumentFeedback, AReleaseOnTheEmptyDiagramReportsTheGridAndTheNet) {
  window->diagram.setShowGrid(true);
  window->diagram.setSnapToGrid(false);
  // The test sets no vertical grid; this 12 is what GridSize has to report.
  window->diagram.setXGrid(12);
  window->diagram.setGridStyle(diagram::kGridLines);

  ClickDiagram();

  EXPECT_EQ(events, (std::vector<std::string>{"ShowGrid true", "Snap false", "GridSize 12",
                                              "GridStyle " + std::to_string(diagram::kGridLines)}));
  const FakeDocumentWindow::DocumentationCall& call = OnlyDocumentation();
  EXPECT_EQ(call.title, "Diagram: Claims");
  EXPECT_EQ(call.netId, 1);
  EXPECT_EQ(call.subNetId, -1);
  ExpectBlocksOf(call, document->CurrentNet());
}

TEST_F(DocumentFeedback, TheMiddleButtonReportsNothing) {
  ClickShape("K|3", kMiddle);
  ClickDiagram(kMiddle);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(window->documentation.empty());
}

// Drawing a net ends with the panel on the net's own documentation, its description as the
// title and no extended documentation; the active document first reports it as clicked.
TEST_F(DocumentFeedback, DrawingANetLeavesThePanelOnTheNet) {
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "not active");
    document->IsActiveDocument = [active] { return active; };
    Forget();
    window->ChangeNetEvent.Raise(2);

    // In the active document the click report "Diagram: Handle" comes first and the plain "Handle"
    // second; otherwise the second is the only one.
    ASSERT_EQ(window->documentation.size(), active ? 2u : 1u);
    if (active) {
      EXPECT_EQ(window->documentation.front().title, "Diagram: Handle");
    }
    const FakeDocumentWindow::DocumentationCall& last = window->documentation.back();
    EXPECT_EQ(last.title, "Handle");
    EXPECT_EQ(last.netId, 2);
    EXPECT_EQ(last.subNetId, -1);
    ExpectBlocksOf(last, document->CurrentNet(), false);
    // Returns to net 1, so that the next pass draws net 2 anew. It comes after the checks because
    // new requests can invalidate the reference above.
    window->ChangeNetEvent.Raise(1);
  }
}

}  // namespace
