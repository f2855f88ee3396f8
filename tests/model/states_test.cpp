/*
 * Tests the collection of workflow states and the wrapper over a single state, on a process
 * document whose states have the ids 3, 7 and 9. A state can be created from its template and
 * added as a copy, or edited as a deep copy and committed with ModifyState, which replaces the
 * stored element. Wrappers keep helper objects for simulation, conditions and extended properties
 * until they are bound again. The remaining tests fix how ids are matched, how damaged text is
 * read, and which chain of locations each failure carries.
 */
#include <gtest/gtest.h>

#include "cStates.h"
#include "model_fixture.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;

class StatesTest : public model_test::ModelTest {
 protected:
  void SetUp() override {
    // This override is the only SetUp that GoogleTest calls, so the shared fixture has to be
    // prepared explicitly.
    ModelTest::SetUp();
    container = process().selectSingleNode("States");
    states.SetStatesXML(container);
  }

  // Document order, so it also shows where an added or modified state ends up. Reading fails if a
  // state has no usable id.
  std::vector<int32_t> ids() {
    std::vector<int32_t> out;
    for (auto& s : states.GetStatesAsCollection()) out.push_back(s->GetStateId());
    return out;
  }

  // A wrapper over a deep copy of the stored state, as the state editor works.
  std::shared_ptr<cState> workingCopy(const std::string& id) {
    // The id must exist: the lookup gives null for an unknown one, and the next line uses the
    // result unchecked.
    auto copy = std::make_shared<cState>();
    // Cloning with `true` takes the whole subtree, so edits stay away from the stored state until
    // they are committed.
    copy->SetStateXML(states.GetState(id)->GetXMLNode().cloneNode(true));
    return copy;
  }

  // Points into the tree loaded at set-up. After saveAndReload() the collection has to be bound
  // again to the container of the reloaded document.
  xml::Node container;
  cStates states;
};

// A new state shape: the state is made from its template and added to the document.
TEST_F(StatesTest, CreatedStateCarriesItsSimulationCopyLast) {
  auto made = std::make_shared<cState>();
  xml::Node element = made->Create();
  EXPECT_EQ(element, made->GetXMLNode());
  // The new state lives in a document of its own, so adding it means bringing a copy across.
  EXPECT_FALSE(element.ownerDocument().sameAs(doc));
  EXPECT_EQ(ChildNames(element), (std::vector<std::string>{"SttId", "SubProId", "Description", "Conditions",
                                                           "ExtendedPropertiesGroups", "Simulation"}));
  xml::Node simulation = element.lastChild();
  EXPECT_EQ(ChildNames(simulation), (std::vector<std::string>{"Capacity", "Cost"}));
  ASSERT_TRUE(made->oSimulation);
  // The helper is bound to the child itself, so the cost set through it below becomes part of the
  // state that is added.
  EXPECT_EQ(made->oSimulation->GetSimulationXML(), simulation);
  EXPECT_TRUE(made->GetConditionsAsCollection().empty());
  EXPECT_TRUE(made->GetExtendedPropertiesAsCollection().empty());
  EXPECT_EQ(made->GetConditionsAsXML(), element.selectSingleNode("Conditions"));

  made->SetStateId(20);
  made->SetSubProId(4);
  made->oSimulation->SetCostValue(2.5);
  EXPECT_TRUE(states.AddState(made));
  EXPECT_EQ(made->GetStateId(), 20);
  // Changes the caller's object only: the collection still finds 20 and does not know 21.
  made->SetStateId(21);  // the stored copy keeps what it had at the add
  std::shared_ptr<cState> stored = states.GetState("20");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetSubProId(), 4);
  EXPECT_EQ(stored->oSimulation->GetCostValue(), 2.5);
  EXPECT_EQ(stored->GetXMLNode().lastChild().nodeName(), "Simulation");
  EXPECT_FALSE(states.ExistState("21"));
  // The added state goes behind the existing ones.
  EXPECT_EQ(ids(), (std::vector<int32_t>{3, 7, 9, 20}));
}

// The state editor's road: edit a deep copy through the kept objects, commit with ModifyState.
TEST_F(StatesTest, ModifyStateReplacesTheStoredStateWithTheEditedCopy) {
  // Held across the commit to show what happens to a wrapper whose element is replaced.
  std::shared_ptr<cState> before = states.GetState("3");
  std::shared_ptr<cState> edited = workingCopy("3");
  edited->oSimulation->SetCapacityLoad(8.25);
  edited->oSimulation->SetCostUnitTime(5);
  cConditions conditions;
  // A separate wrapper over the same live Conditions element, so deleting through it changes the
  // edited copy: three conditions become two.
  conditions.SetConditionsXML(edited->GetConditionsAsXML());
  EXPECT_TRUE(conditions.DeleteCondition(2));
  auto group = std::make_shared<cExtendedPropertyGroup>();
  group->Create();
  group->SetType("Archive");
  group->SetInterfaceType("Dispatch");
  // Added through the kept helper object, which writes straight into the edited copy.
  EXPECT_TRUE(edited->GetExtendedProperties()->AddExtendedProperty(group));
  EXPECT_TRUE(states.ModifyState(edited));

  // The old element is removed and the edited copy appended, so state 3 moves from first place to
  // last. Code that relies on the position of a state can't expect it to survive a modify.
  EXPECT_EQ(ids(), (std::vector<int32_t>{7, 9, 3}));
  EXPECT_EQ(container.selectNodes("State[SttId='3']").size(), 1u);
  // The old wrapper still reads 1.5 and three conditions from its detached element; it does not
  // follow the replacement.
  EXPECT_EQ(before->oSimulation->GetCapacityLoad(), 1.5);  // bound to the replaced element
  EXPECT_EQ(before->GetConditionsAsCollection().size(), 3u);

  saveAndReload();
  states.SetStatesXML(doc.selectSingleNode("//States"));
  std::shared_ptr<cState> stored = states.GetState("3");
  EXPECT_EQ(stored->oSimulation->GetCapacityLoad(), 8.25);
  EXPECT_EQ(stored->oSimulation->GetCostUnitTime(), 5);
  EXPECT_EQ(stored->GetConditionsAsCollection().size(), 2u);
  EXPECT_TRUE(stored->GetExtendedProperties()->ExistExtendedProperty("Archive", "Dispatch"));
  // The group that was there before the edit is kept beside the new one.
  EXPECT_TRUE(stored->GetExtendedProperties()->ExistExtendedProperty("Mail", "Form"));
}

// Lookup compares the id as text, so " 7" and "07" do not match "7", while DeleteState takes the
// number 7.
TEST_F(StatesTest, KeysAreTextForLookupAndNumbersForDeleteAndModify) {
  EXPECT_TRUE(states.ExistState("7"));
  EXPECT_EQ(states.GetState("7")->GetStateId(), 7);
  EXPECT_EQ(states.GetState(" 7"), nullptr);
  EXPECT_FALSE(states.ExistState("07"));
  EXPECT_TRUE(states.DeleteState(7));
  EXPECT_FALSE(states.ExistState("7"));
  // Nothing is left to delete, yet the result is again true; it does not tell whether a state was
  // removed.
  EXPECT_TRUE(states.DeleteState(7));
  EXPECT_EQ(ids(), (std::vector<int32_t>{3, 9}));

  cStates empty;
  xml::Document d;
  ASSERT_TRUE(d.loadXML("<States/>"));
  empty.SetStatesXML(d.documentElement());
  EXPECT_TRUE(empty.GetStatesAsCollection().empty());
  EXPECT_TRUE(empty.ModifyState(workingCopy("9")));  // acts as an add
  EXPECT_TRUE(empty.ExistState("9"));
}

// A sub-process id that can't be read counts as 0, unlike the state id, which raises an error for
// empty or oversized text.
TEST_F(StatesTest, SubProcessIdIsZeroWhenItsTextIsNoNumber) {
  struct Case {
    const char* text;
    int32_t id;
  };
  std::shared_ptr<cState> state = states.GetState("3");
  // A live node of the state, so each text set in the loop is what the getter reads next.
  xml::Node field = state->GetXMLNode().selectSingleNode("SubProId");
  // Blanks around a number are ignored and a sign is accepted, so " 5 " gives 5 and "-3" gives -3.
  // 99999999999 lies above 2147483647, the 32-bit limit, and gives 0.
  for (const Case& c : {Case{"12", 12}, Case{"", 0}, Case{"abc", 0}, Case{" 5 ", 5}, Case{"-3", -3},
                        Case{"99999999999", 0}}) {
    SCOPED_TRACE(c.text);
    field.setText(c.text);
    EXPECT_EQ(state->GetSubProId(), c.id);
  }
  EXPECT_EQ(states.GetState("7")->GetSubProId(), 0);
  EXPECT_EQ(states.GetState("9")->GetSubProId(), 0);
  EXPECT_EQ(field.text(), "99999999999");  // read, never rewritten
}

TEST_F(StatesTest, DescriptionIsReplacedWholeAndMovedLast) {
  std::shared_ptr<cState> state = states.GetState("3");
  xml::Document shape;
  ASSERT_TRUE(
      shape.loadXML("<Properties><Description><Languages><Language>one</Language></Languages></Description>"
                    "<Other>x</Other></Properties>"));
  xml::Node description = shape.selectSingleNode("/Properties/Description");
  // Once with a detached node and once with one that has a parent; the setter takes both, and the
  // second call replaces the first.
  state->SetDescription(description.cloneNode(true));
  state->SetDescription(description);
  xml::Node element = state->GetXMLNode();
  EXPECT_EQ(element.selectNodes("Description").size(), 1u);
  EXPECT_EQ(element.lastChild().nodeName(), "Description");
  EXPECT_EQ(element.lastChild().text(), "one");
  // The setter stored a copy, otherwise the node would have moved out of its own document.
  EXPECT_EQ(description.parentNode().nodeName(), "Properties");  // the caller keeps its node

  EXPECT_COM_ERROR(state->SetDescription(xml::Node()), com::kObjectNotSet, " cState.SetDescription() ");
  EXPECT_EQ(element.selectNodes("Description").size(), 1u);  // nothing removed before the check

  xml::Node other = shape.selectSingleNode("/Properties/Other");
  // The setter removes the old Description but does not check the name of what it is given. The
  // first call replaces the description by `Other`; the second finds no Description to remove and
  // appends another, which makes two.
  state->SetDescription(other);
  state->SetDescription(other);
  EXPECT_TRUE(element.selectNodes("Description").empty());
  EXPECT_EQ(element.selectNodes("Other").size(), 2u);
}

TEST_F(StatesTest, KeptObjectsLiveUntilTheNextBinding) {
  std::shared_ptr<cState> state = states.GetState("3");
  std::shared_ptr<cExtPropertiesGroups> groups = state->GetExtendedProperties();
  // Repeated calls return the same helper object, so callers share one instance.
  EXPECT_EQ(state->GetExtendedProperties(), groups);
  std::shared_ptr<cStateSimulation> simulation = state->oSimulation;

  auto replacement = std::make_shared<cStateSimulation>();
  replacement->Create();
  state->oSimulation = replacement;  // changes nothing in the document
  EXPECT_EQ(state->GetXMLNode().selectSingleNode("Simulation/Capacity/Load").text(), "1.5");

  // Binding again, even to the same element, builds new helpers and drops the replacement assigned
  // above.
  state->SetStateXML(state->GetXMLNode());
  EXPECT_NE(state->GetExtendedProperties(), groups);
  EXPECT_NE(state->oSimulation, replacement);
  // The new helper is another object over the same element as the first one, so writes through
  // either are seen by both.
  EXPECT_EQ(state->oSimulation->GetSimulationXML(), simulation->GetSimulationXML());
  EXPECT_TRUE(groups->ExistExtendedProperty("Mail", "Form"));  // the old object still works
}

TEST_F(StatesTest, ContainersLiveOrCopied) {
  std::shared_ptr<cState> state = states.GetState("3");
  // Without an argument, or with false, the getter hands out the element inside the state, and
  // changes to it change the state.
  EXPECT_EQ(state->GetConditionsAsXML(), state->GetXMLNode().selectSingleNode("Conditions"));
  EXPECT_EQ(state->GetExtendedPropertiesAsXML(false),
            state->GetXMLNode().selectSingleNode("ExtendedPropertiesGroups"));
  xml::Node copy = state->GetConditionsAsXML(true);
  // With true the result is a deep copy with no parent, equal in text but not connected to the
  // state.
  EXPECT_TRUE(copy.parentNode().isNull());
  EXPECT_EQ(copy.xml(), state->GetConditionsAsXML().xml());
  EXPECT_TRUE(state->GetExtendedPropertiesAsXML(true).parentNode().isNull());

  auto bare = std::make_shared<cState>();
  bare->SetStateXML(brokenCase("state-bare"));
  // Asking for the live element of a missing container gives a null node; asking for a copy of it
  // is an error, as the failure test below shows.
  EXPECT_TRUE(bare->GetConditionsAsXML().isNull());
  EXPECT_TRUE(bare->GetExtendedPropertiesAsXML().isNull());
  // The simulation helper exists even without an element, so it can be used without a null check
  // on the pointer, but it wraps nothing.
  EXPECT_TRUE(bare->oSimulation->GetSimulationXML().isNull());
}

TEST_F(StatesTest, FailuresCarryTheirNumberAndChainOfLocations) {
  // Binds a new state to a named broken element. The temporary pointer that it returns lives until
  // the end of the expression using it, which is long enough for one call.
  auto at = [this](const char* name) {
    auto s = std::make_shared<cState>();
    s->SetStateXML(brokenCase(name));
    return s;
  };
  cStates unbound;
  // Neither created nor bound, so it has no helpers yet. The conditions call therefore fails in
  // cState itself, while the bare state gets as far as cConditions and carries both names in its
  // source.
  cState fresh;
  const std::vector<ErrorCase> cases = {
      {"bind to nothing", [&] { cState().SetStateXML(xml::Node()); }, com::kObjectNotSet,
       " cState.MakeCollections()  cState.SetStateXML() "},
      {"empty id", [&] { at("state-empty-id")->GetStateId(); }, com::kTypeMismatch, " cState.GetStateId() "},
      {"id past the 32-bit range", [&] { at("state-huge-id")->GetStateId(); }, com::kOverflow,
       " cState.GetStateId() "},
      {"modify with an empty id", [&] { states.ModifyState(at("state-empty-id")); }, com::kTypeMismatch,
       " cState.GetStateId()  cStates.ModifyState() "},
      {"no SubProId", [&] { at("state-bare")->GetSubProId(); }, com::kObjectNotSet, " cState.GetSubProId() "},
      {"no SubProId to set", [&] { at("state-bare")->SetSubProId(1); }, com::kObjectNotSet,
       " cState.SetSubProId() "},
      {"no conditions", [&] { at("state-bare")->GetConditionsAsCollection(); }, com::kObjectNotSet,
       " cConditions.GetConditionsAsCollection()  cState.GetConditionsAsCollection() "},
      {"no conditions to copy", [&] { at("state-bare")->GetConditionsAsXML(true); }, com::kObjectNotSet,
       " cState.GetConditionsAsXML() "},
      {"no extended properties to copy", [&] { at("state-bare")->GetExtendedPropertiesAsXML(true); },
       com::kObjectNotSet, " cState.GetExtendedPropertiesAsXML() "},
      {"no extended properties", [&] { at("state-bare")->GetExtendedPropertiesAsCollection(); },
       com::kObjectNotSet,
       " cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection()  "
       "cState.GetExtendedPropertiesAsCollection() "},
      {"never bound", [&] { fresh.GetConditionsAsCollection(); }, com::kObjectNotSet,
       " cState.GetConditionsAsCollection() "},
      {"never bound: id", [&] { fresh.SetStateId(1); }, com::kObjectNotSet, " cState.SetStateId() "},
      {"add nothing", [&] { states.AddState(nullptr); }, com::kObjectNotSet, " cStates.AddState() "},
      {"unbound collection", [&] { unbound.GetState("3"); }, com::kObjectNotSet, " cStates.GetState() "},
      {"unbound collection delete", [&] { unbound.DeleteState(3); }, com::kObjectNotSet,
       " cStates.DeleteState() "},
  };
  model_test::ExpectErrors(cases);
  // The failed modify read the id before touching the collection, and the failed add stored
  // nothing, so all three states are still in their places.
  EXPECT_EQ(ids(), (std::vector<int32_t>{3, 7, 9}));
}

}  // namespace
