/*
 * Runs the document's formatting commands on drawn shapes and links and checks what changes in the
 * diagram, how many undo steps are taken, whether the diagram repaints and whether the document
 * counts as changed. A table of commands drives the two general tests, with and without a
 * selection; later tests take up alignment, sizing, pictures, layout and descriptions in detail. A
 * counting test draws, selects, calls StartCounting and then runs the command, because that call
 * drops whatever was logged before. The last tests check that undo, redo and save give back the
 * window's lock and wait pointer, also when undo or save fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "diagram/diagram_codes.h"
#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

// The fills that activities go back to when they lose their picture, the second one for activities
// that run by themselves.
constexpr int32_t kActivityFill = 0x80FFFF;
constexpr int32_t kAutomaticActivityFill = 0xFFFF00;

// The bytes need not form a real image. The tests compare a shape's picture with a freshly built
// one, so the comparison has to go by content.
diagram::Picture APicture() { return diagram::Picture::FromBytes({'P', 'N', 'G', '1'}); }

class DocumentFormat : public ModelDrawing {
 protected:
  // Looks in the diagram shown at the moment of the call. After Fresh, fetch shapes and links
  // again by key instead of keeping references from before.
  diagram::FlowNode& Node(const std::string& key) const { return Flow().nodes().Item(key); }
  diagram::FlowLink& LinkOf(const std::string& key) const { return *Flow().findLink(key); }

  // Exactly these shapes and links selected, in this order.
  void Select(std::initializer_list<std::string> shapes,
              std::initializer_list<std::string> links = {}) const {
    // Anything still selected would stay in the selection ahead of the new shapes, and
    // EntitiesMakeSameSize takes its size from the first one.
    Flow().deselectAll();
    for (const std::string& key : shapes) Node(key).setSelected(true);
    for (const std::string& key : links) LinkOf(key).setSelected(true);
  }

  // Gives the activity behind the shape the execution type of activities that run by themselves.
  void MakeAutomatic(const std::string& key) const {
    // The shape's entity holds just the id of its activity; the execution type belongs to the
    // activity in the business process, so that is where it is set.
    const std::string actId = Entity(key).selectSingleNode("ActId").text();
    document->GetBusinessProcess()->GetActivities()->GetActivity(actId)->SetExecutionType("A");
  }

  // The fixture afresh, its new diagram not yet counted.
  void Fresh() {
    Reopen();
    // A new diagram may be created at the address of the old one. Without this reset StartCounting
    // could take it for the diagram already counted, add no listener, and repaints would stay 0.
    counted_ = nullptr;
  }

  // Starts counting: the undo steps taken and the repaints of the diagram from here on.
  void StartCounting() {
    events.clear();
    repaints = 0;
    // One listener for each diagram: a second one on the same diagram would count every repaint
    // twice. Tests may therefore call StartCounting as often as they like between commands.
    if (counted_ != &Flow()) Flow().RefreshEvent.Subscribe([this] { ++repaints; });
    counted_ = &Flow();
    // Drawing and selecting come before this call, so from here on a set flag is the work of the
    // command under test.
    document->SetDocumentChanged(false);
  }
  // Every undo step ends by reporting that nothing can be redone.
  int Steps() const { return int(std::ranges::count(events, std::string("Redo off"))); }

  int repaints = 0;

 private:
  // Compared by address and not followed; it tells whether the diagram shown already has the
  // listener.
  const diagram::FlowDiagram* counted_ = nullptr;
};

// ---- Every command on a selection, and on an empty one

struct CommandRow {
  const char* name;
  std::function<void(cDocument&)> run;
  // the undo steps it takes on a selection; whether it repaints; whether it works on the
  // selection (and not on the whole diagram)
  int steps;
  // The tests compare whether the diagram repaints at all, not how often.
  bool repaints;
  // Rows that leave this out work on the selection. The background and grid commands and
  // ChangeLayout set it to false, and the test on an empty selection passes over them.
  bool selection = true;
};

// A row added here runs in both general tests. A command with a step needs a value that differs
// from what freshly drawn shapes have, since the document must differ after it. A row with 0 steps
// still has to mark the document as changed.
const std::vector<CommandRow> kCommands = {
    {"ChangeBackColor", [](cDocument& d) { d.ChangeBackColor(0x112233); }, 0, true, false},
    {"ChangeGridColor", [](cDocument& d) { d.ChangeGridColor(0x445566); }, 0, true, false},
    {"ChangeGridSize", [](cDocument& d) { d.ChangeGridSize(12); }, 0, true, false},
    {"ChangeGridStyle", [](cDocument& d) { d.ChangeGridStyle(diagram::kGridLines); }, 0, true, false},
    {"ChangeSnapToGrid", [](cDocument& d) { d.ChangeSnapToGrid(true); }, 0, true, false},
    {"ChangeDrawColor", [](cDocument& d) { d.ChangeDrawColor(0x0000FF); }, 0, true},
    {"ChangeLineDrawColor", [](cDocument& d) { d.ChangeLineDrawColor(0x00FF00); }, 0, true},
    {"ChangeDrawWidth", [](cDocument& d) { d.ChangeDrawWidth(3); }, 1, true},
    {"ChangeLineStyle", [](cDocument& d) { d.ChangeLineStyle(diagram::kLinkSpline); }, 1, true},
    {"ChangeEntityAutoSize", [](cDocument& d) { d.ChangeEntityAutoSize(diagram::kAutoSizeNodeToText); }, 1,
     true},
    {"ChangeEntityBorderStyle", [](cDocument& d) { d.ChangeEntityBorderStyle(diagram::kDrawDash); }, 1, true},
    {"ChangeEntityOrientation", [](cDocument& d) { d.ChangeEntityOrientation(diagram::kOrientationDown); }, 1,
     true},
    {"ChangeEntityPicturePosition",
     [](cDocument& d) { d.ChangeEntityPicturePosition(diagram::kPlaceLeftTop); }, 1, true},
    {"ChangeEntityShape", [](cDocument& d) { d.ChangeEntityShape(diagram::kShapeHexagon); }, 1, true},
    {"ChangeEntitySizeable", [](cDocument& d) { d.ChangeEntitySizeable(false); }, 1, true},
    {"ChangeTextAlignment", [](cDocument& d) { d.ChangeTextAlignment(diagram::kPlaceLeftTop); }, 1, true},
    {"ChangeEntityLinkZorder", [](cDocument& d) { d.ChangeEntityLinkZorder(diagram::kZOrderBack); }, 0, true},
    {"ChangeFont", [](cDocument& d) { d.ChangeFont("Courier"); }, 0, true},
    {"ChangeFontBold", [](cDocument& d) { d.ChangeFontBold(true); }, 0, true},
    {"ChangeFontItalic", [](cDocument& d) { d.ChangeFontItalic(true); }, 0, true},
    {"ChangeFontUnderline", [](cDocument& d) { d.ChangeFontUnderline(true); }, 0, true},
    {"ChangeFontSize", [](cDocument& d) { d.ChangeFontSize(14); }, 0, true},
    {"ChangeFontColor", [](cDocument& d) { d.ChangeFontColor(0x0000AA); }, 0, true},
    {"ChangeEntityFillColor", [](cDocument& d) { d.ChangeEntityFillColor(0x00AA00); }, 0, true},
    {"ChangeEntityPicture", [](cDocument& d) { d.ChangeEntityPicture(APicture()); }, 0, true},
    {"AlignEntities", [](cDocument& d) { d.AlignEntities(0); }, 0, false},
    {"EntitiesMakeSameSize", [](cDocument& d) { d.EntitiesMakeSameSize(2); }, 1, true},
    {"ChangeLayout", [](cDocument& d) { d.ChangeLayout(1); }, 1, false, false},
    {"ChangeToDefaultSettings", [](cDocument& d) { d.ChangeToDefaultSettings(); }, 1, true},
};

// Each row gets a fresh drawing, so no command meets what an earlier one left behind.
TEST_F(DocumentFormat, ACommandOnTheSelectionTakesItsOneStepAndUndoGivesTheDocumentBackByteForByte) {
  for (const CommandRow& row : kCommands) {
    SCOPED_TRACE(row.name);
    Fresh();
    const std::string activity = Draw("Activity", 100, 100);
    const std::string state = Draw("State", 300, 200);
    const std::string link = Link(activity, state);
    // shapes of different sizes, off their patterns
    Node(activity).setBounds({80, 90, 70, 41});
    // Unequal sizes give EntitiesMakeSameSize something to do, and sizes off the pattern do the
    // same for ChangeToDefaultSettings.
    Node(state).setBounds({300, 180, 50, 80});
    Select({activity, state}, {link});
    // The bounds were set directly on the diagram. Writing the net back first puts them into the
    // XML taken as "before"; otherwise that text could lack them and undo would be compared with
    // the wrong state.
    document->SaveNet();
    const std::string before = document->GetDocumentAsXML();
    StartCounting();

    row.run(*document);
    EXPECT_EQ(Steps(), row.steps);
    EXPECT_TRUE(document->DocumentChanged());
    EXPECT_EQ(repaints > 0, row.repaints);
    // With no step of its own the command leaves nothing for Undo to take back, so an undo here
    // would reach past it to an earlier step.
    if (row.steps == 0) continue;
    const std::string after = document->GetDocumentAsXML();
    EXPECT_NE(after, before) << "the step holds the change";
    document->Undo();
    EXPECT_EQ(document->GetDocumentAsXML(), before);
    // Redo is compared with the state straight after the command, so the step has to hold both
    // ends of the change.
    document->Redo();
    EXPECT_EQ(document->GetDocumentAsXML(), after);
  }
}

// All rows share one drawing: none may change it, so a change by any row shows against the bytes
// taken at the start.
TEST_F(DocumentFormat, ACommandOnAnEmptySelectionChangesNoShapeAndTakesNoStep) {
  const std::string activity = Draw("Activity");
  Flow().deselectAll();
  document->SaveNet();
  const std::string before = document->GetDocumentAsXML();
  const std::vector<uint8_t> diagramBefore = Flow().saveBytes();
  for (const CommandRow& row : kCommands) {
    // Commands on the whole diagram would rightly change it here, which would spoil the comparison
    // for the rows after them.
    if (!row.selection) continue;
    SCOPED_TRACE(row.name);
    StartCounting();
    row.run(*document);
    EXPECT_EQ(Steps(), 0);
    // The commands mark the document as changed even when there is nothing selected to change.
    EXPECT_TRUE(document->DocumentChanged());
    EXPECT_EQ(repaints > 0, row.repaints);
    EXPECT_EQ(Flow().saveBytes(), diagramBefore);
  }
  EXPECT_EQ(document->GetDocumentAsXML(), before);
}

// ---- Aligning and sizing shapes to each other

struct AlignRow {
  // 0 and 1 move the shapes up or down, 2 and 3 sideways; other values leave them where they are.
  int32_t mode;
  // where the two shapes end: left and top of each
  double firstLeft, firstTop, secondLeft, secondTop;
};

// The first shape: left 100, top 100, 60 wide, 41 high; the second: left 301, top 160, 91 wide,
// 80 high. The shapes are centred on the line half the largest extent past the reference edge.
const AlignRow kAlignments[] = {
    {0, 100, 119.5, 301, 100},  // tops: the smallest top, 100
    {1, 100, 179.5, 301, 160},  // bottoms: the largest top, 160
    {2, 115.5, 100, 100, 160},  // lefts: the smallest left, 100
    {3, 316.5, 100, 301, 160},  // rights: the largest left, 301
    {4, 100, 100, 301, 160},    // an unknown mode moves nothing
    {-1, 100, 100, 301, 160},
};

// Mode 0 in numbers: the smallest top is 100 and the largest height 80, so the line lies at 100 +
// 40 = 140. The first shape, 41 high, goes to 140 - 20.5 = 119.5 and the second, 80 high, to 140 -
// 40 = 100. Mode 3 does the same sideways: 301 + 45.5 = 346.5, less half of 60, puts the first
// shape at 316.5.
TEST_F(DocumentFormat, AlignEntitiesCentresTheSelectedShapesOnOneLine) {
  for (const AlignRow& row : kAlignments) {
    SCOPED_TRACE(row.mode);
    Fresh();
    const std::string first = Draw("Activity", 100, 100);
    const std::string second = Draw("State", 300, 200);
    Node(first).setBounds({100, 100, 60, 41});
    Node(second).setBounds({301, 160, 91, 80});
    // Selected against the drawing order: the reference edge comes from all the selected shapes
    // and not from the one selected first. In mode 0 the second shape leads the selection, yet it
    // moves up to the first one's top.
    Select({second, first});
    StartCounting();
    document->AlignEntities(row.mode);
    EXPECT_DOUBLE_EQ(Node(first).Left(), row.firstLeft);
    EXPECT_DOUBLE_EQ(Node(first).Top(), row.firstTop);
    EXPECT_DOUBLE_EQ(Node(second).Left(), row.secondLeft);
    EXPECT_DOUBLE_EQ(Node(second).Top(), row.secondTop);
    // Aligning neither takes a step nor repaints, but it does mark the document, even for the
    // unknown modes 4 and -1 that move nothing.
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(document->DocumentChanged());
  }
}

TEST_F(DocumentFormat, AlignEntitiesNeverMovesASingleShape) {
  const std::string shape = Draw("Activity");
  // Fractions and odd sizes would expose any rounding. In mode 0 the line is 70.5 + 21.5 = 92, and
  // 92 - 21.5 gives 70.5 again.
  Node(shape).setBounds({100.25, 70.5, 61, 43});
  Select({shape});
  for (int32_t mode = 0; mode < 4; ++mode) {
    document->AlignEntities(mode);
    EXPECT_EQ(Node(shape).bounds(), (diagram::Rect{100.25, 70.5, 61, 43})) << mode;
  }
}

struct SameSizeRow {
  // 0 copies the height, 1 the width, 2 both; 3 copies nothing and so takes no step.
  int32_t mode;
  double width, height;  // of the second shape afterwards
  int steps;
};

TEST_F(DocumentFormat, EntitiesMakeSameSizeCopiesTheFirstSelectedShape) {
  const SameSizeRow rows[] = {
      {0, 91, 41, 1},
      {1, 60, 80, 1},
      {2, 60, 41, 1},
      {3, 91, 80, 0},
  };
  for (const SameSizeRow& row : rows) {
    SCOPED_TRACE(row.mode);
    Fresh();
    // Drawn before the reference shape, so that drawing order and selection order disagree.
    const std::string other = Draw("State", 300, 200);
    const std::string reference = Draw("Activity", 100, 100);
    Node(other).setBounds({301, 160, 91, 80});
    Node(reference).setBounds({100, 100, 60, 41});
    // the first selected shape gives the size, not the first one drawn
    Select({reference, other});
    StartCounting();
    document->EntitiesMakeSameSize(row.mode);
    // The size alone is copied: the shape keeps its left and top of 301 and 160.
    EXPECT_EQ(Node(other).bounds(), (diagram::Rect{301, 160, row.width, row.height}));
    EXPECT_EQ(Node(reference).bounds(), (diagram::Rect{100, 100, 60, 41}));
    EXPECT_EQ(Steps(), row.steps);
    EXPECT_TRUE(document->DocumentChanged());
  }
}

// ---- Commands that leave some selected shapes or links alone

// The net's title keeps its look too, selected along with the others.
TEST_F(DocumentFormat, AFillColourLeavesActivitiesThatRunByThemselvesAndTheTitleAlone) {
  const std::string automatic = Draw("Activity", 100, 100);
  const std::string state = Draw("State", 300, 100);
  MakeAutomatic(automatic);
  const int32_t automaticFill = Node(automatic).FillColor();
  const std::string title = Shape("TitleEntity");
  // Makes sure the key really belongs to the title, as the checks on it below would mean little
  // for another shape.
  ASSERT_EQ(Node(title).Tag(), "TitleEntity");
  const int32_t titleFill = Node(title).FillColor();
  const bool titleTransparent = Node(title).Transparent();
  Select({automatic, state, title});

  StartCounting();
  // -1 is no colour but asks for a transparent shape; of the three shapes selected, the state
  // alone takes it.
  document->ChangeEntityFillColor(-1);
  EXPECT_TRUE(Node(state).Transparent());
  EXPECT_FALSE(Node(automatic).Transparent());
  EXPECT_EQ(Node(automatic).FillColor(), automaticFill);
  EXPECT_EQ(Node(title).Transparent(), titleTransparent);
  EXPECT_EQ(Steps(), 0);

  document->ChangeEntityFillColor(0x123456);
  // A real colour has to switch the transparency off again, or the new fill would not show.
  EXPECT_FALSE(Node(state).Transparent());
  EXPECT_EQ(Node(state).FillColor(), 0x123456);
  EXPECT_EQ(Node(automatic).FillColor(), automaticFill);
  EXPECT_EQ(Node(title).FillColor(), titleFill);
  EXPECT_EQ(Node(title).Transparent(), titleTransparent);
}

TEST_F(DocumentFormat, ALineWidthLeavesAGatewayLinkAloneAndStillTakesOneStep) {
  const std::string state = Draw("State", 100, 100);
  const std::string activity = Draw("Activity", 300, 100);
  const std::string gateway = Draw("External_Process", 300, 300);
  const std::string common = Link(state, activity);
  const std::string toGateway = Link(state, gateway);
  // The kind of a link follows from its ends: from the state to an activity it is a common link,
  // from the same state to the external process a gateway one.
  ASSERT_EQ(LinkOf(common).Tag(), "Common_Link");
  ASSERT_EQ(LinkOf(toGateway).Tag(), "Gateway_Output_Link");
  const int32_t gatewayWidth = LinkOf(toGateway).DrawWidth();
  // If the gateway link already had the width 4, finding it unchanged would prove nothing.
  ASSERT_NE(gatewayWidth, 4);

  Select({activity}, {common, toGateway});
  StartCounting();
  document->ChangeDrawWidth(4);
  EXPECT_EQ(Node(activity).DrawWidth(), 4);
  EXPECT_EQ(LinkOf(common).DrawWidth(), 4);
  EXPECT_EQ(LinkOf(toGateway).DrawWidth(), gatewayWidth);
  // The shape and the common link change together in a single step.
  EXPECT_EQ(Steps(), 1);

  // a gateway link alone: nothing changes, so no step
  Select({}, {toGateway});
  StartCounting();
  document->ChangeDrawWidth(6);
  EXPECT_EQ(LinkOf(toGateway).DrawWidth(), gatewayWidth);
  EXPECT_EQ(Steps(), 0);
}

TEST_F(DocumentFormat, APictureShowsBesideTheTextWithoutFillOrBorder) {
  const std::string activity = Draw("Activity", 100, 100);
  const std::string automatic = Draw("Activity", 300, 100);
  MakeAutomatic(automatic);
  const int32_t automaticFill = Node(automatic).FillColor();
  Select({activity, automatic});
  StartCounting();
  document->ChangeEntityPicture(APicture());
  for (const std::string& key : {activity, automatic}) {
    EXPECT_EQ(Node(key).Picture(), APicture()) << key;
    EXPECT_EQ(Node(key).PicturePosition(), diagram::kPictureRelativeToText) << key;
    EXPECT_EQ(Node(key).DrawStyle(), diagram::kDrawNone) << key;
  }
  EXPECT_TRUE(Node(activity).Transparent());
  // The activity that runs by itself keeps its fill under the picture and loses just the border.
  EXPECT_FALSE(Node(automatic).Transparent());
  EXPECT_EQ(Node(automatic).FillColor(), automaticFill);
  // the caller takes the step; the inner commands take none
  EXPECT_EQ(Steps(), 0);
  // The switch for taking steps has to be on again once the command is over, whatever the command
  // did with it in between.
  EXPECT_TRUE(document->TakeSnapshot);
}

TEST_F(DocumentFormat, RemovingPicturesResetsOnlyTheActivitiesThatLoseOne) {
  const std::string activity = Draw("Activity", 100, 100);
  const std::string automatic = Draw("Activity", 300, 100);
  const std::string state = Draw("State", 100, 300);
  const std::string plain = Draw("Activity", 300, 300);
  MakeAutomatic(automatic);
  Select({activity, automatic, state});
  document->ChangeEntityPicture(APicture());
  // A fill unlike the one expected later, so that the reset to kAutomaticActivityFill is visible.
  Node(automatic).setFillColor(0x000080);
  Node(plain).setFillColor(0x00AA00);
  // This activity was not selected when the pictures were given. Its own fill and dotted border
  // show whether the command touches shapes that had no picture to lose.
  Node(plain).setDrawStyle(diagram::kDrawDot);

  Select({activity, automatic, state, plain});
  StartCounting();
  // An empty picture means removing the one that is there.
  document->ChangeEntityPicture(diagram::Picture());
  for (const std::string& key : {activity, automatic, state, plain})
    EXPECT_TRUE(Node(key).Picture().isEmpty()) << key;
  EXPECT_FALSE(Node(activity).Transparent());
  EXPECT_EQ(Node(activity).FillColor(), kActivityFill);
  EXPECT_EQ(Node(activity).DrawStyle(), diagram::kDrawSolid);
  EXPECT_FALSE(Node(automatic).Transparent());
  EXPECT_EQ(Node(automatic).FillColor(), kAutomaticActivityFill);
  EXPECT_EQ(Node(automatic).DrawStyle(), diagram::kDrawSolid);
  // the state has no fill of its kind to go back to, and the activity without a picture keeps
  // what the user gave it
  EXPECT_TRUE(Node(state).Transparent());
  // The state keeps the missing border and fill that the picture brought with it.
  EXPECT_EQ(Node(state).DrawStyle(), diagram::kDrawNone);
  EXPECT_EQ(Node(plain).FillColor(), 0x00AA00);
  EXPECT_EQ(Node(plain).DrawStyle(), diagram::kDrawDot);
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(document->TakeSnapshot);
  EXPECT_TRUE(document->DocumentChanged());
}

// ---- Layout, pattern looks and the process description

TEST_F(DocumentFormat, ChangeLayoutKeepsEveryLinkAndItsStyle) {
  const std::string activity = Draw("Activity", 100, 100);
  const std::string state = Draw("State", 300, 100);
  const std::string link = Link(activity, state);
  // A style set by hand, which the layout has to carry over for each kind.
  LinkOf(link).setLinkStyle(diagram::kLinkSpline);
  // a kind without an engine arranges nothing, so nothing is marked and no step is taken
  const std::vector<uint8_t> before = Flow().saveBytes();
  StartCounting();
  document->ChangeLayout(3);
  EXPECT_EQ(Flow().saveBytes(), before);
  EXPECT_EQ(Steps(), 0);
  // Unlike the commands on an empty selection, a layout that arranges nothing leaves the document
  // unmarked.
  EXPECT_FALSE(document->DocumentChanged());
  for (int32_t kind : {0, 1, 2}) {
    StartCounting();
    document->ChangeLayout(kind);
    EXPECT_EQ(LinkOf(link).LinkStyle(), diagram::kLinkSpline) << kind;
    // Compares addresses: after the layout the link must still join the very same shape objects.
    EXPECT_EQ(&LinkOf(link).Org(), &Node(activity)) << kind;
    EXPECT_EQ(&LinkOf(link).Dst(), &Node(state)) << kind;
    // The kinds run one after another on the same drawing, so a layout may find nothing to move
    // and take no step. The changed flag has to agree with that, set exactly when a step was
    // taken.
    EXPECT_LE(Steps(), 1) << kind;
    EXPECT_EQ(document->DocumentChanged(), Steps() == 1) << kind;
  }
}

TEST_F(DocumentFormat, ChangeToDefaultSettingsGivesTheShapesTheirPatternsBack) {
  const std::string activity = Draw("Activity");
  const diagram::Rect drawn = Node(activity).bounds();
  const int32_t fill = Node(activity).FillColor();
  Select({activity});
  // The picture takes away fill and border, and the greater height leaves the pattern's size, so
  // the command has both looks and size to restore.
  document->ChangeEntityPicture(APicture());
  Node(activity).setHeight(drawn.height + 30);
  StartCounting();
  document->ChangeToDefaultSettings();
  EXPECT_EQ(Node(activity).Height(), drawn.height);
  EXPECT_EQ(Node(activity).FillColor(), fill);
  EXPECT_FALSE(Node(activity).Transparent());
  EXPECT_TRUE(Node(activity).Picture().isEmpty());
  EXPECT_EQ(Steps(), 1);
}

// Builds a description with one language marked as the default, the entry that the tests read back
// by [Default='1']. The text goes into a CDATA section unescaped, so it must not contain "]]>".
xml::Node Description(const std::string& text) {
  xml::Document block;
  EXPECT_TRUE(block.loadXML(
      "<Description><Languages><Language><LanguageId><![CDATA[Spanish]]></LanguageId><Default>1</Default>"
      "<Description><![CDATA[" +
      text + "]]></Description></Language></Languages></Description>"));
  return block.documentElement();
}

TEST_F(DocumentFormat, TheProcessDescriptionOnASubNetRenamesTheNetAndLeavesTheDiagram) {
  const std::string refined = Draw("Refined_Activity");
  const int32_t subNet = EnterSubNet(refined);
  const std::string shape = Draw("Activity", 200, 200);
  Select({shape});
  const std::vector<uint8_t> diagramBefore = Flow().saveBytes();
  StartCounting();

  document->ChangeBusinessProcesDescription(Description("Orders, renamed"));
  EXPECT_EQ(document->GetBusinessProcess()->GetDefaultDescription(), "Orders, renamed");
  EXPECT_EQ(document->CurrentNetId(), subNet);
  // The description reaches the sub-net shown and its title entity in the XML, while the drawn
  // diagram has to stay byte for byte the same.
  EXPECT_EQ(Text(Net(), "Description"), "Orders, renamed");
  EXPECT_EQ(Text(Net().selectSingleNode("Entities/Entity[Type='TitleEntity']"),
                 "Properties/Description/Languages/Language[Default='1']/Description"),
            "Orders, renamed");
  EXPECT_EQ(Flow().saveBytes(), diagramBefore);
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(document->DocumentChanged());
}

TEST_F(DocumentFormat, TheProcessDescriptionOnTheRootNetRenamesItsTitleShape) {
  // Destroys the first document before the example opens; a plain assignment would destroy it only
  // after the new one had been opened.
  document.reset();
  document = Open(Example());
  ASSERT_EQ(document->CurrentNetId(), document->RootNetId());
  diagram::FlowNode* title = nullptr;
  for (diagram::FlowNode& node : Flow().nodes())
    if (node.Tag() == "TitleEntity") title = &node;
  ASSERT_NE(title, nullptr);
  // With another shape selected, a command that wrote to the selection instead of the title would
  // change the wrong text.
  Select({"K|3"});
  const std::string other = Node("K|3").Text();
  StartCounting();

  document->ChangeBusinessProcesDescription(Description("Claims, renamed"));
  EXPECT_EQ(document->GetBusinessProcess()->GetDefaultDescription(), "Claims, renamed");
  EXPECT_EQ(Text(Net(), "Description"), "Claims, renamed");
  EXPECT_EQ(title->Text(), "Claims, renamed");
  EXPECT_EQ(Node("K|3").Text(), other);
  // The command leaves the title as the one selected shape in place of K|3.
  EXPECT_EQ(Flow().SelNodes(), std::vector<diagram::FlowNode*>{title});
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(document->DocumentChanged());
}

TEST_F(DocumentFormat, AFailureNamesTheCommand) {
  std::unique_ptr<cDocument> unloaded = NewDocument();
  EXPECT_COM_ERROR(unloaded->ChangeDrawWidth(2), com::kObjectNotSet, " cDocument.ChangeDrawWidth() ");
  EXPECT_COM_ERROR(unloaded->AlignEntities(0), com::kObjectNotSet, " cDocument.AlignEntities() ");
  EXPECT_COM_ERROR(unloaded->ChangeLayout(0), com::kObjectNotSet, " cDocument.ChangeLayout() ");
  // The failing commands must not mark the document on their way out.
  EXPECT_FALSE(unloaded->DocumentChanged());
}

// ---- The window's repainting lock and wait pointer

// Every lock and wait given back, the last ones last.
void ExpectBalanced(const std::vector<std::string>& busy) {
  const auto count = [&](const char* call) { return std::ranges::count(busy, std::string(call)); };
  // Without this an empty list would satisfy the two comparisons of counts below.
  EXPECT_GT(count("lock"), 0);
  EXPECT_EQ(count("lock"), count("unlock"));
  EXPECT_EQ(count("wait"), count("normal"));
  // The size is unsigned, so on a list with fewer than two calls the index below would wrap round
  // to a huge number.
  ASSERT_GE(busy.size(), 2u);
  EXPECT_EQ(busy[busy.size() - 2], "unlock");
  EXPECT_EQ(busy.back(), "normal");
}

TEST_F(DocumentFormat, UndoRedoAndSaveHoldTheWindowAndGiveItBack) {
  const std::string shape = Draw("Activity");
  Select({shape});
  document->ChangeEntityShape(diagram::kShapeEllipse);
  // The order matters: undo needs the step of the shape change above, and redo needs the undo.
  for (const auto& [name, run] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"undo", [&] { document->Undo(); }},
           {"redo", [&] { document->Redo(); }},
           {"save", [&] { EXPECT_TRUE(document->DocSave()); }},
       }) {
    SCOPED_TRACE(name);
    window->busy.clear();
    run();
    // Exactly one of each call, nested: the wait pointer goes up before the lock and comes down
    // after it.
    EXPECT_EQ(window->busy, (std::vector<std::string>{"wait", "lock", "unlock", "normal"}));
  }
}

TEST_F(DocumentFormat, AFailingUndoGivesTheWindowBack) {
  const std::string shape = Draw("Activity");
  Select({shape});
  document->ChangeEntityShape(diagram::kShapeEllipse);
  window->busy.clear();
  window->onCall = [](const std::string& call) {
    // Fails in the middle of the undo, when the window is asked to take over the nets.
    if (call == "SetNets") throw com::ComError(5, "the panels cannot follow");
  };
  // No exception is expected here: Undo has to deal with the failure itself, while a failing
  // DocSave passes its error on to the caller.
  document->Undo();
  // Taken away at once, so that later calls to the window, those at the end of the test included,
  // no longer throw.
  window->onCall = {};
  EXPECT_FALSE(document->CanUndo()) << "the failed undo started the history afresh";
  // The full list of calls is not fixed here, as it is for a successful undo; what counts is that
  // the calls pair up and end in the right order.
  ExpectBalanced(window->busy);
}

TEST_F(DocumentFormat, AFailingSaveGivesTheWindowBack) {
  Draw("Activity");
  // a folder where the file was: the write fails after the checks
  const std::string path = document->Caption();
  // The caption serves as the path of the saved file, which has to go before a folder can take its
  // name.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  window->busy.clear();
  EXPECT_THROW(document->DocSave(), com::ComError);
  ExpectBalanced(window->busy);
}

}  // namespace
