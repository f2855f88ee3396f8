/*
 * Draws nets directly through cNet, without an engine, and inspects the resulting nodes, links,
 * texts, bend points and pictures. The fixture parses its own copy of the definition, so a test
 * can edit the XML first and then call draw to see the effect. The text rules are a table of
 * cases, each with an optional edit that runs before drawing. Other tests cover drawing order,
 * failures halfway through, and the questions that cNet answers about a net without drawing it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "General.h"
#include "cNet.h"
#include "trace_home.h"

using replay_test::LoadDefinition;
using replay_test::NetOf;

namespace {

// The members are public because the prepare functions of the text cases are free functions that
// edit the definition through a reference to the fixture.
class TraceNetDrawing : public ::testing::Test {
 public:
  // Each call uses a new cNet, so nothing is carried over between draws. An empty language means
  // that the viewer has not chosen one.
  void draw(int netId, const std::string& language = "") {
    replay::cNet().Draw(flow, NetOf(definition, netId), pictures, language);
  }
  // Finds an entity of net 1 by its id. The node belongs to the definition, so changing it changes
  // what the next draw shows.
  xml::Node entity(int id) {
    return xml::FindKeyed(NetOf(definition, 1).selectSingleNode("Entities"), "Entity", "EntityId",
                          std::to_string(id));
  }

  replay_test::TraceHome home;
  xml::Document definition = LoadDefinition();
  diagram::FlowDiagram flow;
  diagram::FlowDiagram pictures;
};

TEST_F(TraceNetDrawing, DrawsShapesByIndexThenLinksAndLeavesNothingSelected) {
  std::vector<std::string> added;
  // Subscribed before drawing, since the order in which nodes and links arrive is what the test
  // compares.
  flow.NodeAddedEvent.Subscribe([&](diagram::FlowNode& node) { added.push_back("node"); });
  flow.LinkAddedEvent.Subscribe([&](diagram::FlowLink&) { added.push_back("link"); });

  draw(1);

  std::vector<std::string> keys;
  for (const diagram::FlowNode& node : flow.nodes()) keys.push_back(node.Key());
  // The order follows the stored Index and not the id: the frame K|6 comes first and so lies
  // beneath the others.
  EXPECT_EQ(keys, (std::vector<std::string>{"K|6", "K|1", "K|2", "K|3", "K|4", "K|5", "K|7"}));
  // Seven nodes and five links. The nodes come first, so both ends of a link are there when it is
  // added.
  ASSERT_EQ(added.size(), 12u);
  EXPECT_EQ(std::count(added.begin(), added.begin() + 7, "node"), 7) << "every node before the first link";
  EXPECT_TRUE(flow.SelNodes().empty());
  EXPECT_TRUE(flow.SelLinks().empty());
  EXPECT_EQ(flow.nodes().Item("K|5").Tag(), "FinalActivity");
  EXPECT_EQ(flow.nodes().Item("K|3").Tag(), "Refined_Activity");
  EXPECT_EQ(flow.nodes().Item("K|3").FillColor(), replay::General::GetLongColor("CCCCFF"));
  EXPECT_EQ(flow.findLink("K|22")->Tag(), "Common_Link");
}

TEST_F(TraceNetDrawing, ReadsColourTextsAsHexadecimal) {
  EXPECT_EQ(replay::General::GetLongColor("FF"), 255);
  // 1000 is read as 16 to the power of 3, which is 4096. The text carries no prefix.
  EXPECT_EQ(replay::General::GetLongColor("1000"), 4096);
}

TEST_F(TraceNetDrawing, RefusesAnEntityKindWithoutShapeAndKeepsWhatWasDrawn) {
  // No shape exists for the kind Group. Drawing stops at entity 3 and does not take back what is
  // already there.
  entity(3).selectSingleNode("Type").setText("Group");
  com::ComError error = testkit::Catch([&] { draw(1); });
  EXPECT_EQ(error.number(), com::kObjectNotSet);
  EXPECT_NE(error.source().find(" cNet.Draw() "), std::string::npos);
  EXPECT_EQ(flow.nodes().Count(), 3) << "the frame, Received and Check came before Handle";
}

TEST_F(TraceNetDrawing, NetWithoutEntitiesDrawsNothing) {
  // The Entities element stays in the net and just loses its children.
  xml::Node entities = NetOf(definition, 2).selectSingleNode("Entities");
  for (const xml::Node& child : entities.childNodes()) entities.removeChild(child);
  draw(2);
  EXPECT_EQ(flow.nodes().Count(), 0);
}

struct TextCase {
  const char* name;
  std::string language;
  std::string key;
  bool link;
  std::function<void(TraceNetDrawing&)> prepare;
  std::string text;
};

void PrintTo(const TextCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class TraceTextRules : public TraceNetDrawing, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TraceTextRules, ShowsTheTextOfTheViewersLanguage) {
  const TextCase& c = GetParam();
  // Has to run before draw, which reads the definition. A case without an edit passes nullptr.
  if (c.prepare) c.prepare(*this);
  draw(1, c.language);
  const diagram::FlowItem* item =
      c.link ? static_cast<const diagram::FlowItem*>(flow.findLink(c.key)) : flow.nodes().find(c.key);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Text(), c.text);
}

// Clears the first Default flag in document order under entity 2, which leaves the entity without
// a default language.
void NoDefaultOnCheck(TraceNetDrawing& t) {
  t.definition.selectSingleNode("//Entity[EntityId=2]/Properties/Description/Languages/Language/Default")
      .setText("0");
}

void HideTextOfCheck(TraceNetDrawing& t) {
  t.definition.selectSingleNode("//Entity[EntityId=2]/Properties/ShowText").setText("0");
}

// A shape shows the viewer's language or else the default one; "English" on K|4 gives the default
// "Archivar". With no language chosen and no default, the first text is used, but a chosen
// language that is missing then gives an empty text. Links differ: K|24 has a default text, yet
// stays empty for "English" and shows it only when no language is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceTextRules,
    ::testing::Values(
        TextCase{"ShapeInTheLanguage", "English", "K|2", false, nullptr, "Check"},
        TextCase{"ShapeFallsBackToDefault", "English", "K|4", false, nullptr, "Archivar"},
        TextCase{"ShapeWithoutLanguageShowsDefault", "", "K|1", false, nullptr, "Recibido"},
        TextCase{"ShapeWithoutDefaultShowsFirst", "", "K|2", false, NoDefaultOnCheck, "Revisar"},
        TextCase{"ShapeWithLanguageMissingAndNoDefault", "Italian", "K|2", false, NoDefaultOnCheck, ""},
        TextCase{"ShapeNotShowingText", "", "K|2", false, HideTextOfCheck, ""},
        TextCase{"LinkInTheLanguage", "English", "K|22", true, nullptr, "handled"},
        TextCase{"LinkDoesNotFallBack", "English", "K|24", true, nullptr, ""},
        TextCase{"LinkWithoutLanguageShowsDefault", "", "K|24", true, nullptr, "archivar directo"},
        TextCase{"LinkIntoRefinedKeepsControlText", "English", "K|21", true, nullptr, ""},
        TextCase{"LinkWithoutStateIsEmpty", "", "K|20", true, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceNetDrawing, PlacesBendPoints) {
  draw(1);
  const diagram::LinkPoints& one = flow.findLink("K|20")->ExtraPoints();
  // A link's path needs two ends, so a single stored point is used for both. Three stored points
  // are kept as they are and in their order.
  ASSERT_EQ(one.Count(), 2);
  EXPECT_EQ(one.Item(0), (diagram::Point{120, 125}));
  EXPECT_EQ(one.Item(1), (diagram::Point{120, 125})) << "one stored point is both ends";
  const diagram::LinkPoints& three = flow.findLink("K|23")->ExtraPoints();
  ASSERT_EQ(three.Count(), 3);
  EXPECT_EQ(three.Item(0), (diagram::Point{530, 125}));
  EXPECT_EQ(three.Item(1), (diagram::Point{600, 60}));
  EXPECT_EQ(three.Item(2), (diagram::Point{690, 125}));
}

TEST_F(TraceNetDrawing, GivesShapesThePicturesOfTheStoreAndEmptiesIt) {
  diagram::FlowDiagram store;
  // Pictures are matched by key: the store's node K|2 lends its picture to the net's K|2, and its
  // size and place play no part. The store is saved as bytes into the net's Graphic element.
  diagram::FlowNode& stored = store.nodes().Add(0, 0, 10, 10);
  stored.setKey("K|2");
  stored.setPicture(diagram::Picture::FromBytes({'<', 's', 'v', 'g', '/', '>'}));
  NetOf(definition, 1).selectSingleNode("Properties/Graphic").setNodeTypedValue(store.saveBytes());

  draw(1);

  EXPECT_FALSE(flow.nodes().Item("K|2").Picture().isEmpty());
  EXPECT_TRUE(flow.nodes().Item("K|3").Picture().isEmpty());
  // The shared picture diagram serves as a work area during the draw and must be empty afterwards.
  EXPECT_EQ(pictures.nodes().Count(), 0);
}

TEST_F(TraceNetDrawing, ADamagedPictureStoreOnlyCostsThePictures) {
  // These bytes are not a saved diagram. Reading them fails, but the draw goes on and leaves the
  // shapes without pictures.
  NetOf(definition, 1).selectSingleNode("Properties/Graphic").setNodeTypedValue({'n', 'o', 't', ' ', 'a'});
  draw(1);
  EXPECT_EQ(flow.nodes().Count(), 7);
  for (const diagram::FlowNode& node : flow.nodes()) EXPECT_TRUE(node.Picture().isEmpty()) << node.Key();
}

TEST_F(TraceNetDrawing, AnswersTheEnginesQuestions) {
  xml::Node net = NetOf(definition, 1);
  replay::cNet trace;
  EXPECT_EQ(trace.GetId(net), 1);
  // The top net has no parent and answers 0.
  EXPECT_EQ(trace.GetParentNetId(net), 0);
  EXPECT_EQ(trace.GetParentNetId(NetOf(definition, 2)), 1);
  EXPECT_EQ(trace.GetNetZoomValue(net), 90);
  EXPECT_EQ(trace.GetNetBackColor(net), replay::General::GetLongColor("FFFFF0"));
  EXPECT_EQ(trace.EntityGetSubNetId(net, "K|3", "Refined_Activity"), 2);
  EXPECT_EQ(trace.EntityGetSubNetId(net, "K|3", "Activity"), 2) << "any kind with a class answers";
}

}  // namespace
