/*
 * Exercises the cCustomize members that carry whole elements, lists, times of day and a number,
 * checking both the returned value and the settings file behind it. Similar members share one test
 * body: a table row pairs a member's name and element with a lambda that calls it, and the suite
 * runs once per row, or once per pair where members are combined with inputs. The tests arrange
 * and inspect the file through home, so a setter is not judged by its own getter alone. Member
 * names in the rows also build the expected error locations, so they must follow the real names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Encode.h"
#include "cCustomize.h"
#include "settings_home.h"
#include "testkit.h"
#include "xml/keyed.h"

using prefs_test::ChildNames;
using prefs_test::CompleteFixture;
using prefs_test::Location;

namespace {

using Strings = std::vector<std::string>;

// Node getters hand out detached deep copies.
struct NodeGetter {
  // Also the location expected in the error when the element is missing, so it must be the
  // member's exact name.
  const char* name;
  const char* element;
  std::function<xml::Node(const cCustomize&)> get;
};

void PrintTo(const NodeGetter& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Builds the name from the same token that makes the call, so a row's label and expected error
// location cannot drift from the member it runs.
#define NODE_GETTER(member, element)                                 \
  NodeGetter {                                                       \
#member, element, [](const cCustomize& c) { return c.member(); } \
  }

const NodeGetter kNodeGetters[] = {
    NODE_GETTER(GetRightsFromSettings, "Rights"), NODE_GETTER(GetPageSettings, "PageSettings"),
    NODE_GETTER(GetTimeUnits, "TimeUnits"),       NODE_GETTER(GetResourceTypes, "ResourceTypes"),
    NODE_GETTER(GetCostUnits, "CostUnits"),       NODE_GETTER(GetResources, "Resources"),
    NODE_GETTER(GetConnection, "Connection"),
};

#undef NODE_GETTER

class NodeGetters : public prefs_test::CompleteSettingsOf<testing::TestWithParam<NodeGetter>> {};

TEST_P(NodeGetters, HandOutADetachedCopyOfTheirElement) {
  const std::string before = home.settingsText();
  xml::Node copy = GetParam().get(cCustomize());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy.parentNode().isNull());
  EXPECT_EQ(copy.xml(), home.load().selectSingleNode(std::string("/Settings/") + GetParam().element).xml());

  // Alters the copy both by adding a child and by changing its first child, which is the added one
  // when the element was empty, so firstChild is not null. The file text must stay as it was.
  copy.appendChild(copy.ownerDocument().createElement("Changed"));
  copy.firstChild().setText("changed");
  EXPECT_EQ(home.settingsText(), before);
}

TEST_P(NodeGetters, FailWith91WhenTheirElementIsMissing) {
  home.removeElement(GetParam().element);
  EXPECT_COM_ERROR(GetParam().get(cCustomize()), com::kObjectNotSet, Location(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Members, NodeGetters, testing::ValuesIn(kNodeGetters),
                         [](const testing::TestParamInfo<NodeGetter>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique within the suite, which the member names
                           // satisfy.
                           return std::string(info.param.name);
                         });

// Node setters put a copy in the stored element's place and refuse an element of another name.
struct NodeSetter {
  const char* name;
  const char* element;
  std::function<void(const cCustomize&, const xml::Node&)> set;
};

void PrintTo(const NodeSetter& pCase, std::ostream* pOut) { *pOut << pCase.name; }

#define NODE_SETTER(member, element)                                               \
  NodeSetter {                                                                     \
#member, element, [](const cCustomize& c, const xml::Node& n) { c.member(n); } \
  }

const NodeSetter kNodeSetters[] = {
    NODE_SETTER(SetPageSettings, "PageSettings"),
    NODE_SETTER(SetResources, "Resources"),
    NODE_SETTER(SetConnection, "Connection"),
};

#undef NODE_SETTER

int PositionAmongSiblings(const xml::Node& node) {
  int at = 0;
  for (xml::Node n = node.previousSibling(); n; n = n.previousSibling()) ++at;
  return at;
}

class NodeSetters : public prefs_test::CompleteSettingsOf<testing::TestWithParam<NodeSetter>> {};

TEST_P(NodeSetters, ReplaceTheirElementInPlaceWithACopy) {
  const std::string path = std::string("/Settings/") + GetParam().element;
  // Taken before the write, because the setter must put the new element where the old one stood
  // and not at the end.
  const int position = PositionAmongSiblings(home.load().selectSingleNode(path));
  xml::Document other;
  // Holder gives the node a parent of its own. The last check relies on it: had the setter moved
  // the node into the settings instead of copying it, its parent would no longer be Holder.
  ASSERT_TRUE(other.loadXML(std::string("<Holder><") + GetParam().element +
                            "><Item><![CDATA[new]]></Item></" + GetParam().element + "></Holder>"));
  xml::Node given = other.documentElement().firstChild();

  GetParam().set(cCustomize(), given);

  xml::Document saved = home.load();
  xml::Node stored = saved.selectSingleNode(path);
  // Compares markup, not text, so the CDATA section must survive as one.
  EXPECT_EQ(stored.xml(), given.xml());
  EXPECT_EQ(PositionAmongSiblings(stored), position);
  EXPECT_EQ(saved.selectNodes(path).size(), 1u);
  EXPECT_EQ(given.parentNode(), other.documentElement());
}

struct RefusedNode {
  const char* name;
  std::string markup;  // "" for a null node
  int32_t error;
};

void PrintTo(const RefusedNode& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class RefusedNodes
    : public prefs_test::CompleteSettingsOf<testing::TestWithParam<std::tuple<NodeSetter, RefusedNode>>> {};

TEST_P(RefusedNodes, LeaveTheFileUnchanged) {
  const auto& [setter, refused] = GetParam();
  xml::Document other;
  xml::Node given;
  if (!refused.markup.empty()) {
    // The wrapper lets the markup be a bare CDATA section, which cannot be the root of a document.
    ASSERT_TRUE(other.loadXML("<Holder>" + refused.markup + "</Holder>"));
    given = other.documentElement().firstChild();
  }
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(setter.set(cCustomize(), given), refused.error, Location(setter.name));
  EXPECT_EQ(home.settingsText(), before);
}

// Three setters by four nodes give twelve tests, named like SetConnection_OtherCase. That one
// shows that names are compared with case, since connection differs from Connection in nothing
// else. For SetConnection, NotAnElement carries the right name, but only as text. A null node has
// an error code of its own.
INSTANTIATE_TEST_SUITE_P(
    Nodes, RefusedNodes,
    testing::Combine(
        testing::ValuesIn(kNodeSetters),
        testing::Values(RefusedNode{"OtherName", "<Settings><Paths/></Settings>", com::kTypeMismatch},
                        RefusedNode{"OtherCase", "<connection/>", com::kTypeMismatch},
                        RefusedNode{"NotAnElement", "<![CDATA[Connection]]>", com::kTypeMismatch},
                        RefusedNode{"Null", "", com::kObjectNotSet})),
    [](const testing::TestParamInfo<std::tuple<NodeSetter, RefusedNode>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_P(NodeSetters, FailWith91WhenTheStoredElementIsMissing) {
  home.removeElement(GetParam().element);
  // Taken after the removal, so the final comparison shows that the setter neither recreates the
  // missing element nor writes anything else.
  const std::string before = home.settingsText();
  xml::Document other;
  ASSERT_TRUE(other.loadXML(std::string("<") + GetParam().element + "/>"));
  EXPECT_COM_ERROR(GetParam().set(cCustomize(), other.documentElement()), com::kObjectNotSet,
                   Location(GetParam().name));
  EXPECT_EQ(home.settingsText(), before);
}

INSTANTIATE_TEST_SUITE_P(Members, NodeSetters, testing::ValuesIn(kNodeSetters),
                         [](const testing::TestParamInfo<NodeSetter>& info) {
                           return std::string(info.param.name);
                         });

using Connection = prefs_test::CompleteSettings;

TEST_F(Connection, ASealedPasswordIsStoredAndReturnedAsGiven) {
  const std::string fixture = "sealed1:ibZvtSQHNJFT+DcVXZLHGBTCu2cy/7V83I8D6cPChx/hFVQ283E4WujS45NSzLto";
  EXPECT_EQ(cCustomize().GetConnection().selectSingleNode("ProxyPassword").text(), fixture);
  xml::Node connection = cCustomize().GetConnection();
  // The clear text holds markup characters and the sequence that ends a CDATA section, and the
  // trip through sealing, the file and Decrypt has to return them unchanged.
  const std::string sealed = Encode().Encrypt("<new>&]]>tail");
  xml::WriteValue(connection.selectSingleNode("ProxyPassword"), sealed);
  connection.selectSingleNode("UseProxy").setText("1");

  cCustomize().SetConnection(connection);

  xml::Node stored = cCustomize().GetConnection();
  // Equal to the sealed text itself: the setter does not seal it a second time and the getter does
  // not open it.
  EXPECT_EQ(stored.selectSingleNode("ProxyPassword").text(), sealed);
  EXPECT_EQ(Encode().Decrypt(stored.selectSingleNode("ProxyPassword").text()), "<new>&]]>tail");
  EXPECT_EQ(stored.selectSingleNode("UseProxy").text(), "1");
  EXPECT_EQ(ChildNames(stored), (Strings{"TimeOut", "UseSSL", "UseProxy", "ProxyServer", "ProxyPort",
                                         "ProxyUser", "ProxyPassword"}));
}

using ContentTypes = prefs_test::CompleteSettings;

TEST_F(ContentTypes, AreTheChildTextsInOrder) {
  EXPECT_EQ(cCustomize().GetContentTypes(), (Strings{"application/octet-stream", "text/plain", "grid/xml"}));
  // An element without content gives an empty list, and only a missing element is an error.
  home.setElementText("ContentTypes", "");
  EXPECT_EQ(cCustomize().GetContentTypes(), Strings{});
  home.removeElement("ContentTypes");
  EXPECT_COM_ERROR(cCustomize().GetContentTypes(), com::kObjectNotSet, Location("GetContentTypes"));
}

// Working times: read and written as "HH:MM"; a text without a time of day is "00:00".
struct WorkTimeMember {
  // Without its prefix: the error checks put GetDefault or SetDefault before it to form the
  // location.
  const char* name;
  const char* element;
  std::function<std::string(const cCustomize&)> get;
  std::function<void(const cCustomize&, const std::string&)> set;
};

void PrintTo(const WorkTimeMember& pCase, std::ostream* pOut) { *pOut << pCase.name; }

const WorkTimeMember kWorkTimeMembers[] = {
    {"StartWorkTime", "Default/StartWorkTime",
     [](const cCustomize& c) { return c.GetDefaultStartWorkTime(); },
     [](const cCustomize& c, const std::string& t) { c.SetDefaultStartWorkTime(t); }},
    {"EndWorkTime", "Default/EndWorkTime", [](const cCustomize& c) { return c.GetDefaultEndWorkTime(); },
     [](const cCustomize& c, const std::string& t) { c.SetDefaultEndWorkTime(t); }},
};

struct TimeCase {
  const char* name;
  std::string text;
  std::string time;
};

void PrintTo(const TimeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// The text must match as a whole, apart from outer blanks. The hour has one or two digits, the
// minute exactly two, and seconds are cut, not rounded: 23:59:59 gives 23:59. A date with slashes
// may come first but must exist, so 30/2/2024 07:45 gives 00:00 and not 07:45. Values out of range
// do not wrap: 25:00 gives 00:00, not 01:00. None of these texts raises an error.
const TimeCase kTimeCases[] = {
    {"OneDigitHour", "8:30", "08:30"},
    {"TwoDigitHour", "17:05", "17:05"},
    {"Seconds", "08:30:00", "08:30"},
    {"SecondsDropped", "23:59:59", "23:59"},
    {"Midnight", "0:00", "00:00"},
    {"Spaces", "  9:15 ", "09:15"},
    {"LeadingDate", "1/3/2024 07:45", "07:45"},
    {"LeadingDateAndSeconds", "01/03/2024  07:45:10", "07:45"},
    {"DateOnly", "1/3/2024", "00:00"},
    {"NoSuchDate", "30/2/2024 07:45", "00:00"},
    {"IsoDate", "2024-03-01 07:45", "00:00"},
    {"Empty", "", "00:00"},
    {"HourOutOfRange", "25:00", "00:00"},
    {"TwentyFour", "24:00", "00:00"},
    {"MinuteOutOfRange", "12:60", "00:00"},
    {"OneDigitMinute", "8:5", "00:00"},
    {"ThreeDigitHour", "123:00", "00:00"},
    {"Suffix", "08:30 PM", "00:00"},
    {"Word", "morning", "00:00"},
};

class WorkTimes
    : public prefs_test::CompleteSettingsOf<testing::TestWithParam<std::tuple<WorkTimeMember, TimeCase>>> {};

TEST_P(WorkTimes, ReadAsHoursAndMinutes) {
  const auto& [member, c] = GetParam();
  home.setElementText(member.element, c.text);
  EXPECT_EQ(member.get(cCustomize()), c.time);
}

TEST_P(WorkTimes, WrittenAsHoursAndMinutes) {
  const auto& [member, c] = GetParam();
  member.set(cCustomize(), c.text);
  // The setter normalises too: 8:30 is stored as 08:30, and text it cannot read is stored as 00:00
  // rather than refused.
  EXPECT_EQ(home.load().selectSingleNode(std::string("/Settings/") + member.element).text(), c.time);
  EXPECT_EQ(member.get(cCustomize()), c.time);
}

INSTANTIATE_TEST_SUITE_P(Texts, WorkTimes,
                         testing::Combine(testing::ValuesIn(kWorkTimeMembers), testing::ValuesIn(kTimeCases)),
                         [](const testing::TestParamInfo<std::tuple<WorkTimeMember, TimeCase>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class WorkTimeElements : public prefs_test::CompleteSettingsOf<testing::TestWithParam<WorkTimeMember>> {};

TEST_P(WorkTimeElements, KeepTheKindOfTheirTextAndNeedTheElement) {
  const WorkTimeMember& member = GetParam();
  const std::string path = std::string("/Settings/") + member.element;
  // Leaves the element in place but without children, so the setter has no existing text node to
  // follow and must choose the kind itself: a CDATA section.
  home.editSettings([&](const xml::Document& dom) {
    xml::Node element = dom.selectSingleNode(path);
    while (xml::Node child = element.firstChild()) element.removeChild(child);
  });
  member.set(cCustomize(), "18:00");
  EXPECT_EQ(ChildNames(home.load().selectSingleNode(path)), Strings{"#cdata-section"});

  // Now the element holds plain text, and the setter must keep that kind instead of turning it
  // into a CDATA section.
  home.setElementText(member.element, "07:00");
  member.set(cCustomize(), "18:00");
  EXPECT_EQ(ChildNames(home.load().selectSingleNode(path)), Strings{"#text"});
  EXPECT_EQ(member.get(cCustomize()), "18:00");

  home.removeElement(member.element);
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(member.get(cCustomize()), com::kObjectNotSet,
                   Location(std::string("GetDefault") + member.name));
  EXPECT_COM_ERROR(member.set(cCustomize(), "18:00"), com::kObjectNotSet,
                   Location(std::string("SetDefault") + member.name));
  EXPECT_EQ(home.settingsText(), before);
}

INSTANTIATE_TEST_SUITE_P(Members, WorkTimeElements, testing::ValuesIn(kWorkTimeMembers),
                         [](const testing::TestParamInfo<WorkTimeMember>& info) {
                           return std::string(info.param.name);
                         });

// The undo depth: a 16-bit integer, rounded halves to even.
struct UndoCase {
  const char* name;
  std::string text;
  int16_t value;
  // 0 means the read succeeds and value is compared; otherwise this is the expected error and
  // value is not looked at.
  int32_t error;
};

void PrintTo(const UndoCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class UndoDepth : public prefs_test::CompleteSettingsOf<testing::TestWithParam<UndoCase>> {};

TEST_P(UndoDepth, ReadsTheStoredText) {
  const UndoCase& c = GetParam();
  home.setElementText("CantidadUndo/Cantidad", c.text);
  if (c.error == 0) {
    EXPECT_EQ(cCustomize().GetCantidadUndo(), c.value);
  } else {
    EXPECT_COM_ERROR(cCustomize().GetCantidadUndo(), c.error, Location("GetCantidadUndo"));
  }
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Both ends of the 16-bit range
// are accepted, and -32769, one below, overflows. An empty text is a type mismatch, not zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, UndoDepth,
    testing::Values(UndoCase{"Plain", "11", 11, 0}, UndoCase{"Spaces", " 21 ", 21, 0},
                    UndoCase{"Negative", "-3", -3, 0}, UndoCase{"HalfDownToEven", "2.5", 2, 0},
                    UndoCase{"HalfUpToEven", "3.5", 4, 0}, UndoCase{"Largest", "32767", 32767, 0},
                    UndoCase{"Smallest", "-32768", -32768, 0}, UndoCase{"Empty", "", 0, com::kTypeMismatch},
                    UndoCase{"Word", "many", 0, com::kTypeMismatch},
                    UndoCase{"TooLarge", "40000", 0, com::kOverflow},
                    UndoCase{"TooSmall", "-32769", 0, com::kOverflow}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

using UndoDepthWrites = prefs_test::CompleteSettings;

TEST_F(UndoDepthWrites, AreDecimalText) {
  for (int16_t depth : {int16_t(11), int16_t(-5), int16_t(32767), int16_t(0)}) {
    cCustomize().SetCantidadUndo(depth);
    // Read from the file and not through the getter, which would also accept spaces or a fraction.
    EXPECT_EQ(home.load().selectSingleNode("/Settings/CantidadUndo/Cantidad").text(), std::to_string(depth));
    EXPECT_EQ(cCustomize().GetCantidadUndo(), depth);
  }
  home.removeElement("CantidadUndo/Cantidad");
  EXPECT_COM_ERROR(cCustomize().SetCantidadUndo(3), com::kObjectNotSet, Location("SetCantidadUndo"));
}

}  // namespace
