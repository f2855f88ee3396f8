/*
 * Checks that the sub-process collection and its wrappers read and change a process document as
 * expected, comparing ids, XML text and error numbers. The common fixture loads one document,
 * binds a list to its `SubProcesses` element and takes a wrapper over the first entry; the tests
 * then edit through the wrappers or straight in the nodes and look at the result from the other
 * side. Much turns on whether a node is the stored element or a detached copy, so the tests edit
 * one and confirm that the other stayed as it was. `RemoveAllStates` builds small documents of its
 * own from a table, and `NewSubProcesses` adds the templates that `Create()` needs. Failing calls
 * are checked for their number, for the chain of locations, and in several tests for data left
 * unchanged.
 */
#include <gtest/gtest.h>

#include "cPatternEngine.h"
#include "cSubProcesses.h"
#include "case_name.h"
#include "model_fixture.h"
#include "testkit.h"

namespace {

using model_test::LoadFixture;

// Holds one freshly loaded document per test, so edits made by one test don't reach the next. The
// stored keys are "7", "8" and "07", in that order; "8" starts with empty lists and "07" carries
// values that can't be converted.
class SubProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = LoadFixture("subprocesses.xml");
    container = doc.selectSingleNode("/BusinessProcess/SubProcesses");
    list.SetSubProcessesXML(container);
    billing = list.GetSubProcess("7");
    // A fatal failure here makes gtest skip the test body, so the tests can use `billing` without
    // a null check.
    ASSERT_TRUE(billing);
  }

  // Reads the raw `SubProId` texts in document order instead of asking the wrappers, because a
  // converted id would show "07" and "7" as the same 7.
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const xml::Node& id : container.selectNodes("SubProcess/SubProId")) out.push_back(id.text());
    return out;
  }
  // Looks the entry up afresh in the live `States` element on each call. The index starts at 0:
  // entry(0) is state 21, entry(1) and entry(3) are the two entries of state 20, entry(4) is state
  // 23.
  xml::Node entry(int index) { return billing->GetStates().childNodes()[index]; }

  // Declared before the handles and wrappers over its nodes, so it is destroyed after them.
  xml::Document doc;
  xml::Node container;
  cSubProcesses list;
  std::shared_ptr<cSubProcess> billing;  // the first sub-process, over the stored element
};

// ---- the collection ---------------------------------------------------------------------------

TEST_F(SubProcessesTest, KeysAreWholeTextsAndDeleteTakesTheDecimalForm) {
  struct Case {
    const char* key;
    const char* stateIdText;  // nullptr: no sub-process has the key
  };
  // "7" and "07" are different keys with different entries, and " 7" isn't trimmed to match "7".
  // The entry "07" has an empty state id, which is why its expected text is "" and not nullptr.
  for (const Case& c :
       {Case{"7", "20"}, Case{"07", ""}, Case{" 7", nullptr}, Case{"8", "30"}, Case{"9", nullptr}}) {
    SCOPED_TRACE(c.key);
    std::shared_ptr<cSubProcess> found = list.GetSubProcess(c.key);
    EXPECT_EQ(list.ExistSubProcess(c.key), c.stateIdText != nullptr);
    // Must be an ASSERT: `found` is dereferenced below, and the existence test and the look-up
    // have to agree for the same key.
    ASSERT_EQ(found != nullptr, c.stateIdText != nullptr);
    if (found) {
      EXPECT_EQ(found->GetXMLNode().selectSingleNode("SubProcessStateId").text(), c.stateIdText);
    }
  }
  // Deleting an id that isn't stored still returns true and leaves the list as it was.
  EXPECT_TRUE(list.DeleteSubProcess(9));
  EXPECT_EQ(keys(), (std::vector<std::string>{"7", "8", "07"}));
  // The number 7 is looked for as the text "7", so the entry "07" survives.
  EXPECT_TRUE(list.DeleteSubProcess(7));
  EXPECT_EQ(keys(), (std::vector<std::string>{"8", "07"}));
  EXPECT_EQ(billing->GetSubProId(), 7);  // still bound to the removed element
}

// The look-up by state answers as a walk of the items would, after every kind of change.
TEST_F(SubProcessesTest, TheSubProcessOfAStateFollowsEveryChange) {
  // Answers with the raw `SubProId` text, so the tests can tell which entry was found, and turns a
  // null result into "none".
  const auto subProcessOf = [&](int32_t sttId) {
    std::shared_ptr<cSubProcess> found = list.GetSubProcessOfState(sttId);
    return found ? found->GetXMLNode().selectSingleNode("SubProId").text() : std::string("none");
  };
  EXPECT_EQ(subProcessOf(20), "7");
  EXPECT_EQ(subProcessOf(30), "8");
  // The entry "07" has a blank state id; it must neither match 0 nor make the look-up fail.
  EXPECT_EQ(subProcessOf(0), "none");  // an empty id is no state's

  auto twin = std::make_shared<cSubProcess>();
  // The clone keeps state id 30 while its key becomes 40, so from here on two stored entries claim
  // the same state.
  twin->SetSubProcessXML(list.GetSubProcess("8")->GetXMLNode().cloneNode(true));
  twin->SetSubProId(40);
  EXPECT_TRUE(list.AddSubProcess(twin));
  EXPECT_EQ(subProcessOf(30), "8");  // the first of the two in the document

  // With 8 gone the answer has to pass to the next holder of state 30. A look-up that simply
  // dropped the state along with 8 would answer "none" here.
  EXPECT_TRUE(list.DeleteSubProcess(8));
  EXPECT_EQ(subProcessOf(30), "40");
  auto moved = list.GetSubProcess("7");
  // Writes the state id straight into the live node, past the wrapper's setter. After the modify
  // below, the look-up has to reflect the text that the element now holds.
  moved->GetXMLNode().selectSingleNode("SubProcessStateId").setText("30");
  // The modified entry goes to the end, so the order becomes 07, 40, 7 and 40 is now the first
  // with state 30.
  EXPECT_TRUE(list.ModifySubProcess(moved));
  EXPECT_EQ(subProcessOf(20), "none");
  EXPECT_EQ(subProcessOf(30), "40");  // 7 moved after it
}

// The editor's road: a wrapper over a deep copy, edited, written back; it moves last.
TEST_F(SubProcessesTest, ModifyWritesACopyBackLast) {
  auto edited = std::make_shared<cSubProcess>();
  // The deep copy is detached: activity 9 reaches the collection through `ModifySubProcess` and
  // not before.
  edited->SetSubProcessXML(billing->GetXMLNode().cloneNode(true));
  edited->AddActivity(9);
  EXPECT_FALSE(billing->ExistActivity(9));
  // The stored "7" is taken out and the edited one appended, which turns 7, 8, 07 into 8, 07, 7.
  EXPECT_TRUE(list.ModifySubProcess(edited));
  EXPECT_EQ(keys(), (std::vector<std::string>{"8", "07", "7"}));
  EXPECT_TRUE(list.GetSubProcess("7")->ExistActivity(9));
  EXPECT_FALSE(billing->ExistActivity(9));  // the old wrapper stays on the removed element
  // Here the wrapper passed in is bound to the very element that gets replaced, so its content
  // must outlast the removal. The entry still has to appear once, at the end.
  EXPECT_TRUE(list.ModifySubProcess(list.GetSubProcess("8")));  // the stored element itself
  EXPECT_EQ(keys(), (std::vector<std::string>{"07", "7", "8"}));

  // Renaming the wrapper after the first modify must not rename what was stored. The "7" still
  // present in the next key list shows that the collection took a copy.
  edited->SetSubProId(40);
  EXPECT_TRUE(list.ModifySubProcess(edited));  // never stored: appended
  EXPECT_EQ(keys(), (std::vector<std::string>{"07", "7", "8", "40"}));
  auto all = list.GetSubProcessesAsCollection();
  ASSERT_EQ(all.size(), 4u);
  // The appended entry carries the three original activities and the 9 added to the edited copy.
  EXPECT_EQ(all[3]->GetActivitiesAsCollection(), (std::vector<int32_t>{4, 5, 4, 9}));
}

TEST_F(SubProcessesTest, AddStoresACopy) {
  auto added = std::make_shared<cSubProcess>();
  // Same key and same content as the first entry, so the tests below can tell the two apart only
  // by position and by later edits.
  added->SetSubProcessXML(billing->GetXMLNode().cloneNode(true));
  added->SetSubProId(7);
  EXPECT_TRUE(list.AddSubProcess(added));  // no test for a stored key
  // Added to the caller's element after the store; the entry at index 3 must not show state 50.
  added->AddState(50);
  EXPECT_EQ(keys(), (std::vector<std::string>{"7", "8", "07", "7"}));
  EXPECT_FALSE(list.GetSubProcessesAsCollection()[3]->ExistState(50));
  // With two entries under "7" the look-up still gives the earlier one.
  EXPECT_EQ(list.GetSubProcess("7")->GetXMLNode(), billing->GetXMLNode());
}

// ---- the id lists -----------------------------------------------------------------------------

TEST_F(SubProcessesTest, ListsHoldIdsInTheOrderTheyWereAppended) {
  // Repeated ids are kept and nothing is sorted: activity 4 and state 20 each appear twice, at
  // their own positions.
  EXPECT_EQ(billing->GetActivitiesAsCollection(), (std::vector<int32_t>{4, 5, 4}));
  EXPECT_EQ(billing->GetStatesAsCollection(), (std::vector<int32_t>{21, 20, 22, 20, 23}));
  auto empty = list.GetSubProcess("8");
  EXPECT_TRUE(empty->GetActivitiesAsCollection().empty());
  EXPECT_TRUE(empty->GetStatesAsCollection().empty());

  empty->AddActivity(4);
  empty->AddActivity(4);
  // A new state entry gets an empty `Conditions` child, unlike an activity entry.
  // `UpdateConditionsForState` needs that child, as it fails on a listed state that has none.
  empty->AddState(-6);
  EXPECT_EQ(
      empty->GetActivities().xml(),
      "<Activities><Activity><ActId>4</ActId></Activity><Activity><ActId>4</ActId></Activity></Activities>");
  EXPECT_EQ(empty->GetStates().xml(), "<States><State><SttId>-6</SttId><Conditions/></State></States>");
  // One call removes one entry: of the two 4s just added, the second is still there afterwards.
  EXPECT_TRUE(empty->DeleteActivity(4));
  EXPECT_TRUE(empty->ExistActivity(4));
  EXPECT_TRUE(empty->ExistState(-6));
  EXPECT_FALSE(empty->ExistState(6));
}

TEST_F(SubProcessesTest, DeleteTakesTheFirstEntryWithItsConditions) {
  const std::string before = billing->GetXMLNode().xml();
  // Ids that aren't listed: both calls return true, and the whole element must read the same
  // afterwards.
  EXPECT_TRUE(billing->DeleteActivity(99));
  EXPECT_TRUE(billing->DeleteState(99));
  EXPECT_EQ(billing->GetXMLNode().xml(), before);
  EXPECT_TRUE(billing->DeleteState(20));
  EXPECT_EQ(billing->GetStatesAsCollection(), (std::vector<int32_t>{21, 22, 20, 23}));
  // Condition 6 belongs to the second entry of state 20. Finding it here shows that the first
  // entry went together with its own conditions, and not with those of its namesake.
  EXPECT_EQ(billing->GetStates().selectSingleNode("State[SttId='20']/Conditions").xml(),
            "<Conditions><Condition><ConditionId>6</ConditionId></Condition></Conditions>");
  EXPECT_TRUE(billing->DeleteActivity(4));
  // From 4, 5, 4 the leading 4 is taken, which leaves 5, 4; removing the last one instead would
  // give 4, 5.
  EXPECT_EQ(billing->GetActivitiesAsCollection(), (std::vector<int32_t>{5, 4}));
}

TEST_F(SubProcessesTest, ListContainersLiveOrCopied) {
  // Without an argument the getter hands out the live element, so an entry built by hand is seen
  // by the wrapper at once.
  billing->GetActivities()
      .appendChild(doc.createElement("Activity"))
      .appendChild(doc.createElement("ActId"))
      .setText("60");
  EXPECT_TRUE(billing->ExistActivity(60));
  // With `true` the getter returns a detached deep copy. Removing a child from it must not touch
  // the stored list, which is why the activity count below is 4: the three stored ones plus the
  // 60.
  xml::Node activities = billing->GetActivities(true);
  activities.removeChild(activities.lastChild());
  xml::Node copy = billing->GetStates(true);
  copy.removeChild(copy.firstChild());
  EXPECT_TRUE(copy.parentNode().isNull());
  EXPECT_TRUE(billing->ExistState(21));
  EXPECT_EQ(billing->GetActivitiesAsCollection().size(), 4u);
  EXPECT_EQ(billing->GetStates(), billing->GetXMLNode().selectSingleNode("States"));
}

// One row of the `RemoveAllStates` table: the document to build, and what must be left of it.
struct StatesCase {
  const char* what;
  // nullptr and "" are different cases: the first leaves the element out and gives an
  // object-not-set error, the second stores an empty one and gives a type mismatch.
  const char* ownId;                // nullptr: no `SubProcessStateId`
  std::vector<const char*> listed;  // the `SttId` texts, in order
  std::vector<int> kept;            // indexes of the entries left, in order
  // 0 means that the call must succeed. In the failing rows `kept` names all the listed entries,
  // since a failed call may not have removed any of them.
  int32_t error;
  // The expected location text, with the method that failed first and its caller after it; not
  // read when `error` is 0.
  const char* source;
};

// gtest finds this overload by argument-dependent look-up and prints the case's words; otherwise
// it would print the struct as raw bytes.
void PrintTo(const StatesCase& c, std::ostream* os) { *os << c.what; }

class RemoveAllStates : public ::testing::TestWithParam<StatesCase> {};

// Every state entry goes except those of the sub-process state, which keep their conditions.
TEST_P(RemoveAllStates, KeepsOnlyTheSubProcessStateEntries) {
  const StatesCase& c = GetParam();
  std::string text = "<SubProcess><SubProId>1</SubProId>";
  if (c.ownId) text += std::string("<SubProcessStateId>") + c.ownId + "</SubProcessStateId>";
  text += "<Activities/><States>";
  // Each entry gets its own index as its condition id. That identifies the survivors even when two
  // share a state id: for 21, 20, 22, 20, 23 with own id 20, the entries left are 1 and 3.
  for (size_t i = 0; i < c.listed.size(); ++i)
    text += std::string("<State><SttId>") + c.listed[i] + "</SttId><Conditions><Condition><ConditionId>" +
            std::to_string(i) + "</ConditionId></Condition></Conditions></State>";
  text += "</States></SubProcess>";
  xml::Document d;
  ASSERT_TRUE(d.loadXML(text));
  cSubProcess subProcess;
  subProcess.SetSubProcessXML(d.documentElement());

  if (c.error) {
    EXPECT_COM_ERROR(subProcess.RemoveAllStates(), c.error, c.source);
  } else {
    subProcess.RemoveAllStates();
  }
  std::vector<int> kept;
  // Collecting the condition ids checks two things at once: which entries stayed, and that their
  // conditions stayed with them.
  for (const xml::Node& id : d.selectNodes("/SubProcess/States/State/Conditions/Condition/ConditionId"))
    kept.push_back(std::stoi(id.text()));
  EXPECT_EQ(kept, c.kept);
  // An entry left behind without conditions would be missed by the query above, so the entries
  // themselves are counted too.
  EXPECT_EQ(d.selectNodes("/SubProcess/States/State").size(), c.kept.size());
}

// The row with "21" and "x" expects both entries to stay: all ids are converted before the first
// removal, so a bad one late in the list leaves nothing half done. In the leading-zeros row, "021"
// converts to 21 and is then looked for as "21", which matches no text, while "020" converts to
// the own id 20 and is kept. The test names are made from `what`, so those texts must stay
// distinct.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveAllStates,
    ::testing::Values(StatesCase{"only its own", "20", {"20"}, {0}, 0, ""},
                      StatesCase{"own not listed", "20", {"21", "22"}, {}, 0, ""},
                      StatesCase{
                          "own twice among others", "20", {"21", "20", "22", "20", "23"}, {1, 3}, 0, ""},
                      StatesCase{"another listed twice", "20", {"21", "21", "20"}, {2}, 0, ""},
                      StatesCase{"negative own", "-1", {"5", "-1"}, {1}, 0, ""},
                      StatesCase{"empty list", "20", {}, {}, 0, ""},
                      // A listed id is removed by its decimal form: a stored "021" is not found by 21.
                      StatesCase{"leading zeros", "20", {"021", "020"}, {0, 1}, 0, ""},
                      StatesCase{"no sub-process state",
                                 nullptr,
                                 {"21", "22"},
                                 {0, 1},
                                 com::kObjectNotSet,
                                 " cSubProcess.GetSubProcessStateId()  cSubProcess.RemoveAllStates() "},
                      StatesCase{"blank sub-process state",
                                 "",
                                 {"21"},
                                 {0},
                                 com::kTypeMismatch,
                                 " cSubProcess.GetSubProcessStateId()  cSubProcess.RemoveAllStates() "},
                      StatesCase{"an id no number",
                                 "20",
                                 {"21", "x"},
                                 {0, 1},
                                 com::kTypeMismatch,
                                 " cSubProcess.GetStatesAsCollection()  cSubProcess.RemoveAllStates() "}),
    [](const ::testing::TestParamInfo<StatesCase>& info) { return testkit::CaseName(info.param.what); });

// ---- conditions of a state entry --------------------------------------------------------------

TEST_F(SubProcessesTest, UpdateConditionsRebuildsOneStateEntry) {
  xml::Node modelConditions = doc.selectSingleNode("/BusinessProcess/State/Conditions");
  const std::string given = modelConditions.xml();
  // Snapshots of the other four entries, shifted by one: others[i] belongs to entry(i + 1).
  const std::string others[] = {entry(1).xml(), entry(2).xml(), entry(3).xml(), entry(4).xml()};
  // Each condition is expected as a bare `ConditionId`, 3 before 1, in a list that holds nothing
  // else.
  const char* rebuilt =
      "<Conditions><Condition><ConditionId>3</ConditionId></Condition>"
      "<Condition><ConditionId>1</ConditionId></Condition></Conditions>";

  // Appending instead of rebuilding would pass the first round and give 3, 1, 3, 1 in the second.
  for (int round = 0; round < 2; ++round) {  // a second save leaves each id once
    billing->UpdateConditionsForState(21, modelConditions.cloneNode(true));
    EXPECT_EQ(entry(0).selectSingleNode("Conditions").xml(), rebuilt);
  }
  EXPECT_EQ(entry(0).selectSingleNode("SttId").text(), "21");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(entry(i + 1).xml(), others[i]);
  // The source was handed over as a clone, and the process state's own conditions must still read
  // as before.
  EXPECT_EQ(modelConditions.xml(), given);

  // A state listed twice: only its first entry is rebuilt.
  billing->UpdateConditionsForState(20, doc.selectSingleNode("/BusinessProcess/NoConditions"));
  // A source without conditions empties the list but leaves the `Conditions` element in place, so
  // a later update still finds something to fill.
  EXPECT_EQ(entry(1).selectSingleNode("Conditions").xml(), "<Conditions/>");
  // others[2] is the snapshot of entry(3), the second entry of state 20.
  EXPECT_EQ(entry(3).xml(), others[2]);
}

TEST_F(SubProcessesTest, UpdateConditionsDoesNothingForAnUnlistedState) {
  const std::string before = billing->GetXMLNode().xml();
  billing->UpdateConditionsForState(99, doc.selectSingleNode("/BusinessProcess/State/Conditions"));
  // A null source raises no error here because the state isn't listed; for a listed state the same
  // argument fails, as the next test shows.
  billing->UpdateConditionsForState(99, xml::Node());
  EXPECT_EQ(billing->GetXMLNode().xml(), before);
  auto empty = list.GetSubProcess("8");
  // An empty list stays empty: the update changes listed entries and doesn't add the missing
  // state.
  empty->UpdateConditionsForState(21, doc.selectSingleNode("/BusinessProcess/State/Conditions"));
  EXPECT_FALSE(empty->GetStates().hasChildNodes());
}

TEST_F(SubProcessesTest, UpdateConditionsFailsWithoutAListToFill) {
  // State 23 is listed but has no `Conditions` element, and the call reports that instead of
  // creating one.
  EXPECT_COM_ERROR(
      billing->UpdateConditionsForState(23, doc.selectSingleNode("/BusinessProcess/State/Conditions")),
      com::kObjectNotSet, " cSubProcess.UpdateConditionsForState() ");
  const std::string before = entry(0).xml();
  // The null source has to be noticed before the old conditions are dropped; the comparison below
  // would otherwise show an emptied list.
  EXPECT_COM_ERROR(billing->UpdateConditionsForState(21, xml::Node()), com::kObjectNotSet,
                   " cSubProcess.UpdateConditionsForState() ");
  EXPECT_EQ(entry(0).xml(), before);  // the old list stays
}

// ---- whole children ---------------------------------------------------------------------------

TEST_F(SubProcessesTest, SetDescriptionLeavesOneDescriptionLast) {
  xml::Document shape;
  ASSERT_TRUE(
      shape.loadXML("<Shape><Description><Languages><Language><LanguageId>English</LanguageId>"
                    "<Description>first</Description></Language></Languages></Description>"
                    "<Description><Languages/></Description></Shape>"));
  // Held across the calls to show that the description is replaced inside the same element.
  xml::Node element = billing->GetXMLNode();
  billing->SetDescription(shape.selectSingleNode("/Shape/Description[1]"));
  billing->SetDescription(shape.selectSingleNode("/Shape/Description[2]"));
  // The path selects direct children, so the `Description` nested inside a language entry wouldn't
  // be counted.
  EXPECT_EQ(element.selectNodes("Description").size(), 1u);
  EXPECT_EQ(element.lastChild().xml(), "<Description><Languages/></Description>");
  EXPECT_EQ(shape.selectNodes("/Shape/Description").size(), 2u);  // the caller keeps its own
  // The failed call must not have removed the old description first, which the last check
  // confirms.
  EXPECT_COM_ERROR(billing->SetDescription(xml::Node()), com::kObjectNotSet,
                   " cSubProcess.SetDescription() ");
  EXPECT_EQ(element.lastChild().xml(), "<Description><Languages/></Description>");
}

TEST_F(SubProcessesTest, ExtendedPropertiesLiveOrCopied) {
  xml::Node live = billing->GetExtendedPropertiesAsXML();
  EXPECT_EQ(live, billing->GetXMLNode().selectSingleNode("ExtendedPropertiesGroups"));
  xml::Node copy = billing->GetExtendedPropertiesAsXML(true);
  // Emptying the copy must leave the live groups untouched.
  copy.removeChild(copy.firstChild());
  EXPECT_TRUE(live.hasChildNodes());
  // Sub-process 8 has no `ExtendedPropertiesGroups`. Asking for the live node gives a null node,
  // while asking for a copy fails because there is nothing to clone.
  auto bare = list.GetSubProcess("8");
  EXPECT_TRUE(bare->GetExtendedPropertiesAsXML(false).isNull());
  EXPECT_COM_ERROR(bare->GetExtendedPropertiesAsXML(true), com::kObjectNotSet,
                   " cSubProcess.GetExtendedPropertiesAsXML() ");
}

// One list object per binding, over the live `ExtendedPropertiesGroups`; an object handed out
// before a new binding keeps its old container.
TEST_F(SubProcessesTest, ExtendedPropertyGroupsComeFromTheLastBinding) {
  std::shared_ptr<cExtPropertiesGroups> groups = billing->GetExtendedProperties();
  ASSERT_TRUE(groups);
  // Repeated calls give the same list object as long as the binding doesn't change.
  EXPECT_EQ(billing->GetExtendedProperties(), groups);
  auto all = billing->GetExtendedPropertiesAsCollection();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->GetType(), "Cost");
  // Edited through the group's own node; `groups` sees the new type at once, as both work on the
  // same element.
  all[0]->GetXMLNode().selectSingleNode("Type").setText("Time");
  EXPECT_TRUE(groups->ExistExtendedProperty("Time", "1"));

  // Binding to the same element again still makes a new list object.
  billing->SetSubProcessXML(billing->GetXMLNode());
  EXPECT_NE(billing->GetExtendedProperties(), groups);
  billing->SetSubProcessXML(list.GetSubProcess("8")->GetXMLNode());
  EXPECT_TRUE(groups->ExistExtendedProperty("Time", "1"));
  // Sub-process 8 has a list object but no container, so the error starts inside that object and
  // carries two locations. A wrapper that was never bound has no list object at all, hence the
  // nullptr in the last check.
  EXPECT_COM_ERROR(billing->GetExtendedPropertiesAsCollection(), com::kObjectNotSet,
                   " cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection() "
                   " cSubProcess.GetExtendedPropertiesAsCollection() ");
  EXPECT_EQ(cSubProcess().GetExtendedProperties(), nullptr);
}

TEST_F(SubProcessesTest, BindingAgainTakesTheListsAfresh) {
  auto wrapper = list.GetSubProcess("7");
  // Kept to show that the wrapper doesn't go on using the `States` element of its former binding.
  xml::Node oldStates = wrapper->GetStates();
  wrapper->SetSubProcessXML(list.GetSubProcess("8")->GetXMLNode());
  EXPECT_NE(wrapper->GetStates(), oldStates);
  EXPECT_TRUE(wrapper->GetStatesAsCollection().empty());
  EXPECT_EQ(wrapper->GetSubProcessStateId(), 30);
}

// ---- new sub-processes ------------------------------------------------------------------------

class NewSubProcesses : public SubProcessesTest {
 protected:
  // Gives `Create()` a place to load its template from. As a member it is constructed before
  // `SetUp` and the test body run.
  model_test::TemplateHome templates;
};

// Drawing a sub-process shape: a new state id and the sub-process id from the process's counter,
// the sub-process state listed, then a copy stored.
TEST_F(NewSubProcesses, DrawingRoad) {
  // The counter is raised before each use, so the state gets 42 and the sub-process 43.
  int32_t lastEntityId = 41;
  const int32_t stateId = ++lastEntityId;
  auto drawn = std::make_shared<cSubProcess>();
  xml::Node made = drawn->Create();
  EXPECT_EQ(made.nodeName(), "SubProcess");
  // The template's id is 0 until the caller sets one; neither `Create()` nor the add picks an id
  // here.
  EXPECT_EQ(drawn->GetSubProId(), 0);
  EXPECT_TRUE(drawn->GetActivitiesAsCollection().empty());
  drawn->SetSubProId(++lastEntityId);
  drawn->SetSubProcessStateId(stateId);
  // The sub-process state is written twice, as the own state id and as a list entry.
  // `RemoveAllStates` keeps entries matching the own id, which is why 42 outlives the call below
  // and 44 does not.
  drawn->AddState(stateId);
  EXPECT_TRUE(list.AddSubProcess(drawn));
  drawn->AddActivity(3);  // after the add: reaches only the template element

  auto stored = list.GetSubProcess("43");
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->GetXMLNode(), made);
  EXPECT_EQ(stored->GetSubProcessStateId(), 42);
  EXPECT_EQ(stored->GetStatesAsCollection(), std::vector<int32_t>{42});
  EXPECT_TRUE(stored->GetActivitiesAsCollection().empty());
  stored->AddState(44);
  stored->RemoveAllStates();
  EXPECT_EQ(stored->GetStatesAsCollection(), std::vector<int32_t>{42});
  // The template brings an empty groups container, so the collection is empty instead of failing
  // as it does for sub-process 8.
  EXPECT_TRUE(stored->GetExtendedPropertiesAsXML());
  EXPECT_TRUE(stored->GetExtendedPropertiesAsCollection().empty());
}

TEST_F(NewSubProcesses, FailedTemplateLoadKeepsTheOldBinding) {
  // With an empty template path the load fails before the wrapper is bound to anything new, so it
  // must still answer for sub-process 7.
  templates.useTemplates("");
  EXPECT_COM_ERROR(billing->Create(), prefs::kTemplatePathNotSet,
                   " cPatternEngine.GetPattern()  cSubProcess.Create() ");
  EXPECT_EQ(billing->GetSubProId(), 7);
  EXPECT_TRUE(billing->ExistActivity(5));
}

// ---- failures ---------------------------------------------------------------------------------

TEST_F(SubProcessesTest, FailuresCarryTheirNumberAndLocations) {
  auto faulty = list.GetSubProcess("07");
  // An element with neither ids nor lists. Binding to it succeeds; the errors come when a method
  // needs a child that isn't there.
  xml::Document d;
  ASSERT_TRUE(d.loadXML("<SubProcess><Description/></SubProcess>"));
  auto bare = std::make_shared<cSubProcess>();
  bare->SetSubProcessXML(d.documentElement());
  auto unbound = std::make_shared<cSubProcess>();
  cSubProcesses unboundList;

  // Each row is a label, the call, the error number and the locations. A nested failure lists the
  // inner method first: modifying with an unbound wrapper fails while reading its id, so
  // `GetSubProId` comes before `ModifySubProcess`. Adding the same wrapper reports just
  // `AddSubProcess`.
  model_test::ExpectErrors({
      {"state id blank", [&] { faulty->GetSubProcessStateId(); }, com::kTypeMismatch,
       " cSubProcess.GetSubProcessStateId() "},
      {"activity id", [&] { faulty->GetActivitiesAsCollection(); }, com::kTypeMismatch,
       " cSubProcess.GetActivitiesAsCollection() "},
      {"state id", [&] { faulty->GetStatesAsCollection(); }, com::kTypeMismatch,
       " cSubProcess.GetStatesAsCollection() "},
      {"no SubProId", [&] { bare->GetSubProId(); }, com::kObjectNotSet, " cSubProcess.GetSubProId() "},
      {"set no SubProId", [&] { bare->SetSubProId(1); }, com::kObjectNotSet, " cSubProcess.SetSubProId() "},
      {"set no state id", [&] { bare->SetSubProcessStateId(1); }, com::kObjectNotSet,
       " cSubProcess.SetSubProcessStateId() "},
      {"no Activities", [&] { bare->AddActivity(1); }, com::kObjectNotSet, " cSubProcess.AddActivity() "},
      {"no States", [&] { bare->AddState(1); }, com::kObjectNotSet, " cSubProcess.AddState() "},
      {"exist no list", [&] { bare->ExistActivity(1); }, com::kObjectNotSet, " cSubProcess.ExistActivity() "},
      {"delete no list", [&] { bare->DeleteState(1); }, com::kObjectNotSet, " cSubProcess.DeleteState() "},
      {"ids no list", [&] { bare->GetStatesAsCollection(); }, com::kObjectNotSet,
       " cSubProcess.GetStatesAsCollection() "},
      {"empty no list", [&] { bare->RemoveAllActivities(); }, com::kObjectNotSet,
       " cSubProcess.RemoveAllActivities() "},
      {"copy no list", [&] { bare->GetActivities(true); }, com::kObjectNotSet,
       " cSubProcess.GetActivities() "},
      {"unbound id", [&] { unbound->GetSubProId(); }, com::kObjectNotSet, " cSubProcess.GetSubProId() "},
      {"unbound copy", [&] { unbound->GetStates(true); }, com::kObjectNotSet, " cSubProcess.GetStates() "},
      {"unbound update", [&] { unbound->UpdateConditionsForState(1, xml::Node()); }, com::kObjectNotSet,
       " cSubProcess.UpdateConditionsForState() "},
      {"unbound description", [&] { unbound->SetDescription(d.documentElement()); }, com::kObjectNotSet,
       " cSubProcess.SetDescription() "},
      {"unbound properties", [&] { unbound->GetExtendedPropertiesAsXML(); }, com::kObjectNotSet,
       " cSubProcess.GetExtendedPropertiesAsXML() "},
      {"unbound groups", [&] { unbound->GetExtendedPropertiesAsCollection(); }, com::kObjectNotSet,
       " cSubProcess.GetExtendedPropertiesAsCollection() "},
      {"bound to none", [&] { cSubProcess().SetSubProcessXML(xml::Node()); }, com::kObjectNotSet,
       " cSubProcess.MakeCollections()  cSubProcess.SetSubProcessXML() "},
      {"modify unbound", [&] { list.ModifySubProcess(unbound); }, com::kObjectNotSet,
       " cSubProcess.GetSubProId()  cSubProcesses.ModifySubProcess() "},
      {"add unbound", [&] { list.AddSubProcess(unbound); }, com::kObjectNotSet,
       " cSubProcesses.AddSubProcess() "},
      {"add none", [&] { list.AddSubProcess(nullptr); }, com::kObjectNotSet,
       " cSubProcesses.AddSubProcess() "},
      {"unbound list", [&] { unboundList.ExistSubProcess("7"); }, com::kObjectNotSet,
       " cSubProcesses.ExistSubProcess() "},
      {"unbound delete", [&] { unboundList.DeleteSubProcess(7); }, com::kObjectNotSet,
       " cSubProcesses.DeleteSubProcess() "},
  });
  // The failed modify and the two failed adds left the collection as it was loaded.
  EXPECT_EQ(keys(), (std::vector<std::string>{"7", "8", "07"}));
  EXPECT_TRUE(unbound->GetXMLNode().isNull());
  // On an unbound wrapper the live getters return null nodes; the copying form, tested in the
  // table above, raises an error.
  EXPECT_TRUE(unbound->GetActivities().isNull());
  EXPECT_TRUE(unbound->GetStates().isNull());
}

}  // namespace
