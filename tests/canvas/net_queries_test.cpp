/*
 * Checks the questions that cNet answers about a net element without changing it: its view
 * settings, its entities, their out-links and its own texts. The view settings run from a table
 * that pairs a stored text with the expected number or error, while the other tests ask the
 * approval net directly, after editing or removing an element where needed. Many queries take a
 * kind from the caller, and the tests pin down when that kind matters, when the stored element
 * decides, and whether a gap gives null, 0 or an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas_home.h"
#include "net/cNet.h"

using canvas_test::EntityOf;
using canvas_test::TextAt;

namespace {

class NetQueries : public testing::Test {
 protected:
  canvas_test::CanvasHome home;
  cNet net;
  // Loaded anew for each test, so a test may edit or remove elements without touching the next
  // one.
  xml::Node approval = canvas_test::LoadFixture("approval_net.xml");
};

// A view setting: the element a query reads, the text stored there and the answer (none: the
// query fails with `error`).
struct ViewRow {
  const char* name;
  const char* element;
  std::function<int32_t(const cNet&, const xml::Node&)> query;
  const char* text;  // null: the element is missing
  std::optional<int32_t> answer;
  // Read only when answer is empty; it stays 0 in the rows that expect a number.
  int32_t error = 0;
};

// The explicit return type brings the two flag queries to the int32_t that the table's query field
// expects.
const auto kSnap = [](const cNet& n, const xml::Node& net) -> int32_t { return n.GetNetSnapToGrid(net); };
const auto kGrid = [](const cNet& n, const xml::Node& net) -> int32_t { return n.GetNetGridVisible(net); };
const auto kBack = [](const cNet& n, const xml::Node& net) { return n.GetNetBackColor(net); };
const auto kGridColor = [](const cNet& n, const xml::Node& net) { return n.GetNetGridColor(net); };
const auto kSize = [](const cNet& n, const xml::Node& net) { return n.GetNetGridSize(net); };
const auto kStyle = [](const cNet& n, const xml::Node& net) { return n.GetNetGridStyle(net); };
const auto kZoom = [](const cNet& n, const xml::Node& net) { return n.GetNetZoomValue(net); };

// Just the text 1 counts as on for the flags: -1 and 2 give 0. An empty element and a missing one
// raise different errors. Colours are hex and fill 32 signed bits, so FFFFFFFF is -1 and 808080 is
// 8421504. The first column becomes the test name, so it must be unique and made of letters,
// digits or underscores.
const std::vector<ViewRow> kViewRows = {
    {"SnapOne", "SnapToGrid", kSnap, "1", 1},
    {"SnapZero", "SnapToGrid", kSnap, "0", 0},
    {"SnapMinusOne", "SnapToGrid", kSnap, "-1", 0},
    {"SnapTwo", "SnapToGrid", kSnap, "2", 0},
    {"SnapEmpty", "SnapToGrid", kSnap, "", std::nullopt, com::kTypeMismatch},
    {"SnapMissing", "SnapToGrid", kSnap, nullptr, std::nullopt, com::kObjectNotSet},
    {"GridOne", "ShowGrid", kGrid, "1", 1},
    {"GridZero", "ShowGrid", kGrid, "0", 0},
    {"GridMinusOne", "ShowGrid", kGrid, "-1", 0},
    {"GridTwo", "ShowGrid", kGrid, "2", 0},
    {"GridEmpty", "ShowGrid", kGrid, "", std::nullopt, com::kTypeMismatch},
    {"GridMissing", "ShowGrid", kGrid, nullptr, std::nullopt, com::kObjectNotSet},
    {"BackColorFF", "BackColor", kBack, "FF", 255},
    {"BackColorEightDigits", "BackColor", kBack, "FFFFFFFF", -1},
    {"BackColorNotHex", "BackColor", kBack, "GG", std::nullopt, com::kTypeMismatch},
    {"GridColor", "GridColor", kGridColor, "808080", 0x808080},
    {"GridColorMissing", "GridColor", kGridColor, nullptr, std::nullopt, com::kObjectNotSet},
    {"GridSize", "GridSize", kSize, "20", 20},
    {"GridSizeEmpty", "GridSize", kSize, "", std::nullopt, com::kTypeMismatch},
    {"GridStyle", "GridStyle", kStyle, "1", 1},
    {"Zoom", "ZoomLevel", kZoom, "150", 150},
    {"ZoomNotANumber", "ZoomLevel", kZoom, "big", std::nullopt, com::kTypeMismatch},
};

// gtest finds this through the argument's namespace and prints the name in place of the raw bytes
// of the row.
void PrintTo(const ViewRow& row, std::ostream* os) { *os << row.name; }

class ViewSetting : public NetQueries, public testing::WithParamInterface<ViewRow> {};

TEST_P(ViewSetting, ReadsItsElement) {
  const ViewRow& row = GetParam();
  xml::Node element = approval.selectSingleNode(std::string("Properties/") + row.element);
  // A null text removes the element, while an empty one leaves it in place without content; the
  // two fail with different errors.
  if (row.text) {
    element.setText(row.text);
  } else {
    element.parentNode().removeChild(element);
  }
  if (row.answer) {
    EXPECT_EQ(row.query(net, approval), *row.answer);
  } else {
    // The error's source gathers the names of the calls it passed through and closes with the
    // outermost. The rows use different getters, so the check settles for their shared prefix and
    // the closing brackets.
    com::ComError e = testkit::Catch([&] { row.query(net, approval); });
    EXPECT_EQ(e.number(), row.error) << e.source();
    EXPECT_TRUE(testkit::EndsWith(e.source(), "() ")) << e.source();
    EXPECT_NE(e.source().find(" cNet.GetNet"), std::string::npos) << e.source();
  }
}

INSTANTIATE_TEST_SUITE_P(Net, ViewSetting, testing::ValuesIn(kViewRows),
                         [](const testing::TestParamInfo<ViewRow>& info) { return info.param.name; });

// The identifier queries of the Review activity (ActId 11, SttId 3, SubProId 4) by the caller's
// kind: the kinds without a process element answer 0 without reading it.
TEST_F(NetQueries, TheCallersKindChoosesTheShape) {
  xml::Node review = EntityOf(approval, 2);
  review.selectSingleNode("SttId").setText("3");
  review.selectSingleNode("SubProId").setText("4");
  struct Row {
    const char* kind;
    int32_t act, state, subPro;
  };
  // Entity 2 itself stays as it is; what varies is the kind the caller gives, and that decides
  // whether the ids are read.
  for (const Row& row : {Row{"Activity", 11, 3, 4}, Row{"State", 11, 3, 4}, Row{"InputEntity", 11, 3, 4},
                         Row{"FinalActivity", 11, 3, 4}, Row{"Note", 0, 0, 0}, Row{"FreeEntity", 0, 0, 0},
                         Row{"TitleEntity", 0, 0, 0}, Row{"Organizational_Frame", 0, 0, 0},
                         Row{"Refined_Activity", 0, 0, 0}}) {
    EXPECT_EQ(net.GetEntityActId(approval, 2, row.kind), row.act) << row.kind;
    EXPECT_EQ(net.GetEntityStateId(approval, 2, row.kind), row.state) << row.kind;
    EXPECT_EQ(net.GetEntitySubProId(approval, 2, row.kind), row.subPro) << row.kind;
    // An expected 0 marks a kind without a process element. For it even the absent entity 99
    // answers 0, while the other kinds go looking for the entity and fail.
    if (row.act == 0) {
      EXPECT_EQ(net.GetEntityActId(approval, 99, row.kind), 0) << "no entity is read: " << row.kind;
    } else {
      EXPECT_COM_ERROR(net.GetEntityActId(approval, 99, row.kind), com::kObjectNotSet,
                       ".cEntityGraphic_GetActId()  cNet.GetEntityActId() ");
    }
  }
  // Kinds are matched exactly: another case or a trailing space makes them unknown. Entity 2
  // exists, so it is the kind that fails.
  for (const char* kind : {"Group", "", "activity", "Activity "}) {
    EXPECT_COM_ERROR(net.GetEntityActId(approval, 2, kind), com::kObjectNotSet, " cNet.GetEntityActId() ");
    EXPECT_COM_ERROR(net.GetEntityDescription(approval, 2, kind), com::kObjectNotSet,
                     " cNet.GetEntityDescription() ");
    EXPECT_COM_ERROR(net.GetLinkStateId(approval, 2, kind, 7, "Common_Link"), com::kObjectNotSet,
                     " cNet.GetLinkStateId() ");
  }
}

TEST_F(NetQueries, EntityQueriesHandOutTheNetsOwnElements) {
  xml::Node review = EntityOf(approval, 2);
  // The answer has to be the element inside the net, which lets a caller edit the net through it.
  xml::Node description = net.GetEntityDescription(approval, 2, "Activity");
  EXPECT_EQ(description, review.selectSingleNode("Properties/Description"));
  EXPECT_EQ(net.GetEntityDocumentation(approval, 2, "Note"), review.selectSingleNode("Documentation"));
  EXPECT_EQ(net.GetEntityExtendedDocumentation(approval, 2, "Activity"),
            review.selectSingleNode("ExtendedDocumentation"));
  review.removeChild(review.selectSingleNode("Documentation"));
  EXPECT_TRUE(net.GetEntityDocumentation(approval, 2, "Activity").isNull()) << "no block is no failure";

  EXPECT_EQ(net.GetEntityToolTip(approval, 2, "Activity"), "Review the request");
  EXPECT_EQ(net.GetEntityShowTextStatus(approval, 5, "Note"), 0);
  EXPECT_EQ(net.GetEntityParentId(approval, 2, "TitleEntity"), 0);
  EXPECT_EQ(net.GetEntityType(approval, 4), "External_Process");
  EXPECT_COM_ERROR(net.GetEntityType(approval, 99), com::kObjectNotSet, " cNet.GetEntityType() ");
  // Entity 3 takes id 4 and stands before the old entity 4, so the answer turns from
  // External_Process to State.
  EntityOf(approval, 3).selectSingleNode("EntityId").setText("4");
  EXPECT_EQ(net.GetEntityType(approval, 4), "State") << "the first entity of a shared id";
}

TEST_F(NetQueries, LinkQueriesAnswerForTheOutLinkWhateverTheKindsGiven) {
  EXPECT_EQ(net.GetLinkType(approval, 2, "Activity", 8), "Gateway_Output_Link");
  // Asking under either link kind, and once with Note as the origin's kind, gives the stored
  // values: state 3, condition 5, text shown.
  for (const char* linkKind : {"Common_Link", "Gateway_Output_Link"}) {
    EXPECT_EQ(net.GetLinkStateId(approval, 2, "Note", 7, linkKind), 3);
    EXPECT_EQ(net.GetLinkConditionId(approval, 2, "Activity", 7, linkKind), 5);
    EXPECT_EQ(net.GetLinkShowTextStatus(approval, 2, "Activity", 7, linkKind), 1);
  }
  xml::Node link = approval.selectSingleNode("Entities/Entity[EntityId=2]/OutLinks/Link[LinkId=7]");
  EXPECT_EQ(net.GetLinkDescription(approval, 2, "Activity", 7, "Common_Link"),
            link.selectSingleNode("Properties/Description"));
  EXPECT_EQ(net.GetLinkDocumentation(approval, 2, "Activity", 7, "Common_Link"),
            link.selectSingleNode("Documentation"));
  EXPECT_EQ(net.GetLinkExtendedDocumentation(approval, 2, "Activity", 7, "Common_Link"),
            link.selectSingleNode("ExtendedDocumentation"));
  EXPECT_COM_ERROR(net.GetLinkType(approval, 2, "Activity", 99), com::kObjectNotSet, " cNet.GetLinkType() ");
  // Link 7 exists, but the last argument is no known link kind, so the call fails all the same.
  EXPECT_COM_ERROR(net.GetLinkStateId(approval, 2, "Activity", 7, "Link"), com::kObjectNotSet,
                   " cNet.GetLinkStateId() ");
}

TEST_F(NetQueries, NetTextsAndBlocks) {
  EXPECT_EQ(net.GetDescription(approval), "Approval");
  EXPECT_EQ(net.GetDocumentation(approval), approval.selectSingleNode("Documentation"));
  EXPECT_EQ(net.GetExtendedDocumentation(approval), approval.selectSingleNode("ExtendedDocumentation"));
  // Both blocks go, yet the answers differ: a net without Documentation gives null, one without
  // Description raises an error. A null net is an error even for Documentation, so null as an
  // answer means that the net was there.
  approval.removeChild(approval.selectSingleNode("Documentation"));
  approval.removeChild(approval.selectSingleNode("Description"));
  EXPECT_TRUE(net.GetDocumentation(approval).isNull());
  EXPECT_COM_ERROR(net.GetDescription(approval), com::kObjectNotSet, " cNet.GetDescription() ");
  EXPECT_COM_ERROR(net.GetDocumentation(xml::Node()), com::kObjectNotSet, " cNet.GetDocumentation() ");
}

}  // namespace
