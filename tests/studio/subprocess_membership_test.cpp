#include "subprocess_membership.h"

#include <functional>
#include <string>
#include <vector>

#include "passes_fixture.h"

namespace {

using passes_test::PassesTest;
using Strings = std::vector<std::string>;

class MembershipTest : public PassesTest {
 public:
  void SetUp() override { Open("claims_walk.xml"); }

  xml::Node Nets() const { return At("/BPDefinition/KorvanBPGraph/Nets"); }
  void Walk() { VireoStudio::UpdateSubproIdByQueues(Nets(), process); }

  std::string SubProcess(int id) const {
    return "/BPDefinition/KorvanBPEngine/BusinessProcess/SubProcesses/SubProcess[SubProId='" +
           std::to_string(id) + "']";
  }
  Strings Activities(int subProId) const {
    return Texts(SubProcess(subProId) + "/Activities/Activity/ActId");
  }
  Strings States(int subProId) const { return Texts(SubProcess(subProId) + "/States/State/SttId"); }
  std::string ActivitySubProId(int actId) const {
    return Text("/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='" +
                std::to_string(actId) + "']/SubProId");
  }
  void ExpectMarksCleared() const {
    for (const std::string& mark : Texts("//Nets/Net/Entities/Entity/Mark")) EXPECT_EQ(mark, "0");
  }
  // Adds a link from one entity of a net to another.
  void Link(int net, int from, int to) {
    xml::Node outLinks = At(EntityPath(net, from) + "/OutLinks");
    xml::Node link = outLinks.appendChild(doc.createElement("Link"));
    link.appendChild(doc.createElement("EntityDstId")).setText(std::to_string(to));
  }
};

TEST_F(MembershipTest, MembersAreReachedThroughSubNetsAndStopAtOtherSubProcesses) {
  Walk();
  // Activity 1 after the sub-process, the initial activity 3 that opens it, activity 4 of the
  // refined activity's sub-net; not activity 5, which only leads into it, nor the final activity 6.
  EXPECT_EQ(Activities(10), (Strings{"1", "3", "4"}));
  // The sub-process's own state stays; state 30, no longer drawn, goes.
  EXPECT_EQ(States(10), (Strings{"9", "7", "8"}));
  // The sub-net's way out into sub-process 20 brings none of its members in, nor the reverse.
  EXPECT_EQ(Activities(20), (Strings{"2"}));
  EXPECT_EQ(States(20), (Strings{"19"}));
  // A sub-process without a shape keeps its lists.
  EXPECT_EQ(Activities(40), (Strings{"50"}));
  EXPECT_EQ(States(40), (Strings{"39"}));
  // The initial activity reached holds its sub-process; ordinary members are not given one here.
  EXPECT_EQ(ActivitySubProId(3), "10");
  EXPECT_EQ(ActivitySubProId(4), "0");
  ExpectMarksCleared();
}

TEST_F(MembershipTest, DiagramVariants) {
  struct Case {
    const char* name;
    std::function<void(MembershipTest&)> change;
    int subProId;
    Strings activities;
    Strings states;
  };
  const std::vector<Case> cases = {
      {"no sub-process shapes: the lists stay",
       [](MembershipTest& t) {
         t.SetText(t.EntityPath(1, 2) + "/Type", "Note");
         t.SetText(t.EntityPath(1, 8) + "/Type", "Note");
       },
       10,
       {"50"},
       {"9", "30"}},
      {"a sub-process shape without links keeps only its own state",
       [](MembershipTest& t) {
         t.At(t.EntityPath(1, 8) + "/OutLinks").removeChild(t.At(t.EntityPath(1, 8) + "/OutLinks/Link"));
       },
       20,
       {},
       {"19"}},
      {"the same sub-process drawn twice: the later shape decides",
       [](MembershipTest& t) { t.SetText(t.EntityPath(1, 8) + "/SubProId", "10"); },
       10,
       {"2"},
       {"9"}},
      {"a shape of a sub-process the model lacks starts no walk: the lists stay",
       [](MembershipTest& t) { t.SetText(t.EntityPath(1, 2) + "/SubProId", "99"); },
       10,
       {"50"},
       {"9", "30"}},
      {"a sub-net without the connector of the linking shape is not entered",
       [](MembershipTest& t) { t.SetText(t.EntityPath(2, 1) + "/EntityParentId", "99"); },
       10,
       {"1", "3"},
       {"9", "7"}},
      {"a member linked to a member of another sub-process joins both (first)",
       [](MembershipTest& t) { t.Link(1, 9, 4); },
       10,
       {"1", "3", "2", "4"},
       {"9", "7", "8"}},
      {"a member linked to a member of another sub-process joins both (second)",
       [](MembershipTest& t) { t.Link(1, 9, 4); },
       20,
       {"2", "1", "4"},
       {"19", "7", "8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("claims_walk.xml");
    c.change(*this);
    Walk();
    EXPECT_EQ(Activities(c.subProId), c.activities);
    EXPECT_EQ(States(c.subProId), c.states);
    ExpectMarksCleared();
  }
}

TEST_F(MembershipTest, BrokenDiagramsRaise) {
  struct Case {
    const char* name;
    std::function<void(MembershipTest&)> change;
    const char* tail;
  };
  const char* walk = " cDocument.UpdateSubproIdByQueues() ";
  const std::vector<Case> cases = {
      {"a link to a shape its net lacks",
       [](MembershipTest& t) { t.SetText(t.EntityPath(1, 3) + "/OutLinks/Link/EntityDstId", "42"); }, walk},
      {"an entity without its mark",
       [](MembershipTest& t) { t.At(t.EntityPath(1, 9)).removeChild(t.At(t.EntityPath(1, 9) + "/Mark")); },
       " cDocument.ClearMarksInEntities()  cDocument.UpdateSubproIdByQueues() "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("claims_walk.xml");
    c.change(*this);
    EXPECT_COM_ERROR(Walk(), com::kObjectNotSet, c.tail);
  }
}

TEST_F(MembershipTest, IdsBeyondSixteenBits) {
  Open("deep_ids.xml");
  Walk();
  EXPECT_EQ(Activities(33000), (Strings{"33002"}));
  EXPECT_EQ(States(33000), (Strings{"32999", "33003"}));
  EXPECT_EQ(ActivitySubProId(33002), "33000");
  ExpectMarksCleared();
}

}  // namespace
