/*
 * Tests one activity: how Create assembles it from templates, and how its accessors read and
 * change the stored XML. The ActivityCreate tests need the template folder held by `home`; they
 * follow an activity from Create through AddActivity to the stored copy. The ActivityFixture tests
 * use two stored activities, `flags` with its inbox configuration and `bare` with few elements, to
 * contrast normal results with what happens when a container is missing. Some getters then give 0,
 * null or an empty list, while others raise.
 */
#include <gtest/gtest.h>

#include "cActivities.h"
#include "cActivity.h"
#include "cPatternEngine.h"
#include "model_fixture.h"
#include "xml/keyed.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;
using model_test::ExpectErrors;
using model_test::TemplateHome;

// Takes the activity by non-const reference and lists its event types in stored order, so the
// comparisons below also fix the order of the events.
std::vector<std::string> EventTypes(cActivity& activity) {
  std::vector<std::string> types;
  for (auto& e : activity.GetEventsAsCollection()) types.push_back(e->GetType());
  return types;
}

class ActivityCreate : public ::testing::Test {
 protected:
  TemplateHome home;
};

TEST_F(ActivityCreate, NewActivityHasItsEventsSimulationAndMonitoring) {
  cPatternEngine patterns;
  // Read from the untouched pattern, as the reference for where each child belongs.
  std::vector<std::string> patternOrder = ChildNames(patterns.GetPattern("Activity"));
  cActivity activity;
  xml::Node made = activity.Create();
  EXPECT_EQ(made, activity.GetXMLNode());
  EXPECT_EQ(EventTypes(activity), (std::vector<std::string>{"Init", "End", "Due"}));
  std::vector<std::string> order = ChildNames(made);
  EXPECT_EQ(order.back(), "DeepView");
  // The simulation block stands where the pattern's placeholder stood.
  auto at = [](const std::vector<std::string>& v, const char* name) { return std::find(v.begin(), v.end(), name) - v.begin(); };
  // The same index in both lists shows that the block replaced the placeholder on the spot and was
  // not appended. A name that is absent would give the length of its list, so the next checks also
  // look for the block's contents.
  EXPECT_EQ(at(order, "Simulation"), at(patternOrder, "Simulation"));
  EXPECT_TRUE(made.selectSingleNode("Simulation/General/Distributions"));
  EXPECT_TRUE(made.selectSingleNode("Simulation/General/Execution/Schedule"));
  ASSERT_TRUE(activity.GetSimulation());
  // The child wrapper must be bound to the element inside the activity and not to a detached copy,
  // or edits through it would be lost.
  EXPECT_EQ(activity.GetSimulation()->GetXMLNode(), made.selectSingleNode("Simulation"));
  EXPECT_EQ(activity.GetDeepView()->GetDeepViewXML(), made.lastChild());
}

TEST_F(ActivityCreate, NotInTheDocumentUntilAdded) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<BusinessProcess><Activities/></BusinessProcess>"));
  cActivities activities;
  activities.SetActivitiesXML(doc.selectSingleNode("/BusinessProcess/Activities"));
  auto activity = std::make_shared<cActivity>();
  activity->Create();
  // Set before the activity is added, because the list stores a copy and a later change to this
  // wrapper would not reach it.
  activity->SetActId(13);
  EXPECT_FALSE(activities.ExistActivity("13"));
  // A new activity lives in a document of its own until it is added.
  EXPECT_FALSE(activity->GetXMLNode().ownerDocument().sameAs(doc));
  activities.AddActivity(activity);
  auto stored = activities.GetActivity("13");
  ASSERT_TRUE(stored);
  EXPECT_EQ(EventTypes(*stored), (std::vector<std::string>{"Init", "End", "Due"}));
  stored->GetEvents()->DeleteEvent("Due");  // the child objects edit the stored element in place
  // Asks for the activity again, so the shorter list proves that the stored element changed and
  // not just the first wrapper.
  EXPECT_EQ(EventTypes(*activities.GetActivity("13")), (std::vector<std::string>{"Init", "End"}));
}

TEST_F(ActivityCreate, FinalActivityGetsNoEventsAndItsMark) {
  // `final` is an ordinary identifier here; C++ gives the word a special meaning only in certain
  // places of a declaration.
  cActivity final;
  xml::Node made = final.CreateFinalActivity();
  EXPECT_TRUE(EventTypes(final).empty());
  EXPECT_EQ(ChildNames(made).back(), "DeepView");
  // The final activity is marked by an entry in its attribute references, which therefore holds a
  // word instead of a number.
  EXPECT_EQ(final.GetAttributesAsCollection().front(), "ActividadFinal");
}

TEST_F(ActivityCreate, CreateTwiceRebindsAndLinksAddFromTheirPatterns) {
  cActivity activity;
  xml::Node first = activity.Create();
  // Keeping the old wrapper alive also means its address cannot be reused, so the pointer
  // comparison below is meaningful.
  auto oldPreStates = activity.GetPreStates();
  xml::Node second = activity.Create();
  EXPECT_NE(first, second);
  // Create builds the child wrappers anew. One fetched earlier stays with the first element, so
  // callers must fetch it again after a second Create.
  EXPECT_NE(activity.GetPreStates(), oldPreStates);
  EXPECT_TRUE(activity.AddPreState(4));
  // Links are not checked for duplicates: adding state 4 twice leaves two entries.
  EXPECT_TRUE(activity.AddPreState(4));
  EXPECT_TRUE(activity.AddPosState(5));
  EXPECT_TRUE(activity.AddPosSubProcess(6));
  EXPECT_EQ(activity.GetPreStatesAsCollection().size(), 2u);
  EXPECT_EQ(activity.GetPosStatesAsCollection().front()->GetSttId(), 5);
  EXPECT_EQ(activity.GetPosSubProcessesAsCollection().front()->GetSubProId(), 6);
  EXPECT_EQ(first.selectNodes("PreStates/State").size(), 0u);  // the first element is left alone
}

class ActivityFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = model_test::LoadFixture("activity_inbox.xml");
    flags.SetActivityXML(doc.selectSingleNode("/Activities/Activity[@case='flags']"));
    bare.SetActivityXML(doc.selectSingleNode("/Activities/Activity[@case='bare']"));
  }
  xml::Document doc;
  cActivity flags;
  cActivity bare;
};

TEST_F(ActivityFixture, InboxFlagsReadAndWrite) {
  // A getter and its setter as member pointers, with the value the fixture holds, so that one loop
  // covers all five flags.
  struct Case {
    int16_t (cActivity::*get)();
    bool (cActivity::*save)(bool);
    int16_t stored;
  };
  for (const Case& c : {Case{&cActivity::GetMonoInstance, &cActivity::SaveMonoInstance, 1},
                        Case{&cActivity::GetNumberInstance, &cActivity::SaveNumberInstance, 1},
                        Case{&cActivity::GetOrigen, &cActivity::SaveOrigen, 0},
                        Case{&cActivity::GetBeginning, &cActivity::SaveBeginning, 0},
                        Case{&cActivity::GetDue, &cActivity::SaveDue, 1}}) {
    EXPECT_EQ((flags.*c.get)(), c.stored);
    // Saves the opposite of the stored value. GetDue starts at 1, so false is written and 0 is
    // read back; GetOrigen starts at 0 and goes to 1.
    EXPECT_TRUE((flags.*c.save)(c.stored == 0));
    EXPECT_EQ((flags.*c.get)(), c.stored == 0 ? 1 : 0);
    EXPECT_EQ((bare.*c.get)(), 0);            // no InBoxConfig: reads 0
    EXPECT_FALSE((bare.*c.save)(true));       // and nothing is written
  }
  // The flag is stored as the word True, though the getter returns it as 1.
  EXPECT_EQ(flags.GetXMLNode().selectSingleNode("InBoxConfig/Items/Item/From/Visible").text(), "True");
  EXPECT_FALSE(bare.GetXMLNode().selectSingleNode("InBoxConfig"));
  // A missing InBoxConfig reads as 0, but a flag element with blank text is an error.
  flags.GetXMLNode().selectSingleNode("InBoxConfig/Items/Item/Due/Visible").setText("");
  EXPECT_COM_ERROR(flags.GetDue(), com::kTypeMismatch, " cActivity.GetDue() ");
}

TEST_F(ActivityFixture, DeleteAttributeInboxLeavesEmptyOrOneBlankEntryLast) {
  EXPECT_EQ(flags.GetAttributesAsCollectionDescription(), (std::vector<std::string>{"1", "2", "3"}));
  // `true` leaves the container empty, while `false` leaves a single blank entry. Either way the
  // old list is replaced and the new one stands last in the activity.
  flags.DeleteAttributeInbox(true);
  EXPECT_EQ(flags.GetXMLNode().lastChild().xml(), "<InsAttributes/>");
  // With no entry in the list there is nothing to hand out as a model, so the result is null.
  EXPECT_TRUE(flags.GetInstancesInBox().isNull());
  EXPECT_TRUE(flags.GetAttributesAsCollectionDescription().empty());
  flags.DeleteAttributeInbox(false);
  EXPECT_EQ(flags.GetXMLNode().lastChild().xml(),
            "<InsAttributes><Attribute><AtrId/><Description><Languages/></Description></Attribute></InsAttributes>");
  EXPECT_EQ(flags.GetXMLNode().selectNodes("InsAttributes").size(), 1u);
  EXPECT_EQ(flags.GetAttributesAsCollectionDescription(), std::vector<std::string>{""});
  // The blank entry serves as the model for new ones. Adding it twice gives 1 + 2 = 3 entries, so
  // a copy is inserted each time; a node can stand in only one place in the tree.
  xml::Node model = flags.GetInstancesInBox();
  ASSERT_TRUE(model);
  flags.AddAttributeInbox(model);
  flags.AddAttributeInbox(model);
  EXPECT_EQ(flags.GetAttributesAsCollectionDescription().size(), 3u);
  bare.DeleteAttributeInbox(false);  // an activity without InsAttributes gets one at the end
  EXPECT_EQ(ChildNames(bare.GetXMLNode()).back(), "InsAttributes");
  // The model is valid here; the error comes from the activity, which is not bound to an element.
  EXPECT_COM_ERROR(cActivity().AddAttributeInbox(model), com::kObjectNotSet, " cActivity.AddAttributeInbox() ");
}

TEST_F(ActivityFixture, AttributeReferences) {
  // The fixture already refers to 7, and the second reference is kept as well.
  flags.AddAttribute("7");
  EXPECT_EQ(flags.GetAttributesAsCollection(), (std::vector<std::string>{"ActividadFinal", "7", "7"}));
  // Removes one of the two references to 7, not both. An id that is not there still returns true.
  EXPECT_TRUE(flags.DeleteAttribute("7"));
  EXPECT_TRUE(flags.DeleteAttribute("99"));
  EXPECT_EQ(flags.GetAttributesAsCollection(), (std::vector<std::string>{"ActividadFinal", "7"}));
  EXPECT_EQ(flags.GetXMLNode().selectNodes("Attributes/Attribute")[1].xml(),
            "<Attribute><AtrId><![CDATA[7]]></AtrId></Attribute>");
  EXPECT_TRUE(flags.DeleteAllAttributes());
  EXPECT_TRUE(flags.GetAttributesAsCollection().empty());
  // Without an Attributes element reading gives an empty list and deleting succeeds, but adding
  // raises because the container is not created on demand.
  EXPECT_TRUE(bare.GetAttributesAsCollection().empty());
  EXPECT_TRUE(bare.DeleteAttribute("7"));
  EXPECT_COM_ERROR(bare.AddAttribute("7"), com::kObjectNotSet, " cActivity.AddAttribute() ");
}

TEST_F(ActivityFixture, PropertiesAndTheirFailures) {
  // This getter writes: blank text is replaced by 0 in the document, as the next line shows, so
  // merely reading the property can change what is saved.
  EXPECT_EQ(flags.GetSubProId(), 0);  // blank text is repaired
  EXPECT_EQ(flags.GetXMLNode().selectSingleNode("SubProId").text(), "0");
  EXPECT_EQ(flags.GetDefaultDueTime(), 12);  // the stored value
  flags.SetActId(-3);
  EXPECT_EQ(flags.GetXMLNode().selectSingleNode("ActId").text(), "-3");
  EXPECT_EQ(flags.GetActId(), -3);
  xml::Document other;
  ASSERT_TRUE(other.loadXML("<Description><Languages/></Description>"));
  bare.SetDescription(other.documentElement());
  // The second call replaces the first description, leaving one at the end. The source element
  // stays usable in its own document, so it is copied.
  bare.SetDescription(other.documentElement());
  EXPECT_EQ(ChildNames(bare.GetXMLNode()), (std::vector<std::string>{"ActId", "Simulation", "Tail", "Description"}));
  EXPECT_TRUE(bare.GetInstancesDescription().isNull());
  EXPECT_TRUE(bare.GetEventsAsXML().isNull());
  // Reading a missing container as XML gives null above, but asking for a copy of it raises. The
  // "no simulation block" row binds to the Activities element itself, which has no Simulation
  // child, so binding already fails while the child wrappers are made.
  ExpectErrors({
      {"missing type", [&] { bare.GetType(); }, com::kObjectNotSet, " cActivity.GetType() "},
      {"missing priority", [&] { bare.SetPriority(3); }, com::kObjectNotSet, " cActivity.SetPriority() "},
      {"copy of a missing container", [&] { bare.GetEventsAsXML(true); }, com::kObjectNotSet,
       " cActivity.GetEventsAsXML() "},
      {"no description given", [&] { bare.SetDescription(xml::Node()); }, com::kObjectNotSet,
       " cActivity.SetDescription() "},
      {"events of a bare activity", [&] { bare.GetEventsAsCollection(); }, com::kObjectNotSet,
       " cActivity.GetEventsAsCollection() "},
      {"no simulation block", [&] { cActivity().SetActivityXML(doc.selectSingleNode("/Activities")); },
       com::kObjectNotSet, " cActivity.MakeCollections()  cActivity.SetActivityXML() "},
      {"unbound", [&] { cActivity().GetActId(); }, com::kObjectNotSet, " cActivity.GetActId() "},
  });
  EXPECT_EQ(ChildNames(bare.GetXMLNode()).back(), "Description");  // the failed setter removed nothing
}

}  // namespace
