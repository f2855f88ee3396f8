#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "ui/recording_ui_services.h"

using canvas_test::Digest;
using canvas_test::NetOf;

namespace {

// The claims process as the fixture holds it: the top net, Handle's sub-net, the other nets.
const std::string kNet1 =
    "1: 1#1>20,25 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | ";
const std::string kNet2 = "2: 1#1 2#2>7 3#3 4#4>8 5#5 6#6>9 | ";
const std::string kBelow = "3: 1#1 | 4: 1#1 2#2>5 3#3 4#4 | 5: | 6: | ";
const std::string kBefore = kNet1 + kNet2 + kBelow;

// A message as the user saw it: "notice: text" for an information box with OK, "question: text"
// for a warning box with Yes and No and No as its default, both titled "VireoCanvas".
std::string Shown(const ui::Message& m) {
  if (m.caption != "VireoCanvas") return "caption " + m.caption;
  if (m.icon == ui::Icon::Information && m.buttons == ui::Buttons::Ok && !m.defaultButton)
    return "notice: " + m.text;
  if (m.icon == ui::Icon::Warning && m.buttons == ui::Buttons::YesNo && m.defaultButton == ui::Answer::No)
    return "question: " + m.text;
  return "other: " + m.text;
}

class NetDeleting : public testing::Test {
 protected:
  NetDeleting() {
    net.SetMsgRemoveLink("link stays");
    net.SetMsgRemoveEntitiesByRelated("some stay");
    net.SetMsgRemoveEntityByRelatedToRefined("shape stays");
    net.SetMsgRemoveEntityByRelatedButAsk("delete the sub-net too?");
  }
  // Draws the net of the id onto the control and returns it.
  xml::Node show(int id) {
    xml::Node shown = NetOf(nets, id);
    net.Draw(flow, shown, store);
    return shown;
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const ui::Message& m : ui.messages) out.push_back(Shown(m));
    return out;
  }
  void selectNodes(std::initializer_list<const char*> keys) {
    for (const char* key : keys) flow.nodes().Item(key).setSelected(true);
  }
  void selectLinks(std::initializer_list<const char*> keys) {
    for (const char* key : keys) flow.findLink(key)->setSelected(true);
  }

  canvas_test::CanvasHome home;
  ui::RecordingUiServices ui;
  cNet net{&ui};
  xml::Node nets = canvas_test::RefinedProcessNets();
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
};

// One deletion of the current node or link, what the user is asked, and the document after it.
struct DeletionRow {
  const char* name;
  int net;
  const char* node;  // the current node, or null
  const char* link;  // the current link, or null
  std::vector<ui::Answer> answers;
  std::vector<std::string> messages;
  std::string after;
  bool borro = false;
};

const std::vector<DeletionRow> kDeletions = {
    {"TitleNeverGoes", 1, "K|6", nullptr, {}, {}, kBefore},
    {"InputNeverGoes", 2, "K|2", nullptr, {}, {}, kBefore},
    {"OutputNeverGoes", 2, "K|5", nullptr, {}, {}, kBefore},
    {"RefinedWithoutSubNetGoesUnasked",
     1,
     "K|7",
     nullptr,
     {},
     {},
     "1: 1#1>20,25 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + kNet2 +
         kBelow},
    {"RefinedWithSubNetNo",
     1,
     "K|3",
     nullptr,
     {ui::Answer::No},
     {"question: delete the sub-net too?"},
     kBefore},
    // The sub-net and the nets below it go, the in-links leave their origins, and the mirror of
    // Escalate's link in Escalate's own sub-net is released.
    {"RefinedWithSubNetYes",
     1,
     "K|3",
     nullptr,
     {ui::Answer::Yes},
     {"question: delete the sub-net too?"},
     "1: 1#1>25 2#2>22,26 4#4 5#5 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | 4: 1#1 2#2>5 3#3 | 6: | ",
     true},
    {"StateIntoConnectedMirrorStays", 1, "K|1", nullptr, {}, {"notice: shape stays"}, kBefore},
    // Check's mirror in Handle's sub-net is free, its mirror in Escalate's is not: both stay.
    {"SecondMirrorConnectedKeepsBoth", 1, "K|2", nullptr, {}, {"notice: shape stays"}, kBefore},
    {"NoteGoesWithItsLinksUnasked",
     1,
     "K|8",
     nullptr,
     {},
     {},
     "1: 1#1>20 2#2>21,22 3#3>23 4#4 5#5>27 6#6 7#7 9#9 10#10 11#11 12#12 13#13 | " + kNet2 + kBelow},
    // The free mirror goes and the entities drawn after it move one place down.
    {"LinkWithFreeMirror",
     1,
     nullptr,
     "K|21",
     {},
     {},
     "1: 1#1>20,25 2#2>22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | "
     "2: 1#1 2#2>7 4#3>8 5#4 6#5>9 | " +
         kBelow},
    {"LinkOutOfRefinedIntoConnectedMirror", 1, nullptr, "K|23", {}, {"notice: link stays"}, kBefore},
    // Escalate's output mirror is free, Handle's input mirror is not: both stay.
    {"LinkBetweenRefinedKeepsBothMirrors", 1, nullptr, "K|27", {}, {"notice: link stays"}, kBefore},
    {"LinkWithoutRefinedEnd",
     1,
     nullptr,
     "K|25",
     {},
     {},
     "1: 1#1>20 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + kNet2 +
         kBelow},
};

void PrintTo(const DeletionRow& row, std::ostream* os) { *os << row.name; }

class Deletion : public NetDeleting, public testing::WithParamInterface<DeletionRow> {};

TEST_P(Deletion, FollowsTheRules) {
  const DeletionRow& row = GetParam();
  show(row.net);
  ui.answers.assign(row.answers.begin(), row.answers.end());
  std::string before = nets.xml();
  net.SetBorroActividadRefinada(!row.borro);
  if (row.node) {
    selectNodes({row.node});
    net.RemoveEntity(NetOf(nets, row.net), nets, flow);
    EXPECT_EQ(net.BorroActividadRefinada(), row.borro);
    diagram::FlowNode* node = flow.nodes().find(row.node);
    EXPECT_EQ(node == nullptr, row.after != kBefore) << "the node goes exactly when its entity does";
    EXPECT_TRUE(flow.SelNodes().empty()) << "the node ends unselected";
  } else {
    selectLinks({row.link});
    net.RemoveLink(nets, NetOf(nets, row.net), flow);
    EXPECT_EQ(flow.findLink(row.link) == nullptr, row.after != kBefore);
  }
  EXPECT_EQ(shown(), row.messages);
  EXPECT_EQ(Digest(nets), row.after);
  if (row.after == kBefore) {
    EXPECT_EQ(nets.xml(), before) << "a refusal changes nothing at all";
  }
}

INSTANTIATE_TEST_SUITE_P(ClaimsProcess, Deletion, testing::ValuesIn(kDeletions),
                         [](const testing::TestParamInfo<DeletionRow>& info) { return info.param.name; });

TEST_F(NetDeleting, RefinedDeletedWithYesLeavesTheControlConsistent) {
  show(1);
  ui.answers = {ui::Answer::Yes};
  selectNodes({"K|3"});
  net.RemoveEntity(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(flow.nodes().Count(), 12);
  for (const char* gone : {"K|20", "K|21", "K|23", "K|27"}) EXPECT_FALSE(flow.findLink(gone)) << gone;
  EXPECT_TRUE(flow.findLink("K|22"));
}

// The current node is the one selected last; whether it goes or stays, the other selected nodes
// stay selected for the RemoveEntities that follows it.
TEST_F(NetDeleting, RemoveEntityLeavesTheRestOfTheSelectionSelected) {
  show(1);
  auto selected = [this] {
    std::vector<std::string> keys;
    for (const diagram::FlowNode* node : flow.SelNodes()) keys.push_back(node->Key());
    return keys;
  };
  selectNodes({"K|9", "K|10", "K|8"});
  net.RemoveEntity(NetOf(nets, 1), nets, flow);
  EXPECT_FALSE(flow.nodes().find("K|8"));
  EXPECT_EQ(selected(), (std::vector<std::string>{"K|9", "K|10"}));

  flow.deselectAll();
  selectNodes({"K|9", "K|1"});
  net.RemoveEntity(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(shown(), std::vector<std::string>{"notice: shape stays"});
  EXPECT_TRUE(flow.nodes().find("K|1"));
  EXPECT_EQ(selected(), std::vector<std::string>{"K|9"});
}

TEST_F(NetDeleting, BothMirrorsOfALinkBetweenRefinedActivitiesGoTogether) {
  show(1);
  xml::Node mirror = canvas_test::EntityOf(NetOf(nets, 2), 6);
  mirror.selectSingleNode("OutLinks").removeChild(mirror.selectSingleNode("OutLinks/Link"));
  selectLinks({"K|27"});
  net.RemoveLink(nets, NetOf(nets, 1), flow);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Digest(nets),
            "1: 1#1>20,25 2#2>21,22,26 3#3>23 4#4 5#5 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | "
            "2: 1#1 2#2>7 3#3 4#4>8 5#5 | 3: 1#1 | 4: 1#1 2#2>5 3#3 | 5: | 6: | ");
}

TEST_F(NetDeleting, RemoveEntitiesLeavesRefinedActivitiesAndWhatTouchesThemOut) {
  show(1);
  selectNodes({"K|3", "K|4", "K|8", "K|6", "K|9"});
  net.RemoveEntities(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(shown(), std::vector<std::string>{"notice: some stay"});
  EXPECT_EQ(Digest(nets),
            "1: 1#1>20 2#2>21,22 3#3>23 4#4 5#5>27 6#6 7#7 10#10 11#11 12#12 13#13 | " + kNet2 + kBelow);
  for (const char* stays : {"K|3", "K|4", "K|6"}) EXPECT_TRUE(flow.nodes().find(stays)) << stays;
  for (const char* gone : {"K|8", "K|9"}) EXPECT_FALSE(flow.nodes().find(gone)) << gone;
  EXPECT_TRUE(flow.SelNodes().empty());
  EXPECT_TRUE(flow.SelLinks().empty());
}

TEST_F(NetDeleting, RemoveEntitiesOfLinksOnly) {
  show(1);
  selectLinks({"K|25", "K|24"});
  net.RemoveEntities(NetOf(nets, 1), nets, flow);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(
      Digest(nets),
      "1: 1#1>20 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8 9#9 10#10 11#11 12#12 13#13 | " + kNet2 + kBelow);

  // A selected link at a refined activity stays, with the notice, so its mirror is never orphaned.
  selectLinks({"K|23", "K|26"});
  net.RemoveEntities(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(shown(), std::vector<std::string>{"notice: some stay"});
  EXPECT_TRUE(flow.findLink("K|23"));
  EXPECT_FALSE(flow.findLink("K|26"));
  EXPECT_EQ(canvas_test::TextAt(NetOf(nets, 1), "Entities/Entity[EntityId=3]/OutLinks/Link/LinkId"), "23");
}

TEST_F(NetDeleting, RemoveEntitiesWithNothingSelectedDoesNothing) {
  show(1);
  std::string before = nets.xml();
  net.RemoveEntities(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(nets.xml(), before);
  EXPECT_EQ(flow.nodes().Count(), 13);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NetDeleting, RemoveChildNetsTakesEveryNetBelowAndKeepsTheNet) {
  net.RemoveChildNets(nets, NetOf(nets, 2));
  EXPECT_EQ(Digest(nets), kNet1 + kNet2 + "4: 1#1 2#2>5 3#3 4#4 | 6: | ");
  std::string before = nets.xml();
  net.RemoveChildNets(nets, NetOf(nets, 6));
  EXPECT_EQ(nets.xml(), before) << "a net without children";
}

TEST_F(NetDeleting, LoopingNetsAreRefusedBeforeAnythingGoes) {
  std::string before = nets.xml();
  NetOf(nets, 2).selectSingleNode("NetParentId").setText("5");
  std::string looping = nets.xml();
  EXPECT_COM_ERROR(net.RemoveChildNets(nets, NetOf(nets, 2)), com::kInvalidProcedureCall,
                   " cNet.RemoveChildNets() ");
  EXPECT_EQ(nets.xml(), looping);

  NetOf(nets, 2).selectSingleNode("NetParentId").setText("1");
  NetOf(nets, 6).selectSingleNode("NetParentId").setText("6");
  EXPECT_COM_ERROR(net.RemoveChildNets(nets, NetOf(nets, 6)), com::kInvalidProcedureCall,
                   " cNet.RemoveChildNets() ");

  // Handle's sub-net leads back to the net Handle is drawn in: nothing is asked or removed.
  NetOf(nets, 6).selectSingleNode("NetParentId").setText("0");
  NetOf(nets, 1).selectSingleNode("NetParentId").setText("5");
  show(1);
  selectNodes({"K|3"});
  std::string cyclic = nets.xml();
  EXPECT_COM_ERROR(net.RemoveEntity(NetOf(nets, 1), nets, flow), com::kInvalidProcedureCall,
                   " cNet.RemoveEntity() ");
  EXPECT_EQ(nets.xml(), cyclic);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(flow.nodes().find("K|3"));
}

TEST_F(NetDeleting, MissingObjectsRaise91WithTheChain) {
  show(1);
  EXPECT_COM_ERROR(net.RemoveEntity(NetOf(nets, 1), nets, flow), com::kObjectNotSet, " cNet.RemoveEntity() ");
  EXPECT_COM_ERROR(net.RemoveLink(nets, NetOf(nets, 1), flow), com::kObjectNotSet, " cNet.RemoveLink() ");
}

// A refined activity's sub-net that holds no mirror of a link at it has nothing of the link to
// release: the link goes like any other, and the sub-net stays as it was.
TEST_F(NetDeleting, ALinkWhoseMirrorIsMissingGoesLikeAnyOther) {
  show(1);
  xml::Node handleNet = NetOf(nets, 2);
  handleNet.selectSingleNode("Entities").removeChild(canvas_test::EntityOf(handleNet, 3));
  const std::string subNet = handleNet.xml();
  selectLinks({"K|21"});
  net.RemoveLink(nets, NetOf(nets, 1), flow);
  EXPECT_FALSE(flow.findLink("K|21"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(NetOf(nets, 2).xml(), subNet);
  EXPECT_EQ(Digest(nets),
            "1: 1#1>20,25 2#2>22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | "
            "2: 1#1 2#2>7 4#4>8 5#5 6#6>9 | " +
                kBelow);
}

// Refined activity 7 names no sub-net (0): a link into it and out of it is deleted like any
// other, and so is the activity with such links, without a word.
TEST_F(NetDeleting, LinksAtARefinedActivityWithoutSubNetGoLikeAnyOther) {
  xml::Node root = NetOf(nets, 1);
  const xml::Node into = canvas_test::EntityOf(root, 1).selectSingleNode("OutLinks/Link").cloneNode(true);
  into.selectSingleNode("LinkId").setText("41");
  into.selectSingleNode("EntityDstId").setText("7");
  canvas_test::EntityOf(root, 1).selectSingleNode("OutLinks").appendChild(into);
  const xml::Node out = into.cloneNode(true);
  out.selectSingleNode("LinkId").setText("42");
  out.selectSingleNode("EntityDstId").setText("4");
  canvas_test::EntityOf(root, 7).selectSingleNode("OutLinks").appendChild(out);
  root.selectSingleNode("LastEntityId").setText("42");
  const std::string below = Digest(nets).substr(Digest(nets).find(" | ") + 3);
  show(1);
  selectLinks({"K|41"});
  net.RemoveLink(nets, root, flow);
  EXPECT_FALSE(flow.findLink("K|41"));
  flow.deselectAll();
  selectNodes({"K|7"});
  net.RemoveEntity(root, nets, flow);
  EXPECT_FALSE(flow.nodes().find("K|7"));
  EXPECT_FALSE(flow.findLink("K|42"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Digest(nets),
            "1: 1#1>20,25 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + below);
}

// Refined activity 7 names as its sub-net a net that is not its own: another top net, or the
// sub-net of refined activity 5 beside it. It goes unasked with the notice, and every net stays.
TEST_F(NetDeleting, ARefinedActivityWithAnotherShapesSubNetGoesAloneWithANotice) {
  net.SetMsgRemoveSubNetForeign("sub-net belongs elsewhere");
  for (const char* named : {"6", "4", "2"}) {
    SCOPED_TRACE(named);
    nets = canvas_test::RefinedProcessNets();
    ui.messages.clear();
    ui.answers = {ui::Answer::Yes};
    canvas_test::EntityOf(NetOf(nets, 1), 7).selectSingleNode("SubNetId").setText(named);
    flow.nodes().Clear();
    show(1);
    selectNodes({"K|7"});
    net.RemoveEntity(NetOf(nets, 1), nets, flow);
    EXPECT_FALSE(flow.nodes().find("K|7"));
    EXPECT_FALSE(net.BorroActividadRefinada());
    EXPECT_EQ(shown(), std::vector<std::string>{"notice: sub-net belongs elsewhere"});
    EXPECT_EQ(Digest(nets),
              "1: 1#1>20,25 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 8#8>24 9#9 10#10 11#11 12#12 13#13 | " +
                  kNet2 + kBelow);
  }
}

// A net of the same parent that no other shape names is the activity's own, whatever its id.
TEST_F(NetDeleting, ARefinedActivitysOwnChildNetIsAskedForAndGoes) {
  canvas_test::EntityOf(NetOf(nets, 1), 7).selectSingleNode("SubNetId").setText("6");
  NetOf(nets, 6).selectSingleNode("NetParentId").setText("1");
  show(1);
  ui.answers = {ui::Answer::Yes};
  selectNodes({"K|7"});
  net.RemoveEntity(NetOf(nets, 1), nets, flow);
  EXPECT_EQ(shown(), std::vector<std::string>{"question: delete the sub-net too?"});
  EXPECT_TRUE(net.BorroActividadRefinada());
  EXPECT_FALSE(NetOf(nets, 6));
}

// Handle (K|3) names a sub-net the document no longer has: it, a link at it and a shape linked
// to it go unasked, with one notice, and no other net changes.
struct MissingSubNetRow {
  const char* name;
  const char* node;  // the current node, or null
  const char* link;  // the current link, or null
  std::string after;
};
void PrintTo(const MissingSubNetRow& row, std::ostream* os) { *os << row.name; }

const std::vector<MissingSubNetRow> kMissingSubNet = {
    // Escalate's mirror of the link from Escalate into Handle is released as for any deletion.
    {"RefinedActivityItself", "K|3", nullptr,
     "1: 1#1>25 2#2>22,26 4#4 5#5 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + kNet2 +
         "3: 1#1 | 4: 1#1 2#2>5 3#3 | 5: | 6: | "},
    {"LinkIntoIt", nullptr, "K|21",
     "1: 1#1>20,25 2#2>22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + kNet2 +
         kBelow},
    {"ShapeLinkedIntoIt", "K|1", nullptr,
     "1: 2#2>21,22,26 3#3>23 4#4 5#5>27 6#6 7#7 8#8>24 9#9 10#10 11#11 12#12 13#13 | " + kNet2 + kBelow},
};

class MissingSubNet : public NetDeleting, public testing::WithParamInterface<MissingSubNetRow> {};

TEST_P(MissingSubNet, GoesAndSaysTheSubNetWasAlreadyMissing) {
  const MissingSubNetRow& row = GetParam();
  net.SetMsgRemoveSubNetMissing("sub-net already missing");
  show(1);
  canvas_test::EntityOf(NetOf(nets, 1), 3).selectSingleNode("SubNetId").setText("99");
  if (row.node) {
    selectNodes({row.node});
    net.RemoveEntity(NetOf(nets, 1), nets, flow);
    EXPECT_FALSE(flow.nodes().find(row.node));
    EXPECT_FALSE(net.BorroActividadRefinada()) << "no sub-net was deleted";
  } else {
    selectLinks({row.link});
    net.RemoveLink(nets, NetOf(nets, 1), flow);
    EXPECT_FALSE(flow.findLink(row.link));
  }
  EXPECT_EQ(shown(), std::vector<std::string>{"notice: sub-net already missing"});
  EXPECT_EQ(Digest(nets), row.after);
}

INSTANTIATE_TEST_SUITE_P(ClaimsProcess, MissingSubNet, testing::ValuesIn(kMissingSubNet),
                         [](const testing::TestParamInfo<MissingSubNetRow>& info) {
                           return info.param.name;
                         });

TEST_F(NetDeleting, WithoutUiServicesAMissingSubNetChangesNothing) {
  cNet silent;
  show(1);
  canvas_test::EntityOf(NetOf(nets, 1), 3).selectSingleNode("SubNetId").setText("99");
  std::string before = nets.xml();
  selectNodes({"K|3"});
  EXPECT_COM_ERROR(silent.RemoveEntity(NetOf(nets, 1), nets, flow), com::kObjectNotSet,
                   " cNet.RemoveEntity() ");
  selectLinks({"K|21"});
  EXPECT_COM_ERROR(silent.RemoveLink(nets, NetOf(nets, 1), flow), com::kObjectNotSet, " cNet.RemoveLink() ");
  EXPECT_EQ(nets.xml(), before);
  EXPECT_TRUE(flow.nodes().find("K|3"));
}

TEST_F(NetDeleting, WithoutUiServicesNothingChangesWhereTheUserWouldBeTold) {
  cNet silent;
  show(1);
  std::string before = nets.xml();
  selectNodes({"K|1"});
  EXPECT_COM_ERROR(silent.RemoveEntity(NetOf(nets, 1), nets, flow), com::kObjectNotSet,
                   " cNet.RemoveEntity() ");
  flow.deselectAll();
  selectNodes({"K|3", "K|8"});
  EXPECT_COM_ERROR(silent.RemoveEntities(NetOf(nets, 1), nets, flow), com::kObjectNotSet,
                   " cNet.RemoveEntities() ");
  EXPECT_EQ(nets.xml(), before);
  EXPECT_EQ(flow.nodes().Count(), 13);

  flow.deselectAll();
  selectNodes({"K|7"});
  silent.RemoveEntity(NetOf(nets, 1), nets, flow);
  EXPECT_FALSE(flow.nodes().find("K|7")) << "a deletion that says nothing needs no services";
}

}  // namespace
