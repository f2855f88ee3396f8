/*
 * Exercises the General functions that create, draw, save, query and remove the out links of a
 * net's entities, together with the two link classes they hand work to. A link lives as a Link
 * element below its source entity's OutLinks and, once drawn, as a control link whose key is K|
 * and the link id. The kind name picks the class through a factory, and errors collect the names
 * of the functions they pass, innermost first. The fixture draws all five shapes up front, because
 * a link can only be drawn between nodes already on the control.
 */
#include <gtest/gtest.h>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cGraphicLinkCommon.h"
#include "net/cGraphicLinkGatewayOut.h"

namespace G = VireoCanvas::General;
using canvas_test::TextAt;

namespace {

// The fixture net's shapes on a control, without their links.
class LinkOperations : public testing::Test {
 protected:
  void SetUp() override {
    for (int id = 1; id <= 5; ++id) G::gEntityDraw(TextAt(entity(id), "Type"), flow, entity(id));
  }
  xml::Node entity(int id) const { return canvas_test::EntityOf(net, id); }
  // Gives an empty node when the entity has no such link, which lets the removal test ask for a
  // link that is gone.
  xml::Node outLink(int entityId, int linkId) const {
    return entity(entityId).selectSingleNode("OutLinks/Link[LinkId=" + std::to_string(linkId) + "]");
  }
  std::string path() const { return canvas_test::EntitiesPatternPath(); }

  canvas_test::CanvasHome home;
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  diagram::FlowDiagram flow;
};

TEST_F(LinkOperations, FactoryKnowsTwoKindsExactly) {
  EXPECT_TRUE(dynamic_cast<cGraphicLinkCommon*>(G::gEntityMakeNewGraphicLink("Common_Link").get()));
  EXPECT_TRUE(
      dynamic_cast<cGraphicLinkGatewayOut*>(G::gEntityMakeNewGraphicLink("Gateway_Output_Link").get()));
  // Kind names are matched exactly: another letter case or a trailing blank already gives no
  // object, and the callers tested below turn that into an object-not-set error.
  for (const char* other : {"common_link", "Common_Link ", "", "Link"})
    EXPECT_FALSE(G::gEntityMakeNewGraphicLink(other));
}

TEST_F(LinkOperations, CreateFromTheKindsTemplateWithOneDefaultLanguage) {
  for (const std::string kind : {"Common_Link", "Gateway_Output_Link"}) {
    xml::Node link = G::gEntityMakeNewGraphicLink(kind)->Create(path(), 31, 4);
    EXPECT_EQ(TextAt(link, "Type"), kind);
    EXPECT_EQ(TextAt(link, "LinkId"), "31");
    EXPECT_EQ(TextAt(link, "EntityDstId"), "4");
    std::vector<xml::Node> entries = link.selectNodes("Properties/Description/Languages/Language");
    ASSERT_EQ(entries.size(), 1u);
    // Compared as XML because the plain text would not show that the value sits in a CDATA
    // section.
    EXPECT_EQ(entries[0].selectSingleNode("LanguageId").xml(),
              "<LanguageId><![CDATA[Spanish]]></LanguageId>");
    EXPECT_EQ(TextAt(entries[0], "Default"), "1");
    EXPECT_EQ(entries[0].selectSingleNode("Description").xml(), "<Description><![CDATA[]]></Description>");
  }
  canvas_test::ExpectTemplateError([&] { G::gLinkCreate("Common_Link", "/nowhere", 1, 1); },
                                   " General.gLinkCreate() ");
}

TEST_F(LinkOperations, NewLinkWithoutADefaultLanguageSettingGetsTheStandInText) {
  std::string settings = testkit::ReadAll(home.dir().file("BPSettings.xml"));
  size_t at = settings.find("<DefaultLanguage>Spanish</DefaultLanguage>");
  ASSERT_NE(at, std::string::npos);
  // 42 is the length of the element replaced: 17 for the opening tag, 7 for Spanish and 18 for the
  // closing tag. The file has to be changed before gLinkCreate, which takes the new link's
  // language from it; a value of blanks counts as no setting.
  testkit::WriteAll(home.dir().file("BPSettings.xml"),
                    settings.replace(at, 42, "<DefaultLanguage>   </DefaultLanguage>"));
  xml::Node link = G::gLinkCreate("Common_Link", path(), 1, 2);
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language/LanguageId"), "No language defined");
}

TEST_F(LinkOperations, KindFollowsTheDestinationAndTheElementIsAppendedAfterDrawing) {
  G::gEntityAddOutputLink(entity(2), entity(4), 20, flow, path(), false);
  G::gEntityAddOutputLink(entity(4), entity(2), 21, flow, path(), true);
  EXPECT_EQ(TextAt(outLink(2, 20), "Type"), "Gateway_Output_Link");
  EXPECT_EQ(TextAt(outLink(4, 21), "Type"), "Common_Link");
  EXPECT_EQ(entity(2).selectSingleNode("OutLinks").lastChild(), outLink(2, 20));
  diagram::FlowLink* gateway = flow.findLink("K|20");
  ASSERT_TRUE(gateway);
  EXPECT_EQ(gateway->Tag(), "Gateway_Output_Link");
  EXPECT_EQ(&gateway->Org(), &flow.nodes().Item("K|2"));
  EXPECT_EQ(&gateway->Dst(), &flow.nodes().Item("K|4"));
  EXPECT_EQ(gateway->DrawStyle(), 1) << "the look comes from the kind's template";
  EXPECT_FALSE(gateway->Selected());
  EXPECT_TRUE(flow.findLink("K|21")->Selected()) << "the last link drawn is the selected one";
  EXPECT_EQ(flow.SelLinks().size(), 1u);
}

TEST_F(LinkOperations, ByPasteAppendsWithoutDrawing) {
  // A pasted link already stands on the control, so only its element is made; the kind still
  // follows the destination.
  G::gEntityAddOutputLinkByPaste(entity(5), entity(4), 22, flow, path(), false);
  EXPECT_EQ(flow.linkCount(), 0);
  EXPECT_EQ(TextAt(outLink(5, 22), "Type"), "Gateway_Output_Link");
  EXPECT_EQ(entity(5).selectSingleNode("OutLinks").childNodes().size(), 1u);
}

TEST_F(LinkOperations, FailedDrawingLeavesTheOutLinksAsTheyWere) {
  // Taking the key K|4 off the destination makes the node lookup fail. Because the Link element is
  // appended only after the drawing has succeeded, there is nothing to undo in OutLinks.
  flow.nodes().Item("K|4").setKey("K|40");
  std::string before = entity(2).selectSingleNode("OutLinks").xml();
  EXPECT_COM_ERROR(
      G::gEntityAddOutputLink(entity(2), entity(4), 20, flow, path(), false), 5,
      " General.gLinkDraw()  cGraphicLinkGatewayOut.cLinkGraphic_Draw()  General.gEntityAddOutputLink() ");
  EXPECT_EQ(flow.linkCount(), 0) << "a missing node fails before any control link is made";
  EXPECT_EQ(entity(2).selectSingleNode("OutLinks").xml(), before);
}

// The description becomes the label only when ShowText, SttId and ConditionId are all nonzero and
// the destination is not a Refined_Activity. One failing condition is enough, so (1, 0, 5) does
// not show it. Drawing keeps the blanks around the text.
TEST_F(LinkOperations, LabelRule) {
  struct Case {
    int showText, sttId, conditionId;
    const char* destination;
    const char* label;
  };
  for (const Case& c :
       {Case{0, 3, 5, "Activity", ""}, Case{1, 3, 0, "Activity", ""}, Case{1, 0, 5, "Activity", ""},
        Case{1, 3, 5, "Activity", " Yes "}, Case{2, 3, 5, "State", " Yes "},
        Case{1, 3, 5, "Refined_Activity", ""}, Case{0, 3, 5, "Refined_Activity", ""}}) {
    // Each case gets a control of its own, because every one of them draws a link under the key
    // K|3.
    diagram::FlowDiagram control;
    control.nodes().Add(0, 0, 10, 10).setKey("K|1");
    diagram::FlowNode& dst = control.nodes().Add(50, 0, 10, 10);
    dst.setKey("K|2");
    dst.setTag(c.destination);
    xml::Node link = G::gLinkCreate("Common_Link", path(), 3, 2);
    G::gLinkSetShowTextValue(link, c.showText);
    G::gLinkSetBusinessProcessData(link, c.sttId, c.conditionId);
    link.selectSingleNode("Properties/Description/Languages/Language/Description")
        .firstChild()
        .setText(" Yes ");
    G::gLinkDraw("Common_Link", 1, link, control, false);
    EXPECT_EQ(control.findLink("K|3")->Text(), c.label)
        << c.showText << " " << c.sttId << " " << c.conditionId << " " << c.destination;
  }
}

TEST_F(LinkOperations, DrawingTheFixtureLinks) {
  for (int id = 1; id <= 5; ++id) G::gEntityDrawLinks(flow, entity(id), false);
  ASSERT_EQ(flow.linkCount(), 3);
  diagram::FlowLink& approved = *flow.findLink("K|7");
  EXPECT_EQ(approved.Text(), "Approved");
  EXPECT_EQ(approved.ToolTip(), "when approved");
  EXPECT_EQ(approved.LinkStyle(), 1);
  EXPECT_TRUE(approved.Font().Bold());
  EXPECT_EQ(approved.Font().Size(), 9);
  EXPECT_EQ(approved.ExtraPoints().Count(), 4);
  EXPECT_EQ(flow.findLink("K|8")->DrawColor(), 0x800000);
  // Links 7 and 8 both leave entity 2 and are drawn in that order, so 8 ends up selected.
  EXPECT_TRUE(flow.findLink("K|8")->Selected());
}

TEST_F(LinkOperations, DrawLinksOfAnEntityWithoutThemChangesNothing) {
  diagram::FlowNode* selected = flow.SelectedNode();
  G::gEntityDrawLinks(flow, entity(3), false);
  EXPECT_EQ(flow.linkCount(), 0);
  EXPECT_EQ(flow.SelectedNode(), selected);
  EXPECT_EQ(flow.SelLinks().size(), 0u);
}

TEST_F(LinkOperations, DrawLinksStopsAtAnUnknownKindKeepingTheLinksBefore) {
  // The factory has no class for this kind. Link 7 comes before link 8 and stays drawn: the
  // function does not roll back what it has already put on the control.
  outLink(2, 8).selectSingleNode("Type").setText("Other_Link");
  EXPECT_COM_ERROR(G::gEntityDrawLinks(flow, entity(2), false), com::kObjectNotSet,
                   " General.gEntityDrawLinks() ");
  EXPECT_EQ(flow.linkCount(), 1);
  EXPECT_TRUE(flow.findLink("K|7"));
}

TEST_F(LinkOperations, SaveWritesStyleAndPointsOnly) {
  G::gEntityDrawLinks(flow, entity(2), false);
  diagram::FlowLink& approved = *flow.findLink("K|7");
  // The label is changed only to show that it does not flow back: descriptions are stored per
  // language and are changed by gLinkChangeDescription, not by saving.
  approved.setText("changed on the control");
  approved.setLinkStyle(0);
  approved.setToolTip("new tip");
  // The size is cut, not rounded, so 11.9 is saved as 11.
  approved.Font().setSize(11.9);
  approved.Font().setItalic(true);
  // The colour is stored as the hexadecimal form of its 32-bit value, so -1 becomes FFFFFFFF.
  approved.setForeColor(-1);
  approved.setDrawWidth(3);
  xml::Node link = outLink(2, 7);
  std::string description = link.selectSingleNode("Properties/Description").xml();
  G::gLinkSaveChanges(link, approved, path());
  xml::Node p = link.selectSingleNode("Properties");
  EXPECT_EQ(TextAt(p, "LinkStyle"), "0");
  EXPECT_EQ(TextAt(p, "ToolTip"), "new tip");
  EXPECT_EQ(TextAt(p, "FontSize"), "11");
  EXPECT_EQ(TextAt(p, "FontItalic"), "1");
  EXPECT_EQ(TextAt(p, "FontBold"), "1");
  EXPECT_EQ(TextAt(p, "FontColor"), "FFFFFFFF");
  EXPECT_EQ(TextAt(p, "DrawWidth"), "3");
  EXPECT_EQ(TextAt(p, "ShowText"), "1");
  EXPECT_EQ(p.selectSingleNode("Description").xml(), description);
  EXPECT_EQ(TextAt(link, "SttId"), "3");
  EXPECT_EQ(TextAt(link, "EntityDstId"), "3");
  EXPECT_EQ(link.selectNodes("ExtraPoints/ExtraPoint").size(), 4u);
}

TEST_F(LinkOperations, ChangeDescriptionMergesAndRelabels) {
  G::gEntityDrawLinks(flow, entity(2), false);
  diagram::FlowLink& approved = *flow.findLink("K|7");
  // The stored text keeps its blanks while the label is trimmed to Accepted. The new default takes
  // the mark away from Spanish, whose entry stays in the list.
  G::gEntityLinkChangeDescription(entity(2), 7, "Gateway_Output_Link",
                                  canvas_test::TextBlock({{"English", "1", "  Accepted "}}), &approved);
  EXPECT_EQ(approved.Text(), "Accepted");
  xml::Node link = outLink(2, 7);
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language[LanguageId='Spanish']/Default"), "0");
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language[LanguageId='English']/Default"), "1");
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language[LanguageId='English']/Description"),
            "  Accepted ");
  // The entity-side call remembers which entity it changed; cNet.ObtenerLinks counts the links of
  // that one.
  EXPECT_EQ(G::oLinkEntityXml(), entity(2));

  // Into a refined activity the control's own label stays.
  flow.nodes().Item("K|3").setTag("Refined_Activity");
  approved.setText("mine");
  G::gLinkChangeDescription(link, canvas_test::TextBlock({{"Spanish", "1", "Otra"}}), &approved);
  EXPECT_EQ(approved.Text(), "mine");
  // ShowText 0 outranks the destination: the label is no longer left alone, even though the link
  // still leads to a refined activity.
  G::gLinkSetShowTextValue(link, 0);
  G::gLinkChangeDescription(link, canvas_test::TextBlock({{"Spanish", "1", "Otra"}}), &approved);
  EXPECT_EQ(approved.Text(), "");
  EXPECT_EQ(G::oLinkEntityXml(), entity(2)) << "only the entity-side change records the entity";
}

TEST_F(LinkOperations, ChangeDescriptionWithoutDefaultIsRefusedBeforeAnyChange) {
  xml::Node link = outLink(2, 7);
  std::string before = link.xml();
  // The check for a default entry comes before the merge, so a block without one leaves the link
  // untouched. The null control link means that there is no label to update.
  EXPECT_COM_ERROR(G::gLinkChangeDescription(link, canvas_test::TextBlock({{"Spanish", "0", "x"}}), nullptr),
                   com::kObjectNotSet, " General.gLinkChangeDescription() ");
  EXPECT_EQ(link.xml(), before);
}

TEST_F(LinkOperations, BothKindsAnswerTheSameFromOneLink) {
  xml::Node review = entity(2);
  // The kind only selects the class that answers; both read the same elements, so it need not
  // match the link's stored Type.
  for (const std::string kind : {"Common_Link", "Gateway_Output_Link"}) {
    EXPECT_EQ(G::gEntityGetLinkStateId(review, 7, kind), 3);
    EXPECT_EQ(G::gEntityGetLinkConditionId(review, 7, kind), 5);
    EXPECT_EQ(G::gEntityGetLinkShowTextValue(review, 7, kind), 1);
    EXPECT_EQ(G::gEntityGetLinkDescription(review, 7, kind),
              outLink(2, 7).selectSingleNode("Properties/Description"));
    EXPECT_EQ(G::gEntityGetLinkDocumentation(review, 7, kind),
              outLink(2, 7).selectSingleNode("Documentation"));
    EXPECT_EQ(G::gEntityGetLinkExtendedDocumentation(review, 7, kind),
              outLink(2, 7).selectSingleNode("ExtendedDocumentation"));
  }
  G::gEntitySetLinkBusinessProcessData(review, 8, "Common_Link", 4, 9);
  G::gEntitySetLinkShowTextValue(review, 8, "Gateway_Output_Link", 0);
  EXPECT_EQ(TextAt(outLink(2, 8), "SttId"), "4");
  EXPECT_EQ(TextAt(outLink(2, 8), "ConditionId"), "9");
  EXPECT_EQ(TextAt(outLink(2, 8), "Properties/ShowText"), "0");
  EXPECT_EQ(G::gEntityGetLinkType(review, 8), "Gateway_Output_Link");
}

TEST_F(LinkOperations, AnIdOfNoOutLinkFailsTheAccessorsAndIsIgnoredByRemoval) {
  xml::Node review = entity(2);
  EXPECT_COM_ERROR(G::gEntityGetLinkStateId(review, 99, "Common_Link"), com::kObjectNotSet,
                   " General.gEntityGetLinkStateId() ");
  EXPECT_COM_ERROR(G::gEntityGetLinkType(review, 99), com::kObjectNotSet, " General.gEntityGetLinkType() ");
  // An unknown kind fails with the same error number as an unknown link id, so the number alone
  // does not tell them apart.
  EXPECT_COM_ERROR(G::gEntityGetLinkStateId(review, 7, "Other"), com::kObjectNotSet,
                   " General.gEntityGetLinkStateId() ");
  std::string before = review.xml();
  G::gEntityRemoveOutputLink(review, 99);
  EXPECT_EQ(review.xml(), before);
  G::gEntityRemoveOutputLink(review, 7);
  EXPECT_FALSE(outLink(2, 7));
  EXPECT_TRUE(outLink(2, 8));
}

TEST_F(LinkOperations, LinkErrorsNameTheClassWithTheInterfacePrefix) {
  xml::Node bare = canvas_test::Parse("<Link/>");
  // A bare Link has no SttId to read. General fails first, and the class then adds its own name
  // with the cLinkGraphic_ prefix; each name has a blank on both sides, hence the double blanks
  // between them.
  EXPECT_COM_ERROR(cGraphicLinkCommon().GetStateId(bare), com::kObjectNotSet,
                   " General.gLinkGetStateId()  cGraphicLinkCommon.cLinkGraphic_GetStateId() ");
  canvas_test::ExpectTemplateError([] { cGraphicLinkGatewayOut().Create("/nowhere", 1, 1); },
                                   " General.gLinkCreate()  cGraphicLinkGatewayOut.cLinkGraphic_Create() ");
}

}  // namespace
