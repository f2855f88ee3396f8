#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "cCondition.h"
#include "cState.h"
#include "cStates.h"
#include "case_name.h"
#include "model_drawing.h"
#include "net/General.h"

namespace {

using studio_test::ModelDrawing;

constexpr const char* kDefaultScript = "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

class DrawnLinks : public ModelDrawing {
 protected:
  // The flow of the model: each activity with its pre-states (state:condition) and post-states,
  // each state with its conditions (id, notified kind and activity), each sub-process with its
  // member activities.
  std::string ModelFlow() const {
    std::string out;
    for (const xml::Node& a : Process().selectNodes("Activities/Activity")) {
      out += "A" + Text(a, "ActId") + " pre";
      for (const xml::Node& s : a.selectNodes("PreStates/State"))
        out += " " + Text(s, "SttId") + ":" + Text(s, "ConditionId");
      out += " post";
      for (const xml::Node& s : a.selectNodes("PosStates/State")) out += " " + Text(s, "SttId");
      out += "; ";
    }
    for (const xml::Node& s : Process().selectNodes("States/State")) {
      out += "S" + Text(s, "SttId");
      for (const xml::Node& c : s.selectNodes("Conditions/Condition"))
        out += " c" + Text(c, "ConditionId") + "=" + Text(c, "NotifyEntity/Type") +
               Text(c, "NotifyEntity/ActId");
      out += "; ";
    }
    for (const xml::Node& p : Process().selectNodes("SubProcesses/SubProcess")) {
      out += "P" + Text(p, "SubProId") + " members";
      for (const xml::Node& a : p.selectNodes("Activities/Activity/ActId")) out += " " + a.text();
      out += "; ";
    }
    return out;
  }
  // A description block as "English=Cond. 1* Spanish=", the default language starred, the
  // languages in alphabetical order (a link keeps its default language last).
  static std::string Languages(const xml::Node& block) {
    std::vector<std::string> entries;
    for (const xml::Node& l : block.selectNodes("Languages/Language"))
      entries.push_back(l.selectSingleNode("LanguageId").text() + "=" +
                        l.selectSingleNode("Description").text() +
                        (l.selectSingleNode("Default").text() == "1" ? "*" : ""));
    std::ranges::sort(entries);
    std::string out;
    for (const std::string& entry : entries) out += (out.empty() ? "" : " ") + entry;
    return out;
  }
  // What a net link carries: state:condition, shown flag and texts.
  static std::string Carried(const xml::Node& link) {
    return link.selectSingleNode("SttId").text() + ":" + link.selectSingleNode("ConditionId").text() +
           " show " + link.selectSingleNode("Properties/ShowText").text() + " " +
           Languages(link.selectSingleNode("Properties/Description"));
  }
  diagram::FlowLink& DiagramLink(const std::string& key) const { return *Flow().findLink(key); }
  std::string ModelAndNets() const { return Process().xml() + document->Nets().xml(); }
};

// A branch from a state, a sub-process or an input connector to an activity of some kind.
struct BranchCase {
  const char* origin;
  const char* destination;
  const char* flow;
};

std::ostream& operator<<(std::ostream& out, const BranchCase& c) {
  return out << c.origin << " to " << c.destination;
}

class GuardedBranches : public DrawnLinks, public testing::WithParamInterface<BranchCase> {};

const BranchCase kBranches[] = {
    {"State", "Activity", "A42 pre 41:1 post; S41 c1=L42; "},
    {"State", "External_Process", "A42 pre 41:1 post; S41 c1=R42; "},
    {"State", "FinalActivity", "A42 pre 41:1 post; S41 c1=R42; "},
    // The state that stands for the sub-process guards the branch.
    {"Subprocess", "Activity", "A43 pre 41:1 post; S41 c1=L43; P42 members; "},
};

TEST_P(GuardedBranches, TheFirstBranchGetsTheDefaultConditionAndNoLabel) {
  const BranchCase& c = GetParam();
  const std::string origin = Draw(c.origin, 100, 100);
  const std::string destination = Draw(c.destination, 300, 100);
  const std::string link = Link(origin, destination);

  EXPECT_EQ(ModelFlow(), c.flow);
  const std::shared_ptr<cState> state = document->GetBusinessProcess()->GetStates()->GetState("41");
  ASSERT_TRUE(state);
  const model::Collection<cCondition> conditions = state->GetConditionsAsCollection();
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0]->GetEvalCode(), kDefaultScript);
  EXPECT_EQ(Languages(conditions[0]->GetDescription()), "English=Cond. 1* Spanish=");
  // Stamped on the link with the condition's texts, which the only branch does not show.
  EXPECT_EQ(Carried(OutLink(origin, link)), "41:1 show 0 English=Cond. 1* Spanish=");
  EXPECT_EQ(DiagramLink(link).Text(), "");
  EXPECT_EQ(Flow().SelectedLink(), &DiagramLink(link));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GuardedBranches, testing::ValuesIn(kBranches), [](const auto& info) {
  return testkit::TextsName({info.param.origin, info.param.destination});
});

TEST_F(DrawnLinks, ASecondBranchTakesTheNextConditionAndBothShowTheirLabels) {
  const std::string state = Draw("State", 100, 100);
  const std::string first = Draw("Activity", 300, 50);
  const std::string second = Draw("FinalActivity", 300, 200);
  const std::string one = Link(state, first);
  const std::string two = Link(state, second);

  EXPECT_EQ(ModelFlow(), "A42 pre 41:1 post; A43 pre 41:2 post; S41 c1=L42 c2=R43; ");
  EXPECT_EQ(Carried(OutLink(state, one)), "41:1 show 1 English=Cond. 1* Spanish=");
  EXPECT_EQ(Carried(OutLink(state, two)), "41:2 show 1 English=Cond. 2* Spanish=");
  EXPECT_EQ(DiagramLink(one).Text(), "Cond. 1");
  EXPECT_EQ(DiagramLink(two).Text(), "Cond. 2");
  EXPECT_EQ(Flow().SelLinks(), std::vector<diagram::FlowLink*>{&DiagramLink(two)});
}

// The entity whose link label changed last is kept for later queries, but not past its
// document: a closed document's tree is freed with it.
TEST_F(DrawnLinks, ADocumentClosedAfterALabelChangeLeavesNothingOfItsTreeBehind) {
  Link(Draw("State", 100, 100), Draw("Activity", 300, 50));
  ASSERT_TRUE(VireoCanvas::General::oLinkEntityXml());
  document.reset();
  EXPECT_FALSE(VireoCanvas::General::oLinkEntityXml());
}

// Links that make no condition: a post-state, the membership of an initial activity, or nothing.
TEST_F(DrawnLinks, OtherPairsMakePostStatesMembershipOrNothing) {
  const struct {
    const char* origin;
    const char* destination;
    const char* flow;
  } cases[] = {
      {"Activity", "State", "A41 pre post 42; S42; "},
      {"External_Process", "State", "A41 pre post 42; S42; "},
      {"Initial_Activity", "Subprocess", "A41 pre post 42; S42; P43 members 41; "},
      {"Activity", "Subprocess", "A41 pre post; S42; P43 members; "},
      {"Note", "Activity", "A41 pre post; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.origin) + " to " + c.destination);
    Reopen();
    const std::string origin = Draw(c.origin, 100, 100);
    const std::string destination = Draw(c.destination, 300, 100);
    const std::string link = Link(origin, destination);
    EXPECT_EQ(ModelFlow(), c.flow);
    EXPECT_EQ(Carried(OutLink(origin, link)).substr(0, 3), "0:0");
  }
}

TEST_F(DrawnLinks, WithoutItsDiagramLinkTheConditionIsMadeAndNothingStamped) {
  const std::string state = Draw("State", 100, 100);
  const std::string activity = Draw("Activity", 300, 100);
  const std::string nets = document->Nets().xml();
  document->AddLinkToBusinessProcess(state, activity, Patterns());
  EXPECT_EQ(ModelFlow(), "A42 pre 41:1 post; S41 c1=L42; ");
  EXPECT_EQ(document->Nets().xml(), nets);
}

// A link at a refined activity gives its sub-net a connector at the centre of the other shape.
TEST_F(DrawnLinks, ALinkAtARefinedActivityAddsAConnectorToItsSubNet) {
  const std::string refined = Draw("Refined_Activity", 300, 100);
  const std::string state = Draw("State");
  const std::string subProcess = Draw("Subprocess");
  const auto name = [&](const std::string& key, const std::string& text) {
    Entity(key).selectSingleNode("Properties/Description/Languages/Language/Description").setText(text);
  };
  name(state, "Checked");
  name(subProcess, "Billing");
  // Centres (71.5, 40.5) and (152.5, 301.5): halves go to the even number.
  Flow().nodes().Item(state).setBounds({41, 10, 61, 61});
  Flow().nodes().Item(subProcess).setBounds({100, 250, 105, 103});
  Link(refined, state);
  Link(subProcess, refined);
  const std::string before = ModelFlow();

  const xml::Node subNet = document->Nets().selectSingleNode("Net[NetId='2']");
  ASSERT_TRUE(subNet);
  const auto connector = [&](const std::string& standsFor) {
    const xml::Node made =
        subNet.selectSingleNode("Entities/Entity[EntityParentId='" + standsFor.substr(2) + "']");
    if (!made) return std::string("none");
    const int32_t x =
        std::stoi(Text(made, "Properties/CoordX")) + std::stoi(Text(made, "Properties/Width")) / 2;
    const int32_t y =
        std::stoi(Text(made, "Properties/CoordY")) + std::stoi(Text(made, "Properties/Height")) / 2;
    return Text(made, "Type") + " " + IdsOn(made) + " at " + std::to_string(x) + "," + std::to_string(y) +
           " " + Languages(made.selectSingleNode("Properties/Description"));
  };
  EXPECT_EQ(connector(state), "OutputEntity 0/0/41 at 72,40 English=Checked* Spanish=");
  EXPECT_EQ(connector(subProcess), "InputEntity 43/0/0 at 152,302 English=Billing* Spanish=");
  EXPECT_EQ(Text(subNet, "LastEntityId"), "3");
  EXPECT_EQ(ModelFlow(), before);
}

// Inside a sub-net: branches from input connectors and post-states through output connectors.
TEST_F(DrawnLinks, ConnectorsStandForWhatTheParentNetLinks) {
  const std::string refined = Draw("Refined_Activity", 300, 100);
  const std::string state = Draw("State");            // 41
  const std::string subProcess = Draw("Subprocess");  // state 42, sub-process 43
  const std::string later = Draw("State");            // 44
  const std::string laterProcess = Draw("Subprocess");
  const std::string stateLink = Link(state, refined);
  Link(subProcess, refined);
  Link(refined, later);
  Link(refined, laterProcess);
  EnterSubNet(refined);
  const std::string fromState = ConnectorFor(state);
  const std::string fromProcess = ConnectorFor(subProcess);
  const std::string toLater = ConnectorFor(later);
  const std::string toProcess = ConnectorFor(laterProcess);

  const std::string first = Draw("Activity");  // 47
  Link(fromState, first);
  Link(fromProcess, first);
  Link(first, toLater);
  Link(first, toProcess);
  EXPECT_EQ(ModelFlow(),
            "A47 pre 41:1 42:1 post 44; S41 c1=L47; S42 c1=L47; S44; S45; P43 members; P46 members; ");
  // The parent net's link from the state into the refined activity carries the condition and
  // shows its text (it is no branch to an activity there).
  const xml::Node root = document->Nets().selectSingleNode("Net[NetId='1']");
  EXPECT_EQ(
      Carried(EntityOf(root, state).selectSingleNode("OutLinks/Link[LinkId='" + stateLink.substr(2) + "']")),
      "41:1 show 1 English=Cond. 1* Spanish=");

  // A connector with both ids stands for its state; one with neither stands for nothing.
  const std::string both = Shape("InputEntity");
  Entity(both).selectSingleNode("SttId").setText("41");
  Entity(both).selectSingleNode("SubProId").setText("43");
  const std::string neither = Shape("InputEntity");
  const std::string second = Draw("External_Process");  // 48
  Link(both, second);
  Link(neither, second);
  EXPECT_EQ(ModelFlow(),
            "A47 pre 41:1 42:1 post 44; A48 pre 41:2 post; S41 c1=L47 c2=R48; S42 c1=L47; S44; S45; "
            "P43 members; P46 members; ");
}

// Three levels: a state of the root net into refined activity R1; in R1's sub-net, its
// connector into refined activity R2; in R2's sub-net, the connector of that connector.
class NestedLinks : public DrawnLinks {
 protected:
  void SetUp() override {
    DrawnLinks::SetUp();
    Build();
  }
  void Build() {
    refined1 = Draw("Refined_Activity", 300, 100);
    state = Draw("State");  // 41
    rootLink = Link(state, refined1);
    EnterSubNet(refined1);
    refined2 = Draw("Refined_Activity", 300, 100);
    middleConnector = ConnectorFor(state);
    middleLink = Link(middleConnector, refined2);
    EnterSubNet(refined2);
    activity = Draw("Activity");  // 42
    deepConnector = ConnectorFor(middleConnector);
  }
  xml::Node NetOf(int32_t id) const {
    return document->Nets().selectSingleNode("Net[NetId='" + std::to_string(id) + "']");
  }

  std::string refined1, state, rootLink, refined2, middleConnector, middleLink, activity, deepConnector;
};

TEST_F(NestedLinks, ABranchFromAConnectorIsStampedOnEveryLevelUp) {
  const std::string deepLink = Link(deepConnector, activity);
  EXPECT_EQ(ModelFlow(), "A42 pre 41:1 post; S41 c1=L42; ");
  const std::string carried = "41:1 show 1 English=Cond. 1* Spanish=";
  EXPECT_EQ(Carried(OutLink(deepConnector, deepLink)), "41:1 show 0 English=Cond. 1* Spanish=");
  EXPECT_EQ(Carried(EntityOf(NetOf(2), middleConnector).selectSingleNode("OutLinks/Link")), carried);
  EXPECT_EQ(Carried(EntityOf(NetOf(1), state).selectSingleNode("OutLinks/Link")), carried);
}

TEST_F(NestedLinks, ParentNetsInALoopRaiseBeforeAnythingChanges) {
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"a sub-net its own parent", [this] { NetOf(3).selectSingleNode("NetParentId").setText("3"); }},
      {"the root net below the deepest",
       [this] {
         NetOf(1).selectSingleNode("NetParentId").setText("3");
         EntityOf(NetOf(1), state).selectSingleNode("EntityParentId").setText("1");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Build();
    c.damage();
    NetLink(deepConnector, activity);
    const std::string before = ModelAndNets();
    const com::ComError error =
        testkit::Catch([&] { document->AddLinkToBusinessProcess(deepConnector, activity, ""); });
    EXPECT_EQ(error.number(), com::kInvalidProcedureCall);
    EXPECT_NE(error.description().find("form a loop"), std::string::npos) << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.AddLinkToBusinessProcess() "))
        << error.source();
    EXPECT_EQ(ModelAndNets(), before);
  }
}

}  // namespace
