/*
 * Runs the same five checks over a table of shape kinds, so that differences between kinds stay
 * data and the test bodies stay shared. For each row the fixture asks the factory for a shape, and
 * the tests drive it through its interface on XML entities built from the pattern templates. The
 * row's flags then pick the expected answer. Two plain tests at the end cover the factory's own
 * table and the forwarding of link texts, and the latter depends on the order of the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cPatternEngine.h"
#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/shape_factory.h"
#include "shapes/cEntityGraphicActivity.h"
#include "shapes/cEntityGraphicExternalProcess.h"
#include "shapes/cEntityGraphicFinalActivity.h"
#include "shapes/cEntityGraphicInitialActivity.h"
#include "shapes/cEntityGraphicRefinedActivity.h"
#include "shapes/cEntityGraphicState.h"
#include "shapes/cEntityGraphicSubprocess.h"
#include "shapes/entity_graphic_forwarding.h"

using canvas_test::TextAt;
using VireoCanvas::MakeShape;

namespace {

// Every kind with its class and the departures it shows.
struct KindRow {
  // The type string that the factory compares and the created entity carries in its Type element.
  std::string kind;
  std::string className;
  // True when Create treats the given point as the middle of the shape. When false, the template's
  // own coordinates stay.
  bool centred;
  // True when an exactly empty text yields an empty description. When false, the template's
  // StartUpText takes its place.
  bool blankStartText;
  // When false, the three id getters answer 0 and the setter leaves the elements alone.
  bool processIds;
  // The value ChangeDescription returns. The texts change whether it is true or false.
  bool refinesNet;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of KindRow.
// Failures then show the kind and not the raw bytes of the row.
void PrintTo(const KindRow& pCase, std::ostream* pOut) { *pOut << pCase.kind; }

const std::vector<KindRow> kKinds = {
    {"Activity", "cEntityGraphicActivity", true, false, true, false},
    {"Refined_Activity", "cEntityGraphicRefinedActivity", true, false, false, true},
    {"State", "cEntityGraphicState", true, true, true, false},
    {"Note", "cEntityGraphicNote", true, false, false, false},
    {"Organizational_Frame", "cEntityGraphicOrgFrame", true, false, false, false},
    {"Initial_Activity", "cEntityGraphicInitialActivity", true, false, true, false},
    {"Subprocess", "cEntityGraphicSubprocess", true, true, true, false},
    {"External_Process", "cEntityGraphicExternalProcess", true, false, true, false},
    {"InputEntity", "cEntityGraphicInput", true, true, true, false},
    {"OutputEntity", "cEntityGraphicOutput", true, true, true, false},
    {"FreeEntity", "cEntityGraphicFree", true, false, false, false},
    {"TitleEntity", "cEntityGraphicTitle", false, false, false, false},
    {"FinalActivity", "cEntityGraphicFinalActivity", true, false, true, false},
};

// A new fixture is built per test and row. Members are initialised in declaration order, so the
// shape is made before home exists and is destroyed after it.
class ShapeKinds : public testing::TestWithParam<KindRow> {
 protected:
  // The factory gives null for a kind it doesn't make, and most tests call through this pointer
  // directly, so each row must name a kind that it does make.
  std::unique_ptr<cEntityGraphic> shape = MakeShape(GetParam().kind);
  xml::Node create(const std::string& text, int px = 1000, int py = 1000) {
    return shape->Create(canvas_test::EntitiesPatternPath(), 5, px, py, canvas_test::DocLanguages(), text);
  }
  static std::string defaultText(const xml::Node& entity) {
    return TextAt(entity, "Properties/Description/Languages/Language[Default='1']/Description");
  }
  canvas_test::CanvasHome home;
};

TEST_P(ShapeKinds, FactoryMakesTheKindsClass) {
  ASSERT_TRUE(shape);
  auto* forwarding = dynamic_cast<VireoCanvas::EntityGraphicForwarding*>(shape.get());
  ASSERT_TRUE(forwarding);
  EXPECT_EQ(forwarding->shapeKind().kind, GetParam().kind);
  EXPECT_EQ(forwarding->shapeKind().className, GetParam().className);
  // Both temporaries live until the comparison is finished, so equal addresses could only mean
  // that one object was handed out twice.
  EXPECT_NE(MakeShape(GetParam().kind).get(), MakeShape(GetParam().kind).get()) << "a new object per call";
}

TEST_P(ShapeKinds, CreateMakesTheKindsEntityAndPlacesIt) {
  xml::Node entity = create("Word");
  EXPECT_EQ(TextAt(entity, "Type"), GetParam().kind);
  EXPECT_EQ(TextAt(entity, "EntityId"), "5");
  EXPECT_EQ(defaultText(entity), "Word");
  // The template is read again without the shape, so the expected position comes from the unplaced
  // width and coordinates.
  xml::Node fresh = cPatternEngine().GetPattern(GetParam().kind, canvas_test::EntitiesPatternPath());
  int width = std::stoi(TextAt(fresh, "Properties/Width"));
  // Integer division fits even template widths: 100 gives 950. An odd width such as 51 puts the
  // edge at 974.5, which placement rounds to 974, while this expression gives 975.
  std::string x = GetParam().centred ? std::to_string(1000 - width / 2) : TextAt(fresh, "Properties/CoordX");
  EXPECT_EQ(TextAt(entity, "Properties/CoordX"), x);
}

TEST_P(ShapeKinds, ExactlyEmptyTextBlanksTheStartTextOfSomeKinds) {
  std::string startUp = TextAt(create(""), "Properties/StartUpText");
  // The test for emptiness comes before trimming. For State, "" stays blank, while three blanks
  // are trimmed away and fall back to StartUpText.
  EXPECT_EQ(defaultText(create("")), GetParam().blankStartText ? "" : startUp);
  EXPECT_EQ(defaultText(create("   ")), startUp) << "blanks are not an empty text";
  EXPECT_EQ(defaultText(create("  Word  ")), "Word");
  // With a null language list there is nothing to make entries from, so the Languages element
  // stays empty even for kinds that fall back to a start text.
  xml::Node noLanguages = shape->Create(canvas_test::EntitiesPatternPath(), 5, 0, 0, xml::Node(), "");
  EXPECT_FALSE(noLanguages.selectSingleNode("Properties/Description/Languages").hasChildNodes());
}

TEST_P(ShapeKinds, ProcessIdsAndRetitling) {
  xml::Node entity = create("x");
  // The ids are written straight into the XML, because the setter under test ignores them for some
  // kinds.
  entity.selectSingleNode("ActId").setText("5");
  entity.selectSingleNode("SttId").setText("6");
  entity.selectSingleNode("SubProId").setText("7");
  bool ids = GetParam().processIds;
  EXPECT_EQ(shape->GetActId(entity), ids ? 5 : 0);
  EXPECT_EQ(shape->GetStateId(entity), ids ? 6 : 0);
  EXPECT_EQ(shape->GetSubProId(entity), ids ? 7 : 0);
  // The arguments run sub-process, activity, state. Kinds with process ids therefore read back 1,
  // 2, 3 in that order, and the others keep the 7, 5, 6 set above.
  shape->SetEntityBusinessProcessData(entity, 1, 2, 3);
  EXPECT_EQ(TextAt(entity, "SubProId") + TextAt(entity, "ActId") + TextAt(entity, "SttId"),
            ids ? "123" : "756");
  if (!ids) {
    EXPECT_EQ(shape->GetActId(xml::Node()), 0) << "answered without reading the element";
  }

  EXPECT_EQ(shape->ChangeDescription(entity, canvas_test::TextBlock({{"Spanish", "1", "New"}})),
            GetParam().refinesNet);
  EXPECT_EQ(defaultText(entity), "New") << "the texts change for every kind";
}

TEST_P(ShapeKinds, ErrorsNameTheClassAndTheOperation) {
  // Each layer appends its name with a blank on both sides, innermost first, so two blanks
  // separate neighbouring names in a longer trail.
  std::string tail = " " + GetParam().className + ".cEntityGraphic_";
  EXPECT_COM_ERROR(shape->GetSubNetId(canvas_test::Parse("<Entity/>")), com::kObjectNotSet,
                   tail + "GetSubNetId() ");
  canvas_test::ExpectTemplateError([&] { shape->Create("/nowhere", 1, 0, 0, xml::Node()); },
                                   " General.gEntityCreate() " + tail + "Create() ");
  diagram::FlowDiagram flow;
  EXPECT_COM_ERROR(shape->DrawLinks(flow, canvas_test::Parse("<Entity/>")), com::kObjectNotSet,
                   tail + "DrawLinks() ");
}

// Suffixes must be unique within the suite, so no two rows may share a class name.
INSTANTIATE_TEST_SUITE_P(AllKinds, ShapeKinds, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindRow>& info) { return info.param.className; });

TEST(ShapeFactory, ComparesInItsOrderAndExactly) {
  std::vector<std::string> order;
  for (const VireoCanvas::ShapeFactoryEntry& entry : VireoCanvas::ShapeFactoryTable())
    order.emplace_back(entry.kind);
  EXPECT_EQ(order, (std::vector<std::string>{"Activity", "Refined_Activity", "State", "Group", "Note",
                                             "Organizational_Frame", "Initial_Activity", "Subprocess",
                                             "External_Process", "InputEntity", "OutputEntity", "FreeEntity",
                                             "TitleEntity", "FinalActivity"}));
  // Group has a place in the table but still yields no object. The other strings differ from real
  // kinds by case, a trailing blank or an underscore, which shows that nothing is normalised.
  for (const char* other : {"Group", "activity", "", "Activity ", "Final_Activity", "Link"})
    EXPECT_FALSE(MakeShape(other)) << "[" << other << "]";
  EXPECT_TRUE(dynamic_cast<cEntityGraphicActivity*>(MakeShape("Activity").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicFinalActivity*>(MakeShape("FinalActivity").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicInitialActivity*>(MakeShape("Initial_Activity").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicExternalProcess*>(MakeShape("External_Process").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicState*>(MakeShape("State").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicSubprocess*>(MakeShape("Subprocess").get()));
  EXPECT_TRUE(dynamic_cast<cEntityGraphicRefinedActivity*>(MakeShape("Refined_Activity").get()));
}

// Every row writes its own kind into the same link, each overwriting the one before. The text left
// at the end is that of the last row, so reordering kKinds changes the expected string. It also
// shows that an answer of false doesn't mean the text was left unwritten.
TEST(ShapeInterface, ChangeLinkDescriptionAnswersFalseAndForwardsInItsOrder) {
  canvas_test::CanvasHome home;
  xml::Node net = canvas_test::LoadFixture("approval_net.xml");
  xml::Node review = canvas_test::EntityOf(net, 2);
  for (const KindRow& row : kKinds)
    EXPECT_FALSE(MakeShape(row.kind)->ChangeLinkDescription(
        review, canvas_test::TextBlock({{"Spanish", "1", row.kind.c_str()}}), 7, "Common_Link"));
  EXPECT_EQ(TextAt(review, "OutLinks/Link[LinkId=7]/Properties/Description/Languages/Language/Description"),
            "FinalActivity");
}

}  // namespace
