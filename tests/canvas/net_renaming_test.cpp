#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cCustomize.h"
#include "cPatternEngine.h"
#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "testkit.h"

using canvas_test::EntityOf;
using canvas_test::NetOf;
using canvas_test::TextAt;
using canvas_test::TextBlock;

namespace {

const char* const kDefaultText = "Properties/Description/Languages/Language[Default='1']/Description";

// The description block of every entity and link of the document, by "net/entity" and
// "net/entity>link".
std::map<std::string, std::string> Descriptions(const xml::Node& nets) {
  std::map<std::string, std::string> out;
  for (const xml::Node& net : nets.selectNodes("Net")) {
    for (const xml::Node& entity : net.selectNodes("Entities/Entity")) {
      std::string name = TextAt(net, "NetId") + "/" + TextAt(entity, "EntityId");
      out[name] = entity.selectSingleNode("Properties/Description").xml();
      for (const xml::Node& link : entity.selectNodes("OutLinks/Link"))
        out[name + ">" + TextAt(link, "LinkId")] = link.selectSingleNode("Properties/Description").xml();
    }
  }
  return out;
}

// The names whose description differs between two snapshots.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> out;
  for (const auto& [name, text] : after)
    if (before.at(name) != text) out.push_back(name);
  return out;
}

class NetRenaming : public testing::Test {
 protected:
  xml::Node show(int id) {
    xml::Node shown = NetOf(nets, id);
    net.Draw(flow, shown, store);
    return shown;
  }
  xml::Node entity(int netId, int id) const { return EntityOf(NetOf(nets, netId), id); }
  void select(std::initializer_list<const char*> keys) {
    for (const char* key : keys) flow.nodes().Item(key).setSelected(true);
  }

  canvas_test::CanvasHome home;
  cNet net;
  xml::Node nets = canvas_test::RefinedProcessNets();
  xml::Node renamed = TextBlock({{"Spanish", "1", " Invoicing "}, {"English", "0", "Invoicing EN"}});
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
};

// A rename of the selected shapes of the top net and the entities, in every net, that change.
struct RenameRow {
  const char* name;
  std::vector<const char*> selected;
  std::vector<std::string> changed;
};

const std::vector<RenameRow> kRenames = {
    {"Activities", {"K|2", "K|4"}, {"1/2", "1/4"}},
    // Both drawings of the sub-process, whichever is renamed; not the activities of it, whether
    // or not they stand for a model activity ("1/11", "2/4" have none).
    {"SubProcess", {"K|9"}, {"1/10", "1/9"}},
    {"SecondSubProcess", {"K|10"}, {"1/10", "1/9"}},
    // Both drawings of the state and the input shape in a sub-net that stands for the first; not
    // an activity shape that carries the state's id ("4/3").
    {"State", {"K|1"}, {"1/1", "1/13", "2/2"}},
    {"SecondState", {"K|13"}, {"1/1", "1/13", "2/2"}},
    // The sub-net's title follows.
    {"RefinedWithSubNet", {"K|3"}, {"1/3", "2/1"}},
    {"RefinedWithoutSubNet", {"K|7"}, {"1/7"}},
};

void PrintTo(const RenameRow& row, std::ostream* os) { *os << row.name; }

class Rename : public NetRenaming, public testing::WithParamInterface<RenameRow> {};

TEST_P(Rename, ReachesTheShapesThatStandForTheSameElement) {
  show(1);
  for (const char* key : GetParam().selected) select({key});
  std::map<std::string, std::string> before = Descriptions(nets);
  std::map<std::string, std::string> shownBefore;
  for (const diagram::FlowNode& node : flow.nodes()) shownBefore[node.Key()] = node.Text();

  net.ChangeEntityText(nets, NetOf(nets, 1), flow, renamed);

  EXPECT_EQ(Changed(before, Descriptions(nets)), GetParam().changed);
  for (const std::string& name : GetParam().changed) {
    xml::Node changed = entity(std::stoi(name), std::stoi(name.substr(name.find('/') + 1)));
    EXPECT_EQ(TextAt(changed, kDefaultText), " Invoicing ") << name;
    EXPECT_EQ(TextAt(changed, "Properties/Description/Languages/Language[LanguageId='English']/Description"),
              "Invoicing EN")
        << name;
  }
  for (const diagram::FlowNode& node : flow.nodes()) {
    const std::string name = "1/" + node.Key().substr(2);
    bool changed =
        std::find(GetParam().changed.begin(), GetParam().changed.end(), name) != GetParam().changed.end();
    EXPECT_EQ(node.Text(), changed ? "Invoicing" : shownBefore[node.Key()])
        << node.Key() << ": the nodes of the entities renamed show the new text, trimmed";
  }
}

INSTANTIATE_TEST_SUITE_P(ClaimsProcess, Rename, testing::ValuesIn(kRenames),
                         [](const testing::TestParamInfo<RenameRow>& info) { return info.param.name; });

// A connector of a sub-net that carries the sub-process's or the state's ids takes the new texts
// when it stands for a drawing of it, through the connectors of the nets between or as its ids
// say when the way out names no entity; one standing for another shape keeps its texts.
TEST_F(NetRenaming, RenamingReachesTheConnectorsStandingForTheElementOnly) {
  const auto stands = [&](int netId, int id, const char* field, const char* value, const char* parentId) {
    entity(netId, id).selectSingleNode(field).setText(value);
    entity(netId, id).selectSingleNode("EntityParentId").setText(parentId);
  };
  // The sub-process 7: "2/3" stands for its second drawing "1/10", "4/4" for the refined
  // activity "1/3", "4/2" names no entity of the top net.
  stands(2, 3, "SubProId", "7", "10");
  stands(4, 4, "SubProId", "7", "3");
  stands(4, 2, "SubProId", "7", "99");
  // "3/2", in the sub-net of the net "2", stands for "2/3" and so for "1/10".
  xml::Node nested = entity(2, 3).cloneNode(true);
  nested.selectSingleNode("EntityId").setText("2");
  nested.selectSingleNode("EntityParentId").setText("3");
  NetOf(nets, 3).selectSingleNode("Entities").appendChild(nested);
  show(1);
  select({"K|9"});
  std::map<std::string, std::string> before = Descriptions(nets);
  net.ChangeEntityText(nets, NetOf(nets, 1), flow, renamed);
  EXPECT_EQ(Changed(before, Descriptions(nets)),
            (std::vector<std::string>{"1/10", "1/9", "2/3", "3/2", "4/2"}));

  // The state 4: "2/2" stands for "1/1"; "2/6" carries its id but stands for the refined activity "1/5".
  entity(2, 6).selectSingleNode("SttId").setText("4");
  flow.deselectAll();
  select({"K|13"});
  before = Descriptions(nets);
  net.ChangeEntityText(nets, NetOf(nets, 1), flow, TextBlock({{"Spanish", "1", "Open"}}));
  EXPECT_EQ(Changed(before, Descriptions(nets)), (std::vector<std::string>{"1/1", "1/13", "2/2"}));
}

TEST_F(NetRenaming, RenamingARefinedActivityRenamesItsSubNet) {
  show(1);
  select({"K|3"});
  net.ChangeEntityText(nets, NetOf(nets, 1), flow, renamed);
  xml::Node description = NetOf(nets, 2).selectSingleNode("Description");
  EXPECT_EQ(description.text(), " Invoicing ");
  EXPECT_EQ(description.childNodes().size(), 1u);
}

TEST_F(NetRenaming, ChangeTitleSubNetAddsOneSectionThenReplacesIt) {
  xml::Node target = NetOf(nets, 3);
  ASSERT_FALSE(target.selectSingleNode("Description").hasChildNodes());
  for (const char* title : {"First", "Second"}) {
    net.ChangeTitleSubNet(target, TextBlock({{"Spanish", "1", title}}));
    std::vector<xml::Node> children = target.selectSingleNode("Description").childNodes();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].nodeType(), xml::NodeType::CData);
    EXPECT_EQ(children[0].text(), title);
    EXPECT_EQ(TextAt(EntityOf(target, 1), kDefaultText), title);
  }
  std::string before = nets.xml();
  EXPECT_COM_ERROR(net.ChangeTitleSubNet(NetOf(nets, 5), renamed), com::kObjectNotSet,
                   " cNet.ChangeTitleSubNet() ");
  EXPECT_EQ(nets.xml(), before) << "a net without a title is refused before it is renamed";
}

TEST_F(NetRenaming, BlocksWithoutADefaultLanguageAreRefusedBeforeAnyChange) {
  show(1);
  select({"K|2", "K|3", "K|9"});
  std::string before = nets.xml();
  xml::Node noDefault = TextBlock({{"Spanish", "0", "x"}, {"English", "0", "y"}});
  EXPECT_COM_ERROR(net.ChangeEntityText(nets, NetOf(nets, 1), flow, noDefault), com::kObjectNotSet,
                   " cNet.ChangeEntityText() ");
  EXPECT_COM_ERROR(net.ChangeTitleSubNet(NetOf(nets, 2), noDefault), com::kObjectNotSet,
                   " cNet.ChangeTitleSubNet() ");
  EXPECT_COM_ERROR(net.ChangeLinkText(nets, NetOf(nets, 1), noDefault, 4, 2), com::kObjectNotSet,
                   " cNet.ChangeLinkText() ");
  EXPECT_EQ(nets.xml(), before);
  EXPECT_EQ(flow.nodes().Item("K|2").Text(), "Check");

  flow.nodes().Item("K|2").setKey("K|99");
  EXPECT_COM_ERROR(net.ChangeEntityText(nets, NetOf(nets, 1), flow, renamed), com::kObjectNotSet,
                   " cNet.ChangeEntityText() ");
}

TEST_F(NetRenaming, ChangeLinkTextReachesTheLinksOfTheStateAndConditionInEveryNet) {
  show(1);
  std::map<std::string, std::string> before = Descriptions(nets);
  diagram::FlowLink* shown = flow.findLink("K|23");
  net.ChangeLinkText(nets, NetOf(nets, 1), TextBlock({{"Spanish", "1", " Paid "}}), 4, 2, shown);
  EXPECT_EQ(Changed(before, Descriptions(nets)), (std::vector<std::string>{"1/3>23", "4/2>5"}));
  EXPECT_EQ(TextAt(NetOf(nets, 4), "Entities/Entity[EntityId=2]/OutLinks/Link/" + std::string(kDefaultText)),
            " Paid ");
  EXPECT_EQ(shown->Text(), "Paid");

  before = Descriptions(nets);
  net.ChangeLinkText(nets, NetOf(nets, 1), renamed, 4, 3);
  EXPECT_TRUE(Changed(before, Descriptions(nets)).empty()) << "no link of that condition";
}

// A language that an editor merged into a condition's text carries an empty default mark: it is
// taken as no default, and the text with the mark reaches the link.
TEST_F(NetRenaming, ChangeLinkTextTakesAnEmptyDefaultMarkAsNoDefault) {
  show(1);
  diagram::FlowLink* shown = flow.findLink("K|23");
  net.ChangeLinkText(nets, NetOf(nets, 1), TextBlock({{"Spanish", "", ""}, {"English", "1", "Paid"}}), 4, 2,
                     shown);
  EXPECT_EQ(shown->Text(), "Paid");
  const xml::Node link = EntityOf(NetOf(nets, 1), 3).selectSingleNode("OutLinks/Link[LinkId=23]");
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language[LanguageId='Spanish']/Default"), "0");
  EXPECT_EQ(TextAt(link, "Properties/Description/Languages/Language[Default='1']/LanguageId"), "English");
}

// A condition made from the shipped template, and one saved so by older documents, has a block
// without any language: the links of its state and condition keep their texts, and the link
// shown shows its own text again.
TEST_F(NetRenaming, ChangeLinkTextLeavesTheTextsOfLinksWhoseConditionHasNoText) {
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(testkit::DataPath("templates/Condition.xml")));
  const xml::Node templateBlock = shipped.selectSingleNode("/Condition/Description");
  ASSERT_TRUE(templateBlock);
  show(1);
  diagram::FlowLink* shown = flow.findLink("K|23");
  const std::string label = shown->Text();
  ASSERT_FALSE(label.empty());
  for (const xml::Node& empty : {templateBlock, TextBlock({})}) {
    const std::map<std::string, std::string> before = Descriptions(nets);
    shown->setText("stale");
    net.ChangeLinkText(nets, NetOf(nets, 1), empty, 4, 2, shown);
    EXPECT_TRUE(Changed(before, Descriptions(nets)).empty());
    EXPECT_EQ(shown->Text(), label);
  }
}

TEST_F(NetRenaming, RefreshAndShowTextStatusShowTheStoredTexts) {
  xml::Node approval = canvas_test::LoadFixture("approval_net.xml");
  net.Draw(flow, approval, store);
  diagram::FlowLink& approved = *flow.findLink("K|7");
  approved.setText("stale");
  net.RefreshLinkText(approval, flow.nodes().Item("K|2"));
  EXPECT_EQ(approved.Text(), "Approved");

  // The value goes on the selected link only; the origin's other out-links show their texts again.
  approved.setText("stale");
  flow.findLink("K|8")->setSelected(true);
  flow.nodes().Item("K|3").setSelected(true);
  net.ChangeShowTextStatus(approval, flow, 0);
  EXPECT_EQ(TextAt(approval, "Entities/Entity[EntityId=2]/OutLinks/Link[LinkId=8]/Properties/ShowText"), "0");
  EXPECT_EQ(TextAt(approval, "Entities/Entity[EntityId=2]/OutLinks/Link[LinkId=7]/Properties/ShowText"), "1");
  EXPECT_EQ(approved.Text(), "Approved");
  EXPECT_EQ(TextAt(EntityOf(approval, 3), "Properties/ShowText"), "0");
  EXPECT_EQ(flow.nodes().Item("K|3").Text(), "");

  flow.findLink("K|8")->setSelected(false);
  net.ChangeShowTextStatus(approval, flow, 1);
  EXPECT_EQ(flow.nodes().Item("K|3").Text(), "Approved");
  EXPECT_EQ(TextAt(EntityOf(approval, 3), kDefaultText), "Approved") << "the texts themselves stay";
}

TEST_F(NetRenaming, ChangeEntityToDefaultRestoresTheKindsLookOnly) {
  xml::Node top = show(1);
  std::string before = nets.xml();
  for (const char* key : {"K|4", "K|6"}) {
    diagram::FlowNode& node = flow.nodes().Item(key);
    double left = node.Left();
    double top = node.Top();
    node.setWidth(333);
    node.setFillColor(0x123456);
    node.Font().setBold(true);
    node.setText("Shown");
    net.ChangeEntityToDefault(node, canvas_test::EntitiesPatternPath());
    xml::Node fresh = cPatternEngine().GetPattern(node.Tag(), canvas_test::EntitiesPatternPath());
    EXPECT_EQ(std::to_string(static_cast<int>(node.Width())), TextAt(fresh, "Properties/Width")) << key;
    EXPECT_EQ(node.FillColor(), cCustomize().GetLongColor(TextAt(fresh, "Properties/FillColor"))) << key;
    EXPECT_EQ(node.Font().Bold(), TextAt(fresh, "Properties/FontBold") == "1") << key;
    EXPECT_EQ(node.Text(), "Shown");
    EXPECT_EQ(node.Key(), key);
    EXPECT_EQ(node.Left(), left);
    EXPECT_EQ(node.Top(), top);
  }
  EXPECT_EQ(nets.xml(), before);
  flow.nodes().Item("K|4").setTag("Group");
  EXPECT_COM_ERROR(net.ChangeEntityToDefault(flow.nodes().Item("K|4"), canvas_test::EntitiesPatternPath()),
                   com::kObjectNotSet, " cNet.ChangeEntityToDefault() ");
}

}  // namespace
