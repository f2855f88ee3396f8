/*
 * Exercises the free functions that carry an entity through its life: created from a template,
 * drawn as a node in a flow diagram, edited, and saved back to XML. The XML entity and the diagram
 * node are separate copies of the same data, joined by the key "K|" plus the entity id. Drawing
 * copies from XML to node and saving copies back, so a node must be drawn before it can be saved.
 * Description texts are the exception, as they are changed in the XML first and then shown on the
 * node. The tests also pin down rounding, number formats and what remains after a failure.
 */
#include <gtest/gtest.h>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"

namespace G = VireoCanvas::General;
using canvas_test::TextAt;

namespace {

// Each test gets its own home and an empty diagram, so node keys can't clash between tests.
class ShapeOperations : public testing::Test {
 protected:
  xml::Node create(const std::string& kind, int px, int py, bool centre = true, const std::string& text = "",
                   const xml::Node& langs = canvas_test::DocLanguages()) {
    // The fixed id 13 means that an entity made here is drawn under the key "K|13".
    return G::gEntityCreate(kind, canvas_test::EntitiesPatternPath(), 13, px, py, langs, centre, text);
  }
  void setSize(const xml::Node& entity, int width, int height) {
    entity.selectSingleNode("Properties/Width").setText(std::to_string(width));
    entity.selectSingleNode("Properties/Height").setText(std::to_string(height));
  }

  canvas_test::CanvasHome home;
  diagram::FlowDiagram flow;
};

// The edge is the drop point less half the size, rounded half to even and then held at 0 or above.
// Width 51 at 100 gives 74.5 and so 74, while at 101 it gives 75.5 and so 76. Height 61 at 150
// gives 119.5 and so 120. Size 40 at 10 gives -10, which becomes 0.
TEST_F(ShapeOperations, CentringOnTheDropPoint) {
  struct Case {
    int width, height, px, py, x, y;
  };
  // Halves go to the even neighbour; nothing lies left of or above 0. Each case places a copy of
  // the template given the case's size.
  for (const Case& c :
       {Case{51, 40, 100, 50, 74, 30}, Case{51, 40, 101, 50, 76, 30}, Case{40, 40, 10, 10, 0, 0},
        Case{100, 61, 200, 150, 150, 120}, Case{100, 60, 10, 10, 0, 0}}) {
    xml::Node sized = create("Activity", 0, 0);
    setSize(sized, c.width, c.height);
    // The template is found by kind as a file name in the given directory. Each pass overwrites
    // the same file, so the expected values hold only if it is read afresh on every call.
    testkit::WriteAll(home.dir().file("Activity.xml"), sized.xml());
    xml::Node placed = G::gEntityCreate("Activity", home.dir().path(), 1, c.px, c.py, xml::Node(), true, "");
    EXPECT_EQ(TextAt(placed, "Properties/CoordX"), std::to_string(c.x)) << c.width << " at " << c.px;
    EXPECT_EQ(TextAt(placed, "Properties/CoordY"), std::to_string(c.y)) << c.height << " at " << c.py;
  }
}

// Without centring the drop point is ignored altogether: 500 doesn't even act as a top left
// corner. The id and type are filled in all the same.
TEST_F(ShapeOperations, NotCentredKeepsTheTemplatePosition) {
  xml::Node entity = create("TitleEntity", 500, 500, false);
  EXPECT_EQ(TextAt(entity, "Properties/CoordX"), "10");
  EXPECT_EQ(TextAt(entity, "Properties/CoordY"), "10");
  EXPECT_EQ(TextAt(entity, "EntityId"), "13");
  EXPECT_EQ(TextAt(entity, "Type"), "TitleEntity");
  EXPECT_FALSE(entity.parentNode().nodeType() == xml::NodeType::Element) << "belongs to no net yet";
}

// The given text goes to the default language only, trimmed, and the others start empty. Entries
// follow the order of the document's list, so the default need not come first.
TEST_F(ShapeOperations, OneDescriptionPerDocumentLanguageInListOrder) {
  xml::Node entity = create("Activity", 100, 100, true, "  Check the order ");
  std::vector<xml::Node> entries = entity.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(TextAt(entries[0], "LanguageId"), "English");
  EXPECT_EQ(TextAt(entries[0], "Default"), "0");
  EXPECT_EQ(TextAt(entries[0], "Description"), "");
  EXPECT_EQ(TextAt(entries[1], "LanguageId"), "Spanish");
  EXPECT_EQ(TextAt(entries[1], "Default"), "1");
  EXPECT_EQ(TextAt(entries[1], "Description"), "Check the order");
  EXPECT_EQ(entries[1].selectSingleNode("Description").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(entries[1].selectSingleNode("LanguageId").firstChild().nodeType(), xml::NodeType::CData);
}

// Here "" and blanks alike fall back to the start text. Leaving "" blank for some kinds is a
// matter for the shape classes, not for this function. Only outer blanks are trimmed, so "A  B"
// keeps both inner ones.
TEST_F(ShapeOperations, DefaultTextFromTrimmedTextOrTheStartUpText) {
  struct Case {
    const char* given;
    const char* stored;
  };
  for (const Case& c :
       {Case{"", "Activity"}, Case{"   ", "Activity"}, Case{" Pay ", "Pay"}, Case{"A  B", "A  B"}}) {
    xml::Node entity = create("Activity", 0, 0, true, c.given);
    EXPECT_EQ(TextAt(entity, "Properties/Description/Languages/Language[Default='1']/Description"), c.stored)
        << "[" << c.given << "]";
  }
  xml::Node bare = create("Activity", 0, 0, true, "x", xml::Node());
  EXPECT_FALSE(bare.selectSingleNode("Properties/Description/Languages").hasChildNodes());
}

// The error trail grows outwards: the pattern engine adds its name first, then the function that
// called it.
TEST_F(ShapeOperations, CreateFailsForAMissingTemplate) {
  canvas_test::ExpectTemplateError([&] { create("Nothing", 0, 0); },
                                   " cPatternEngine.GetPattern()  General.gEntityCreate() ");
}

// Position, size, font, colour and the remaining look all come from the entity's Properties, and
// the tag is the kind passed in by the caller.
TEST_F(ShapeOperations, DrawMakesOneSelectedNodeFromTheEntity) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  G::gEntityDraw("Activity", flow, canvas_test::EntityOf(net, 2));
  G::gEntityDraw("External_Process", flow, canvas_test::EntityOf(net, 4));
  ASSERT_EQ(flow.nodes().Count(), 2);
  diagram::FlowNode& review = flow.nodes().Item("K|2");
  EXPECT_EQ(review.Tag(), "Activity");
  EXPECT_EQ(review.Text(), "Review");
  EXPECT_EQ(review.ToolTip(), "Review the request");
  EXPECT_EQ(review.Left(), 200);
  EXPECT_EQ(review.Top(), 40);
  EXPECT_EQ(review.Width(), 100);
  EXPECT_EQ(review.Height(), 50);
  EXPECT_EQ(review.Shape(), diagram::kShapeRoundRectangle);
  EXPECT_EQ(review.FillColor(), 0xCCFFFF);
  EXPECT_EQ(review.Font().Size(), 10);
  EXPECT_TRUE(review.Font().Bold());
  EXPECT_TRUE(review.Font().Italic());
  EXPECT_FALSE(review.Font().Underline());
  diagram::FlowNode& partner = flow.nodes().Item("K|4");
  EXPECT_EQ(partner.Alignment(), 1);
  EXPECT_EQ(partner.PicturePosition(), 10);
  EXPECT_EQ(partner.ShapeOrientation(), 1);
  EXPECT_EQ(partner.AutoSize(), 2);
  // The newest node is the selected one.
  EXPECT_FALSE(review.Selected());
  // Each draw moves the selection to the new node and drops the earlier one, so drawing a whole
  // net leaves only its last entity selected.
  EXPECT_TRUE(partner.Selected());
  EXPECT_EQ(flow.SelectedNode(), &partner);
  EXPECT_EQ(flow.SelNodes().size(), 1u);
}

TEST_F(ShapeOperations, DrawShowsNoTextWithShowTextZeroAndReadsTruthValuesByRow) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  xml::Node note = canvas_test::EntityOf(net, 5);
  // "Sizeable" counts every non-zero number, the font flags and "Transparent" only 1.
  note.selectSingleNode("Properties/Sizeable").setText("-1");
  note.selectSingleNode("Properties/FontBold").setText("-1");
  note.selectSingleNode("Properties/Transparent").setText("2");
  G::gEntityDraw("Note", flow, note);
  diagram::FlowNode& node = flow.nodes().Item("K|5");
  EXPECT_EQ(node.Text(), "");
  EXPECT_TRUE(node.Sizeable());
  EXPECT_FALSE(node.Font().Bold());
  EXPECT_FALSE(node.Transparent());
  // The colour is held as a signed 32-bit number. 0x80000005 has its top bit set and so reads as
  // -2147483643, which is why the expected value needs the cast.
  EXPECT_EQ(node.FillColor(), static_cast<int32_t>(0x80000005u)) << "system colours read back negative";
}

// The node is added before its text is looked up, and a failed lookup doesn't take it out again. A
// caller that catches this error still has one node in the diagram.
TEST_F(ShapeOperations, DrawOfAnEntityShowingTextWithoutDefaultFailsAfterAddingTheNode) {
  xml::Node entity = create("Activity", 100, 100, true, "x", xml::Node());
  EXPECT_COM_ERROR(G::gEntityDraw("Activity", flow, entity), com::kObjectNotSet, " General.gEntityDraw() ");
  EXPECT_EQ(flow.nodes().Count(), 1);
}

// Font, line width and similar settings come from a fresh template entity, while place, key, text,
// tooltip and selection stay with the node. The template entity is made without languages, which
// works because its description isn't needed here.
TEST_F(ShapeOperations, ChangeToDefaultPutsBackTheLookOnly) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  G::gEntityDraw("State", flow, canvas_test::EntityOf(net, 3));
  diagram::FlowNode& node = flow.nodes().Item("K|3");
  node.setLeft(77);
  node.setToolTip("mine");
  G::gChangeEntityToDefault(node, create("State", 0, 0, true, "", xml::Node()));
  EXPECT_EQ(node.Left(), 77);
  EXPECT_EQ(node.Key(), "K|3");
  EXPECT_EQ(node.Text(), "Approved");
  EXPECT_EQ(node.ToolTip(), "mine");
  EXPECT_EQ(node.Font().Name(), "Arial");
  EXPECT_FALSE(node.Font().Underline());
  EXPECT_TRUE(node.Sizeable());
  EXPECT_EQ(node.DrawWidth(), 1);
  EXPECT_TRUE(node.Selected());
  EXPECT_EQ(TextAt(canvas_test::EntityOf(net, 3), "Properties/Font"), "Tahoma") << "the XML is not touched";
}

// Coordinates round half to even, so 12.5 becomes 12 and 13.5 becomes 14. The font size is cut
// instead: 9.75 becomes 9, where rounding would give 10. Colours are written as upper-case hex
// without prefix or padding, so 255 becomes FF, and truth values become 1 or 0.
TEST_F(ShapeOperations, SaveWritesTheNodeBack) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  xml::Node entity = canvas_test::EntityOf(net, 3);
  G::gEntityDraw("State", flow, entity);
  diagram::FlowNode& node = flow.nodes().Item("K|3");
  node.setBounds({12.5, 13.5, 61, 62});
  node.Font().setSize(9.75);
  node.Font().setBold(true);
  node.setFillColor(255);
  node.setTransparent(true);
  node.setToolTip("Tip");
  node.setText("never read back");
  node.setShapeOrientation(3);
  G::gEntitySaveChanges(entity, flow, canvas_test::EntitiesPatternPath());
  xml::Node p = entity.selectSingleNode("Properties");
  EXPECT_EQ(TextAt(p, "CoordX"), "12");
  EXPECT_EQ(TextAt(p, "CoordY"), "14");
  EXPECT_EQ(TextAt(p, "Width"), "61");
  EXPECT_EQ(TextAt(p, "FontSize"), "9");
  EXPECT_EQ(TextAt(p, "FontBold"), "1");
  EXPECT_EQ(TextAt(p, "FontUnderline"), "1");
  EXPECT_EQ(TextAt(p, "FillColor"), "FF");
  EXPECT_EQ(TextAt(p, "DrawColor"), "80000008");
  EXPECT_EQ(TextAt(p, "Transparent"), "1");
  EXPECT_EQ(TextAt(p, "Sizeable"), "0");
  EXPECT_EQ(TextAt(p, "Orientation"), "3");
  EXPECT_EQ(TextAt(p, "Index"), "1");
  EXPECT_EQ(p.selectSingleNode("ToolTip").xml(), "<ToolTip><![CDATA[Tip]]></ToolTip>");
  // The description keeps the text it was drawn with. Text set on the node alone is lost on the
  // next redraw, so edits have to go through gEntityChangeDescription.
  EXPECT_EQ(TextAt(p, "Description/Languages/Language[Default='1']/Description"), "Approved");
}

// Saving must replace the content of an element, not append to it, or a second save would leave
// "first" and "second" side by side. The tooltip is stored as a CDATA section, while a font that
// held plain text stays plain text.
TEST_F(ShapeOperations, SaveGivesAnEmptyToolTipOrFontOneSectionAndReplacesAnExistingChild) {
  xml::Node entity = create("Activity", 100, 100);
  G::gEntityDraw("Activity", flow, entity);
  flow.nodes().Item("K|13").setToolTip("first");
  G::gEntitySaveChanges(entity, flow, "");
  EXPECT_EQ(entity.selectSingleNode("Properties/ToolTip").xml(), "<ToolTip><![CDATA[first]]></ToolTip>");
  flow.nodes().Item("K|13").setToolTip("second");
  entity.selectSingleNode("Properties/Font").setText("plain");
  flow.nodes().Item("K|13").setFont("Verdana");
  G::gEntitySaveChanges(entity, flow, "");
  EXPECT_EQ(entity.selectSingleNode("Properties/ToolTip").xml(), "<ToolTip><![CDATA[second]]></ToolTip>");
  EXPECT_EQ(entity.selectSingleNode("Properties/Font").xml(), "<Font>Verdana</Font>");
}

TEST_F(ShapeOperations, SaveFailsWithoutTheNodeOrItsOutLink) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  xml::Node review = canvas_test::EntityOf(net, 2);
  // Nothing has been drawn yet, so the lookup of "K|2" fails.
  EXPECT_COM_ERROR(G::gEntitySaveChanges(review, flow, ""), 5, " General.gEntitySaveChanges() ");
  G::gEntityDraw("Activity", flow, review);
  flow.nodes().Item("K|2").setLeft(300);
  // Now the node exists, but gEntityDraw adds no links and this entity has an outgoing one. The
  // error is the same as before, yet it comes after the properties were written, so a failed save
  // can leave the entity partly updated.
  EXPECT_COM_ERROR(G::gEntitySaveChanges(review, flow, ""), 5, " General.gEntitySaveChanges() ");
  EXPECT_EQ(TextAt(review, "Properties/CoordX"), "300") << "what was written before the failure stays";
}

// The incoming block decides which language is the default. Spanish isn't in it, so it keeps its
// text but loses the flag. English is updated in place and takes the flag over, and the unknown
// French is appended at the end.
TEST_F(ShapeOperations, DescriptionMergeAcrossLanguages) {
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  xml::Node entity = canvas_test::EntityOf(net, 2);  // Spanish (default) "Review", English ""
  G::gEntityDraw("Activity", flow, entity);
  diagram::FlowNode& node = flow.nodes().Item("K|2");
  G::gEntityChangeDescription(
      entity, canvas_test::TextBlock({{"English", "1", "  Checked  "}, {"French", "0", "Vérifié"}}), &node);
  std::vector<xml::Node> entries = entity.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(TextAt(entries[0], "Default"), "0");
  EXPECT_EQ(TextAt(entries[0], "Description"), "Review");
  EXPECT_EQ(TextAt(entries[1], "Default"), "1");
  EXPECT_EQ(TextAt(entries[1], "Description"), "  Checked  ") << "stored texts keep their blanks";
  EXPECT_EQ(TextAt(entries[2], "LanguageId"), "French");
  EXPECT_EQ(TextAt(entries[2], "Default"), "0");
  // Only the text shown on the node is trimmed.
  EXPECT_EQ(node.Text(), "Checked");
  // A single child proves that the old section was replaced.
  EXPECT_EQ(entries[1].selectSingleNode("Description").childNodes().size(), 1u);

  // With ShowText at 0 the node shows nothing, but the XML still receives the new text.
  G::gEntitySetShowTextValue(entity, 0);
  G::gEntityChangeDescription(entity, canvas_test::TextBlock({{"English", "1", "Again"}}), &node);
  EXPECT_EQ(node.Text(), "");
  EXPECT_EQ(TextAt(entity, "Properties/Description/Languages/Language[LanguageId='English']/Description"),
            "Again");
  // The node is optional: a null pointer updates the XML alone, which serves entities that aren't
  // drawn.
  G::gEntityChangeDescription(entity, canvas_test::TextBlock({{"English", "1", "No node"}}), nullptr);
  EXPECT_EQ(TextAt(entity, "Properties/Description/Languages/Language[LanguageId='English']/Description"),
            "No node");
}

// The apostrophe would end a quoted XPath literal early, so ids can't simply be pasted into a
// predicate. One entry at the end shows that the existing language was matched and no second one
// was added.
TEST_F(ShapeOperations, DescriptionMergeMatchesLanguageIdsLiterally) {
  xml::Node entity = create(
      "Activity", 0, 0, true, "",
      canvas_test::Parse("<L><Language><LanguageId>it's</LanguageId><Default>1</Default></Language></L>"));
  G::gEntityChangeDescription(entity, canvas_test::TextBlock({{"it's", "1", "quoted"}}), nullptr);
  std::vector<xml::Node> entries = entity.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(TextAt(entries[0], "Description"), "quoted");
}

// The default entry is looked up before anything is written, so a refused block leaves the entity
// exactly as it was, unlike a failed save.
TEST_F(ShapeOperations, DescriptionBlockWithoutDefaultIsRefusedBeforeAnyChange) {
  xml::Node entity = create("Activity", 0, 0);
  std::string before = entity.xml();
  EXPECT_COM_ERROR(
      G::gEntityChangeDescription(entity, canvas_test::TextBlock({{"English", "0", "x"}}), nullptr),
      com::kObjectNotSet, " General.gEntityChangeDescription() ");
  EXPECT_EQ(entity.xml(), before);
}

TEST_F(ShapeOperations, FieldsAndBusinessData) {
  xml::Node entity = create("Activity", 0, 0);
  // -1 means "leave this one as it is", and the arguments run sub-process, activity, state. After
  // this call only the activity is 5, and the next call sets the other two to 7 and 8 without
  // touching it.
  G::gSetEntityBusinessProcessData(entity, -1, 5, -1);
  EXPECT_EQ(G::gEntityGetActId(entity), 5);
  EXPECT_EQ(G::gEntityGetSubProId(entity), 0);
  G::gSetEntityBusinessProcessData(entity, 7, -1, 8);
  EXPECT_EQ(G::gEntityGetSubProId(entity), 7);
  EXPECT_EQ(G::gEntityGetStateId(entity), 8);
  EXPECT_EQ(G::gEntityGetActId(entity), 5);
  // 0 is an ordinary value and is written, so it is the way to clear an id.
  G::gSetEntityBusinessProcessData(entity, 0, 0, 0);
  EXPECT_EQ(G::gEntityGetSubProId(entity) + G::gEntityGetActId(entity) + G::gEntityGetStateId(entity), 0);
  G::gEntitySetSubNetId(entity, 4);
  G::gEntitySetEntityParentId(entity, 9);
  G::gEntitySetIndex(entity, 6);
  EXPECT_EQ(G::gEntityGetSubNetId(entity), 4);
  EXPECT_EQ(G::gEntityGetEntityParentId(entity), 9);
  EXPECT_EQ(TextAt(entity, "Properties/Index"), "6");
  EXPECT_EQ(G::gEntityGetToolTipText(entity), "");
  // The blocks are the live elements.
  EXPECT_EQ(G::gEntityGetDocumentation(entity), entity.selectSingleNode("Documentation"));
  EXPECT_EQ(G::gEntityGetExtendedDocumentation(entity), entity.selectSingleNode("ExtendedDocumentation"));
  EXPECT_EQ(G::gEntityGetDescription(entity), entity.selectSingleNode("Properties/Description"));
  // An element that is present but empty fails on conversion to a number, while a missing one
  // fails as an object that isn't set. Asking for a missing description block raises no error and
  // gives a null node, which callers have to check.
  xml::Node bare = canvas_test::Parse("<Entity><ActId/></Entity>");
  EXPECT_FALSE(G::gEntityGetDescription(bare));
  EXPECT_COM_ERROR(G::gEntityGetActId(bare), com::kTypeMismatch, " General.gEntityGetActId() ");
  EXPECT_COM_ERROR(G::gEntityGetSubNetId(bare), com::kObjectNotSet, " General.gEntityGetSubNetId() ");
}

}  // namespace
