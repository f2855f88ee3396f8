#include <gtest/gtest.h>

#include "cPatternEngine.h"
#include "cPosStates.h"
#include "cPosSubProcesses.h"
#include "cPreStates.h"
#include "case_name.h"
#include "model_fixture.h"
#include "testkit.h"

namespace {

using model_test::LoadFixture;

// The three link lists of one activity element.
struct Links {
  void bind(const xml::Node& owner) {
    pre.SetPreStatesXML(owner.selectSingleNode("PreStates"));
    pos.SetPosStatesXML(owner.selectSingleNode("PosStates"));
    sub.SetPosSubProcessesXML(owner.selectSingleNode("PosSubProcesses"));
  }
  cPreStates pre;
  cPosStates pos;
  cPosSubProcesses sub;
};

class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = LoadFixture("activity_links.xml");
    activity = doc.selectSingleNode("/Process/Activity[1]");
    links.bind(activity);
  }

  std::vector<int32_t> preConditions() {
    std::vector<int32_t> out;
    for (auto& link : pre.GetPreStatesAsCollection()) out.push_back(link->GetConditionId());
    return out;
  }

  xml::Document doc;
  xml::Node activity;
  Links links;
  cPreStates& pre = links.pre;
  cPosStates& pos = links.pos;
  cPosSubProcesses& sub = links.sub;
};

struct PreStateLookup {
  int32_t sttId;
  int32_t conditionId;  // 0 when no link has the id
};

void PrintTo(const PreStateLookup& c, std::ostream* os) { *os << "SttId " << c.sttId; }

class PreStateKeys : public LinksTest, public ::testing::WithParamInterface<PreStateLookup> {};

// The id is matched as its plain decimal text against direct `State` children only; the
// first of two links with one id is the one seen.
TEST_P(PreStateKeys, FirstLinkWhoseIdTextIsTheDecimalForm) {
  const PreStateLookup& c = GetParam();
  std::shared_ptr<cPreState> link = pre.GetPreState(c.sttId);
  EXPECT_EQ(pre.ExistState(c.sttId), c.conditionId != 0);
  EXPECT_EQ(link ? link->GetConditionId() : 0, c.conditionId);
  if (link) {
    EXPECT_EQ(link->GetSttId(), c.sttId);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PreStateKeys,
                         ::testing::Values(PreStateLookup{3, 30}, PreStateLookup{7, 70},
                                           PreStateLookup{-4, 40}, PreStateLookup{11, 0},
                                           PreStateLookup{99, 0}, PreStateLookup{0, 0}),
                         [](const auto& info) { return "State" + testkit::NumberName(info.param.sttId); });

TEST_F(LinksTest, PostStatesAndPostSubProcessesUseTheSameKeyRule) {
  EXPECT_TRUE(pos.ExistState(8));
  EXPECT_TRUE(pos.ExistState(9));
  EXPECT_FALSE(pos.ExistState(3));  // a pre-state only
  EXPECT_EQ(pos.GetPosState(9)->GetSttId(), 9);
  EXPECT_EQ(pos.GetPosState(10), nullptr);
  EXPECT_TRUE(sub.ExistSubProcess(13));
  EXPECT_FALSE(sub.ExistSubProcess(14));
  EXPECT_EQ(sub.GetPosSubProcess(12)->GetSubProId(), 12);
  EXPECT_EQ(sub.GetPosSubProcess(14), nullptr);
}

TEST_F(LinksTest, ZeroSevenIsReadAsSevenButNotFoundBySeven) {
  auto all = pre.GetPreStatesAsCollection();
  ASSERT_EQ(all.size(), 5u);  // the `Note` child is no link
  EXPECT_EQ(all[2]->GetSttId(), 7);
  EXPECT_EQ(all[2]->GetConditionId(), 700);
  EXPECT_EQ(pre.GetPreState(7)->GetConditionId(), 70);
}

TEST_F(LinksTest, DeleteRemovesOnlyTheFirstMatchAndIgnoresAbsentIds) {
  const std::string before = activity.selectSingleNode("PreStates").xml();
  EXPECT_TRUE(pre.DeletePreState(99));
  EXPECT_TRUE(pos.DeletePosState(99));
  EXPECT_TRUE(sub.DeletePosSubProcess(99));
  EXPECT_EQ(activity.selectSingleNode("PreStates").xml(), before);

  EXPECT_TRUE(pre.DeletePreState(3));
  EXPECT_EQ(preConditions(), (std::vector<int32_t>{70, 700, 31, 40}));
  EXPECT_EQ(pre.GetPreState(3)->GetConditionId(), 31);
  EXPECT_TRUE(pos.DeletePosState(8));
  EXPECT_TRUE(pos.ExistState(8));
  EXPECT_EQ(pos.GetPosStatesAsCollection().size(), 2u);
  EXPECT_TRUE(sub.DeletePosSubProcess(12));
  EXPECT_FALSE(sub.ExistSubProcess(12));
  EXPECT_EQ(sub.GetPosSubProcessAsCollection().size(), 1u);
}

TEST_F(LinksTest, GetHandsOutNewObjectsOverTheLiveElement) {
  auto first = pre.GetPreState(7);
  auto second = pre.GetPreState(7);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetXMLNode(), second->GetXMLNode());
  first->SetConditionId(-71);
  EXPECT_EQ(second->GetConditionId(), -71);
  EXPECT_EQ(activity.selectSingleNode("PreStates/State[2]/ConditionId").xml(),
            "<ConditionId>-71</ConditionId>");
  first->SetSttId(-12);
  EXPECT_EQ(activity.selectSingleNode("PreStates/State[2]/SttId").xml(), "<SttId>-12</SttId>");
  EXPECT_EQ(pre.GetPreState(-12)->GetConditionId(), -71);
  EXPECT_FALSE(pre.ExistState(7));
}

TEST_F(LinksTest, EmptyContainersGiveEmptyCollections) {
  xml::Node other = doc.selectSingleNode("/Process/Activity[2]");
  Links empty;
  empty.bind(other);
  EXPECT_TRUE(empty.pre.GetPreStatesAsCollection().empty());
  EXPECT_TRUE(empty.pos.GetPosStatesAsCollection().empty());
  EXPECT_TRUE(empty.sub.GetPosSubProcessAsCollection().empty());
  EXPECT_FALSE(empty.pre.ExistState(3));
  EXPECT_TRUE(empty.sub.DeleteAllPosSubProcess());
  EXPECT_FALSE(other.selectSingleNode("PosSubProcesses").hasChildNodes());
}

class NewLinks : public LinksTest {
 protected:
  model_test::TemplateHome templates;
};

// The activity's shortcut road: a link from the template, its id set, a copy added; the
// object made by Create stays outside the document.
TEST_F(NewLinks, AddStoresACopyAndTheCreatedObjectStaysOutside) {
  auto link = std::make_shared<cPreState>();
  xml::Node made = link->Create();
  EXPECT_EQ(made.nodeName(), "State");
  EXPECT_EQ(made, link->GetXMLNode());
  link->SetSttId(21);
  EXPECT_TRUE(pre.AddPreState(link));
  link->SetConditionId(99);
  std::shared_ptr<cPreState> stored = pre.GetPreState(21);
  EXPECT_EQ(stored->GetConditionId(), 0);  // the template's until it is set
  EXPECT_NE(stored->GetXMLNode(), made);
  stored->SetConditionId(210);
  EXPECT_EQ(pre.GetPreState(21)->GetConditionId(), 210);
  EXPECT_EQ(activity.selectSingleNode("PreStates").lastChild().xml(),
            "<State><SttId>21</SttId><ConditionId>210</ConditionId></State>");

  EXPECT_TRUE(pre.AddPreState(link));  // no duplicate test
  EXPECT_EQ(pre.GetPreStatesAsCollection().size(), 7u);
  EXPECT_EQ(pre.GetPreState(21)->GetConditionId(), 210);
}

TEST_F(NewLinks, PostLinksAreMadeFromTheirOwnTemplates) {
  auto state = std::make_shared<cPosState>();
  EXPECT_EQ(state->Create().xml(), "<State><SttId>0</SttId></State>");
  state->SetSttId(-3);
  EXPECT_TRUE(pos.AddPosState(state));
  EXPECT_EQ(pos.GetPosState(-3)->GetSttId(), -3);

  auto subProcess = std::make_shared<cPosSubProcess>();
  EXPECT_EQ(subProcess->Create().nodeName(), "SubProcess");
  subProcess->SetSubProId(40);
  EXPECT_TRUE(sub.AddPosSubProcess(subProcess));
  subProcess->SetSubProId(41);
  EXPECT_TRUE(sub.ExistSubProcess(40));
  EXPECT_FALSE(sub.ExistSubProcess(41));
  EXPECT_EQ(sub.GetPosSubProcessAsCollection().back()->GetSubProId(), 40);
}

// Rebuilding the post-sub-processes from the diagram: empty the list, then add each id once.
TEST_F(NewLinks, RebuildFromTheDiagram) {
  EXPECT_TRUE(sub.DeleteAllPosSubProcess());
  for (int32_t id : {13, 20, 13}) {
    if (sub.ExistSubProcess(id)) continue;
    auto link = std::make_shared<cPosSubProcess>();
    link->Create();
    link->SetSubProId(id);
    sub.AddPosSubProcess(link);
  }
  std::vector<int32_t> ids;
  for (auto& link : sub.GetPosSubProcessAsCollection()) ids.push_back(link->GetSubProId());
  EXPECT_EQ(ids, (std::vector<int32_t>{13, 20}));
  EXPECT_EQ(model_test::ChildNames(activity.selectSingleNode("PosSubProcesses")),
            (std::vector<std::string>{"SubProcess", "SubProcess"}));
}

TEST_F(NewLinks, FailedTemplateLoadKeepsTheOldBinding) {
  auto link = pre.GetPreState(3);
  templates.useTemplates("");
  EXPECT_COM_ERROR(link->Create(), prefs::kTemplatePathNotSet,
                   " cPatternEngine.GetPattern()  cPreState.Create() ");
  EXPECT_EQ(link->GetConditionId(), 30);
  templates.useTemplates(templates.file("no-templates"));
  cPosSubProcess unbound;
  com::ComError e = testkit::Catch([&] { unbound.Create(); });
  EXPECT_NE(e.number(), 0);
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cPosSubProcess.Create() ")) << e.source();
  EXPECT_TRUE(unbound.GetXMLNode().isNull());
}

// Every failure carries the number of its cause and the locations it passed, innermost first.
TEST_F(LinksTest, FailuresCarryTheirNumberAndLocations) {
  Links bad;
  bad.bind(doc.selectSingleNode("/Process/Faulty"));
  auto letters = bad.pre.GetPreStatesAsCollection()[0];
  auto huge = bad.pre.GetPreStatesAsCollection()[1];
  auto bare = bad.pos.GetPosStatesAsCollection()[0];
  auto blank = bad.sub.GetPosSubProcessAsCollection()[0];
  cPreStates unboundPre;
  cPosSubProcesses unboundSub;
  cPosStates missing;
  missing.SetPosStatesXML(activity.selectSingleNode("NoSuchContainer"));

  const std::string preBefore = activity.selectSingleNode("PreStates").xml();
  model_test::ExpectErrors({
      {"letters", [&] { letters->GetSttId(); }, com::kTypeMismatch, " cPreState.GetSttId() "},
      {"empty", [&] { letters->GetConditionId(); }, com::kTypeMismatch, " cPreState.GetConditionId() "},
      {"out of range", [&] { huge->GetSttId(); }, com::kOverflow, " cPreState.GetSttId() "},
      {"no ConditionId", [&] { huge->GetConditionId(); }, com::kObjectNotSet, " cPreState.GetConditionId() "},
      {"set without child", [&] { huge->SetConditionId(1); }, com::kObjectNotSet,
       " cPreState.SetConditionId() "},
      {"no SttId", [&] { bare->GetSttId(); }, com::kObjectNotSet, " cPosState.GetSttId() "},
      {"set no SttId", [&] { bare->SetSttId(1); }, com::kObjectNotSet, " cPosState.SetSttId() "},
      {"blank", [&] { blank->GetSubProId(); }, com::kTypeMismatch, " cPosSubProcess.GetSubProId() "},
      {"unbound link", [&] { cPreState().GetSttId(); }, com::kObjectNotSet, " cPreState.GetSttId() "},
      {"unbound set", [&] { cPosSubProcess().SetSubProId(1); }, com::kObjectNotSet,
       " cPosSubProcess.SetSubProId() "},
      {"unbound exist", [&] { unboundPre.ExistState(1); }, com::kObjectNotSet, " cPreStates.ExistState() "},
      {"unbound list", [&] { unboundPre.GetPreStatesAsCollection(); }, com::kObjectNotSet,
       " cPreStates.GetPreStatesAsCollection() "},
      {"missing container", [&] { missing.GetPosState(1); }, com::kObjectNotSet,
       " cPosStates.GetPosState() "},
      {"missing delete", [&] { missing.DeletePosState(1); }, com::kObjectNotSet,
       " cPosStates.DeletePosState() "},
      {"unbound delete all", [&] { unboundSub.DeleteAllPosSubProcess(); }, com::kObjectNotSet,
       " cPosSubProcesses.DeleteAllPosSubProcess() "},
      {"add none", [&] { pre.AddPreState(nullptr); }, com::kObjectNotSet, " cPreStates.AddPreState() "},
      {"add unbound", [&] { pos.AddPosState(std::make_shared<cPosState>()); }, com::kObjectNotSet,
       " cPosStates.AddPosState() "},
      {"add unbound sub", [&] { sub.AddPosSubProcess(std::make_shared<cPosSubProcess>()); },
       com::kObjectNotSet, " cPosSubProcesses.AddPosSubProcess() "},
  });
  EXPECT_EQ(activity.selectSingleNode("PreStates").xml(), preBefore);  // failed adds appended nothing
  EXPECT_EQ(activity.selectSingleNode("PosStates").childNodes().size(), 3u);
  EXPECT_TRUE(bad.pre.DeletePreState(5));  // a lookup never converts the stored keys
}

}  // namespace
