/*
 * Drives a process root bound to a complete process document and to small damaged ones. The root
 * hands out collection objects over containers of the document. Deleting an activity or attribute
 * through the root's own object also resets the menu items or cleans the condition lists that
 * refer to it, because the root handles that object's delete event. The same delete through
 * another object over the same container removes just the element, and several tests hold the two
 * results against each other. Binding the root again gives new collection objects, so they have to
 * be fetched afresh after a reload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "business_process_fixture.h"
#include "cActivity.h"
#include "case_name.h"

namespace {

using bp_test::BusinessProcessTest;

// --- the new-activity road --------------------------------------------------------------------

TEST_F(BusinessProcessTest, NewActivityRoadStoresTheActivityOnceAndAdvancesTheCounter) {
  // The caller picks the id and stores the counter itself: 8 in the fixture, so 9 here. After the
  // add the counter still reads 9, which shows that the add does not move it again.
  const int32_t id = bp.GetLastEntityId() + 1;
  ASSERT_EQ(id, 9);
  auto activity = std::make_shared<cActivity>();
  activity->Create();
  activity->SetActId(id);
  bp.SetLastEntityId(id);
  EXPECT_FALSE(bp.GetActivities()->ExistActivity("9"));  // made, not yet in the document
  bp.GetActivities()->AddActivity(activity);
  activity->SetType("changed after the add");  // the document holds a copy

  // Saving also binds the root to the reloaded document, so what follows reads the file's content
  // through new collection objects and not through the ones used above.
  saveAndReload();

  EXPECT_EQ(bp.GetLastEntityId(), 9);
  EXPECT_EQ(at("LastEntityId").xml(), "<LastEntityId>9</LastEntityId>");
  EXPECT_EQ(process().selectNodes("Activities/Activity[ActId='9']").size(), 1u);
  EXPECT_EQ(process().selectSingleNode("Activities/Activity[last()]/ActId").text(), "9");
  auto stored = bp.GetActivities()->GetActivity("9");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetActId(), 9);
  EXPECT_EQ(stored->GetType(), "N");
  std::vector<std::string> types;
  for (const auto& event : stored->GetEventsAsCollection()) types.push_back(event->GetType());
  EXPECT_EQ(types, (std::vector<std::string>{"Init", "End", "Due"}));
  EXPECT_EQ(bp.GetActivities()->GetActivitiesAsCollection().size(), 4u);
}

// --- the activity cascade ---------------------------------------------------------------------

// Every menu item of every profile at any depth, without its sub-items, by "profile key".
std::map<std::string, std::string> MenuItems(const xml::Node& process) {
  // Gives a flat picture of the menus to compare before and after a delete. Keys repeat between
  // profiles, as both have an item "1-1", so the profile id goes in front: "Clerk 1-1|2-1" is one
  // entry.
  std::map<std::string, std::string> out;
  for (const xml::Node& profile : process.selectNodes("Profiles/Profile")) {
    const std::string prefix = profile.selectSingleNode("PrfId").text() + " ";
    for (const xml::Node& item : profile.selectNodes(".//MenuItem")) {
      // Sub-items are cut out of a clone, which leaves the document alone. Were they left in, the
      // reset of a nested item would also change the text of the items above it. An item is
      // expected to have a MenuItems child, even if that is empty.
      xml::Node own = item.cloneNode(true);
      own.removeChild(own.selectSingleNode("MenuItems"));
      out[prefix + item.selectSingleNode("Key").text()] = own.xml();
    }
  }
  return out;
}

// What a menu item looks like once its activity is gone: it keeps its place in the menu, but both
// ids are "0", its type is "MenuItem", and Functions and Filters hold nothing.
void ExpectReset(const xml::Node& item, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(item.selectSingleNode("BusinessProcessProperties/ActId").xml(), "<ActId>0</ActId>");
  EXPECT_EQ(item.selectSingleNode("BusinessProcessProperties/SubProId").xml(), "<SubProId>0</SubProId>");
  EXPECT_EQ(item.selectSingleNode("Type").text(), "MenuItem");
  EXPECT_FALSE(item.selectSingleNode("BusinessProcessProperties/Functions").hasChildNodes());
  EXPECT_FALSE(item.selectSingleNode("BusinessProcessProperties/Filters").hasChildNodes());
}

struct ActivityCase {
  int32_t actId;
  bool stored;                  // whether the process has the activity
  std::set<std::string> reset;  // the menu items that stand for it
};

void PrintTo(const ActivityCase& pCase, std::ostream* pOut) { *pOut << "activity " << pCase.actId; }

// A profile id with both kinds of quote, which cannot be written as a single XPath 1.0 string
// literal.
const std::string kBoss = "Boss's \"desk\"";

// Through the root's own object (true) or through another object over the same container.
class ActivityCascade : public BusinessProcessTest,
                        public ::testing::WithParamInterface<std::tuple<ActivityCase, bool>> {};

TEST_P(ActivityCascade, ResetsTheActivitysMenuItemsOnlyThroughTheRootsOwnObject) {
  const auto& [c, throughRoot] = GetParam();
  const std::map<std::string, std::string> before = MenuItems(process());
  const std::string states = at("States").xml();

  // The second road makes its own cActivities over the same element. The delete works on the same
  // document, but the root handles the event of the object it made itself, so no menu item should
  // change.
  std::shared_ptr<cActivities> activities = bp.GetActivities();
  if (!throughRoot) {
    activities = std::make_shared<cActivities>();
    activities->SetActivitiesXML(at("Activities"));
  }
  EXPECT_TRUE(activities->DeleteActivity(c.actId));

  EXPECT_FALSE(bp.GetActivities()->ExistActivity(std::to_string(c.actId)));
  EXPECT_EQ(process().selectNodes("Activities/Activity").size(), c.stored ? 2u : 3u);
  const std::map<std::string, std::string> after = MenuItems(process());
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, markup] : after) {
    // Deleting activity 2 through the root is to reset three items. The rest, and on the other
    // road these three as well, must keep their text exactly.
    if (throughRoot && c.reset.count(name)) {
      xml::Document item;
      ASSERT_TRUE(item.loadXML(markup));
      ExpectReset(item.documentElement(), name);
    } else {
      EXPECT_EQ(markup, before.at(name)) << name;
    }
  }
  EXPECT_EQ(at("States").xml(), states);
}

// Five activities on two roads make ten tests. Activity 7 is stored but no menu item stands for
// it, and 99 is unknown. 0 is unknown as well, but it is also the id that a reset item carries, so
// a delete of 0 must not take such items for hits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivityCascade,
    ::testing::Combine(
        ::testing::Values(ActivityCase{2, true, {"Clerk 1-1", "Clerk 1-1|2-1|3-2", kBoss + " 1-1|2-1"}},
                          ActivityCase{4, true, {"Clerk 1-1|2-1|3-1", kBoss + " 1-1"}},
                          ActivityCase{7, true, {}}, ActivityCase{0, false, {}}, ActivityCase{99, false, {}}),
        ::testing::Bool()),
    [](const auto& info) {
      return "Activity" + std::to_string(std::get<0>(info.param).actId) +
             (std::get<1>(info.param) ? "ThroughTheRoot" : "ThroughAnother");
    });

// --- deleting a selection of activities -------------------------------------------------------

// A selection deleted at once leaves the document byte for byte as deleting its activities one
// at a time does. One nested item of the fixture is made to stand for activities 2 and 4 at once.
class ActivitySelection : public BusinessProcessTest,
                          public ::testing::WithParamInterface<std::vector<int32_t>> {
 protected:
  void SetUp() override {
    BusinessProcessTest::SetUp();
    const xml::Node properties =
        at("Profiles/Profile[1]//MenuItem[Key='1-1|2-1|3-2']/BusinessProcessProperties");
    // The item now has two ActId elements, 2 and then 4, so the selections {2, 4, 7, 99} and {4,
    // 2} reach it from either side.
    xml::Node second = properties.appendChild(doc.createElement("ActId"));
    second.appendChild(doc.createTextNode("4"));
  }
};

// The expected result is not written out but computed: a second document, loaded from the same
// text, gets the single deletes, and the two documents are compared as text.
TEST_P(ActivitySelection, LeavesWhatDeletingOneAtATimeLeaves) {
  const std::vector<int32_t>& selection = GetParam();
  const std::string before = doc.xml();
  xml::Document single;
  ASSERT_TRUE(single.loadXML(before));
  cBusinessProcess oneAtATime;
  oneAtATime.SetBPXml(single.selectSingleNode(bp_test::kProcessPath));
  std::vector<int32_t> stored;
  for (int32_t actId : selection) {
    // Looked up just before its delete, so a repeated id counts once: {2, 2} gives {2}, and {2, 4,
    // 7, 99} gives {2, 4, 7}. This is the list the event has to report.
    if (oneAtATime.GetActivities()->ExistActivity(std::to_string(actId))) stored.push_back(actId);
    oneAtATime.GetActivities()->DeleteActivity(actId);
  }
  std::vector<std::vector<int32_t>> raised;
  // Collects the whole list of ids from an event, so both the number of events and their contents
  // can be checked. The handler refers to a local, so no delete may follow once the test body has
  // ended.
  bp.GetActivities()->DeleteActivitiesEvent.Subscribe(
      [&](const std::vector<int32_t>& ids) { raised.push_back(ids); });

  EXPECT_TRUE(bp.GetActivities()->DeleteActivities(selection));

  EXPECT_EQ(doc.xml(), single.xml());
  // The document changes exactly when at least one id was stored; {0, 99} must leave it as it was.
  EXPECT_EQ(doc.xml() != before, !stored.empty());
  std::vector<std::vector<int32_t>> expected;
  // One event stands for the whole selection, with the ids in the order given, so {4, 2} is
  // reported as 4, 2. With nothing stored there is no event at all.
  if (!stored.empty()) expected.push_back(stored);
  EXPECT_EQ(raised, expected);
}

INSTANTIATE_TEST_SUITE_P(Selections, ActivitySelection,
                         ::testing::Values(std::vector<int32_t>{2, 4, 7, 99}, std::vector<int32_t>{4, 2},
                                           std::vector<int32_t>{2, 2}, std::vector<int32_t>{0, 99},
                                           std::vector<int32_t>{}),
                         [](const auto& info) {
                           std::string name = "Ids";
                           for (const int32_t id : info.param) name += "_" + testkit::NumberName(id);
                           return info.param.empty() ? std::string("None") : name;
                         });

// --- the attribute cascade --------------------------------------------------------------------

// The mono-instance list of every condition of every state, by "state/condition".
std::map<std::string, std::vector<std::string>> MonoInstanceLists(const xml::Node& process) {
  // The key joins both ids, since condition ids repeat between states: "1/1" and "6/1" both exist,
  // and "3/2" is condition 2 of state 3.
  std::map<std::string, std::vector<std::string>> out;
  for (const xml::Node& state : process.selectNodes("States/State"))
    for (const xml::Node& condition : state.selectNodes("Conditions/Condition")) {
      // Taking the reference creates the entry even for a condition that lists nothing, so the
      // size check in the test notices a lost condition and not merely a lost list.
      auto& ids = out[state.selectSingleNode("SttId").text() + "/" +
                      condition.selectSingleNode("ConditionId").text()];
      for (const xml::Node& id : condition.selectNodes("MonoInstance/Attributes/Attribute/AtrId"))
        ids.push_back(id.text());
    }
  return out;
}

struct AttributeCase {
  const char* atrId;
  bool stored;
  std::set<std::string> listedIn;  // the conditions that list it
};

void PrintTo(const AttributeCase& pCase, std::ostream* pOut) {
  *pOut << "attribute \"" << pCase.atrId << "\"";
}

class AttributeCascade : public BusinessProcessTest,
                         public ::testing::WithParamInterface<std::tuple<AttributeCase, bool>> {};

// The attribute's twin of the activity test: the delete goes through the root's object or through
// a second one over the same element, and the lists afterwards are compared with a prediction made
// from the lists before.
TEST_P(AttributeCascade, DropsTheAttributeFromEveryConditionOnlyThroughTheRootsOwnObject) {
  const auto& [c, throughRoot] = GetParam();
  const auto before = MonoInstanceLists(process());
  const std::string profiles = at("Profiles").xml();

  std::shared_ptr<cAttributes> attributes = bp.GetAttributes();
  if (!throughRoot) {
    attributes = std::make_shared<cAttributes>();
    attributes->SetAttributesXML(at("Attributes"));
  }
  EXPECT_TRUE(attributes->DeleteAttribute(c.atrId));

  EXPECT_FALSE(bp.GetAttributes()->ExistAttribute(c.atrId));
  EXPECT_EQ(process().selectNodes("Attributes/Attribute").size(), c.stored ? 2u : 3u);
  const auto after = MonoInstanceLists(process());
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, ids] : before) {
    std::vector<std::string> expected = ids;
    // std::erase takes out each entry equal to the id, so a condition listing it twice is expected
    // to lose both, and the ids left keep their order.
    if (throughRoot && c.listedIn.count(name)) std::erase(expected, std::string(c.atrId));
    EXPECT_EQ(after.at(name), expected) << name;
  }
  EXPECT_EQ(at("Profiles").xml(), profiles);
}

// "Region" is stored but listed in no condition, and "Nobody" is not stored, so neither may change
// a list on either road.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeCascade,
    ::testing::Combine(::testing::Values(AttributeCase{"Amount", true, {"1/1", "3/2", "6/1"}},
                                         AttributeCase{"Customer", true, {"1/1", "1/2"}},
                                         AttributeCase{"Region", true, {}},
                                         AttributeCase{"Nobody", false, {}}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).atrId) +
             (std::get<1>(info.param) ? "ThroughTheRoot" : "ThroughAnother");
    });

// --- which objects cascade --------------------------------------------------------------------

TEST_F(BusinessProcessTest, RebindingMovesTheCascadesToTheNewObjects) {
  // Kept from before the rebinding to show that they lose their link to the root, although the
  // root is bound to the same element again.
  std::shared_ptr<cActivities> oldActivities = bp.GetActivities();
  std::shared_ptr<cAttributes> oldAttributes = bp.GetAttributes();
  bp.SetBPXml(process());
  ASSERT_NE(bp.GetActivities(), oldActivities);
  ASSERT_NE(bp.GetAttributes(), oldAttributes);
  const std::string profiles = at("Profiles").xml();
  const std::string states = at("States").xml();

  // The old objects still delete from the document, but the menus and condition lists keep their
  // references to activity 2 and "Amount".
  oldActivities->DeleteActivity(2);
  oldAttributes->DeleteAttribute("Amount");
  EXPECT_EQ(at("Profiles").xml(), profiles);
  EXPECT_EQ(at("States").xml(), states);

  bp.GetActivities()->DeleteActivity(4);
  bp.GetAttributes()->DeleteAttribute("Customer");
  ExpectReset(at("Profiles/Profile[2]/MenuItems/MenuItem"), "Boss 1-1");
  EXPECT_FALSE(process().selectSingleNode("States//AtrId[.='Customer']"));
  EXPECT_TRUE(process().selectSingleNode("States//AtrId[.='Amount']"));  // the old object's delete
}

TEST_F(BusinessProcessTest, ObjectsKeptAfterTheRootIsGoneNoLongerCascade) {
  std::shared_ptr<cActivities> activities;
  std::shared_ptr<cAttributes> attributes;
  {
    // The inner block ends the root's life while the shared pointers keep its collections. A
    // handler still subscribed at that point would run on a destroyed root, so the link has to end
    // with the root. The deletes themselves need no root and still work.
    cBusinessProcess gone;
    gone.SetBPXml(process());
    activities = gone.GetActivities();
    attributes = gone.GetAttributes();
  }
  const std::string profiles = at("Profiles").xml();
  const std::string states = at("States").xml();
  EXPECT_TRUE(activities->DeleteActivity(2));
  EXPECT_TRUE(attributes->DeleteAttribute("Amount"));
  EXPECT_FALSE(process().selectSingleNode("Activities/Activity[ActId='2']"));
  EXPECT_EQ(at("Profiles").xml(), profiles);
  EXPECT_EQ(at("States").xml(), states);
}

TEST_F(BusinessProcessTest, RootOverACopyCascadesInTheCopyOnly) {
  const std::string original = doc.xml();
  // The copy has no place in the document, so a root bound to it works on a draft: deletes and
  // their cascades happen in the copy, and the document keeps its text.
  xml::Node copy = bp.GetBPXml(true);
  cBusinessProcess editor;
  editor.SetBPXml(copy);

  editor.GetActivities()->DeleteActivity(2);
  editor.GetAttributes()->DeleteAttribute("Amount");

  EXPECT_EQ(doc.xml(), original);
  EXPECT_FALSE(copy.selectSingleNode("Activities/Activity[ActId='2']"));
  ExpectReset(copy.selectSingleNode("Profiles/Profile[1]/MenuItems/MenuItem"), "Clerk 1-1");
  EXPECT_FALSE(copy.selectSingleNode("States//AtrId[.='Amount']"));
}

// --- failures inside the cascades -------------------------------------------------------------

class BrokenProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { cases = model_test::LoadFixture("business_processes.xml"); }

  // A root bound to the process element of the case.
  cBusinessProcess& bound(const std::string& name) {
    // The name is put between single quotes in the path, so it must not contain one.
    xml::Node element = cases.selectSingleNode("/Cases/BusinessProcess[@case='" + name + "']");
    EXPECT_TRUE(element) << name;
    // Held by pointer so that the reference returned stays good when a later call makes the vector
    // grow; one test keeps several of these roots at once.
    roots.push_back(std::make_unique<cBusinessProcess>());
    roots.back()->SetBPXml(element);
    return *roots.back();
  }
  // Gives a null node when nothing matches, without failing the test, so tests can use it to check
  // that an element is gone.
  xml::Node at(const std::string& name, const std::string& path) const {
    return cases.selectSingleNode("/Cases/BusinessProcess[@case='" + name + "']/" + path);
  }

  model_test::TemplateHome home;
  xml::Document cases;
  std::vector<std::unique_ptr<cBusinessProcess>> roots;
};

// A cascade is not undone when it fails. The element is removed first, the event comes after, and
// the error travels back through the root's handler to the caller of the delete.
TEST_F(BrokenProcessTest, AFailingCascadeReachesTheDeleterWithItsLocationAndKeepsWhatItDid) {
  cBusinessProcess& menus = bound("bad-menu");
  // Read from the left, the innermost place comes first: the menu item setter failed, then the
  // profile, the root's handler and the delete call each added their own name.
  EXPECT_COM_ERROR(menus.GetActivities()->DeleteActivity(2), com::kObjectNotSet,
                   " cMenuItem.SetSubProId()  cProfile.DeleteMenuItemsByAct() "
                   " cBusinessProcess.mActivities_DeleteActivity()  cActivities.DeleteActivity() ");
  EXPECT_FALSE(at("bad-menu", "Activities/Activity"));  // the activity stays deleted
  ExpectReset(at("bad-menu", "Profiles/Profile[1]/MenuItems/MenuItem"), "First 1-1");  // handled before

  cBusinessProcess& noProfiles = bound("no-profiles");
  EXPECT_COM_ERROR(noProfiles.GetActivities()->DeleteActivity(2), com::kObjectNotSet,
                   " cProfiles.GetProfilesAsCollection()  cBusinessProcess.mActivities_DeleteActivity() "
                   " cActivities.DeleteActivity() ");
  EXPECT_FALSE(at("no-profiles", "Activities/Activity"));

  cBusinessProcess& conditions = bound("bad-condition");
  // The first condition had been cleaned when a later one failed, so its entry is gone as well as
  // the attribute.
  EXPECT_COM_ERROR(conditions.GetAttributes()->DeleteAttribute("Amount"), com::kObjectNotSet,
                   " cCondition.DeleteMonoInstanceAtr()  cBusinessProcess.mAttributes_DeleteAttribute() "
                   " cAttributes.DeleteAttribute() ");
  EXPECT_FALSE(at("bad-condition", "Attributes/Attribute"));
  EXPECT_FALSE(at("bad-condition", "States/State/Conditions/Condition[1]/MonoInstance/Attributes/Attribute"));
}

// --- the root's failure chains ----------------------------------------------------------------

TEST_F(BrokenProcessTest, FailuresCarryTheRootsLocation) {
  cBusinessProcess unbound;
  cBusinessProcess& bare = bound("bare");
  cBusinessProcess& noAuthor = bound("no-author");
  cBusinessProcess& word = bound("word-counter");
  cBusinessProcess& large = bound("large-counter");
  xml::Document scratch;
  scratch.loadXML("<Description><Languages/></Description>");
  // A sound element to pass in, so that the setters given it fail over their target and not over
  // their argument.
  const xml::Node element = scratch.documentElement();
  auto unboundResources = std::make_shared<cResources>();
  auto unboundStructures = std::make_shared<cResStructures>();
  cBusinessProcess rebound;

  using model_test::ErrorCase;
  // The counter shows three outcomes: a missing element gives kObjectNotSet, an empty one or a
  // word gives kTypeMismatch, and too large a number gives kOverflow. Where an inner object fails,
  // its name stands before the root's, as in " cResources.GetResourcesXML()
  // cBusinessProcess.SetResources() ".
  model_test::ExpectErrors({
      {"unbound author", [&] { unbound.GetAuthor(); }, com::kObjectNotSet, " cBusinessProcess.GetAuthor() "},
      {"unbound copy", [&] { unbound.GetBPXml(true); }, com::kObjectNotSet, " cBusinessProcess.GetBPXml() "},
      {"unbound description", [&] { unbound.GetDescription(); }, com::kObjectNotSet,
       " cBusinessProcess.GetDescription() "},
      {"unbound language", [&] { unbound.SetLanguageAsDefault("English"); }, com::kObjectNotSet,
       " cBusinessProcess.SetLanguageAsDefault() "},
      {"unbound counter", [&] { unbound.SetLastEntityId(1); }, com::kObjectNotSet,
       " cBusinessProcess.SetLastEntityId() "},
      {"unbound resources", [&] { unbound.GetResourcesAsCollection(); }, com::kObjectNotSet,
       " cBusinessProcess.GetResourcesAsCollection() "},
      {"unbound profiles", [&] { unbound.SetProfilesXML(element); }, com::kObjectNotSet,
       " cBusinessProcess.SetProfilesXML() "},
      {"no element", [&] { rebound.SetBPXml(xml::Node()); }, com::kObjectNotSet,
       " cBusinessProcess.MakeCollections()  cBusinessProcess.SetBPXml() "},
      {"no properties: author", [&] { bare.GetAuthor(); }, com::kObjectNotSet,
       " cBusinessProcess.GetAuthor() "},
      {"no properties: comments", [&] { bare.SetComments("x"); }, com::kObjectNotSet,
       " cBusinessProcess.SetComments() "},
      {"no properties: description", [&] { bare.SetDescription(element); }, com::kObjectNotSet,
       " cBusinessProcess.SetDescription() "},
      {"no properties: default text", [&] { bare.GetDefaultDescription(); }, com::kObjectNotSet,
       " cBusinessProcess.GetDefaultDescription() "},
      {"no author", [&] { noAuthor.SetAuthor("x"); }, com::kObjectNotSet, " cBusinessProcess.SetAuthor() "},
      {"no comments", [&] { noAuthor.GetComments(); }, com::kObjectNotSet,
       " cBusinessProcess.GetComments() "},
      {"no counter", [&] { bare.GetLastEntityId(); }, com::kObjectNotSet,
       " cBusinessProcess.GetLastEntityId() "},
      {"no counter to set", [&] { bare.SetLastEntityId(3); }, com::kObjectNotSet,
       " cBusinessProcess.SetLastEntityId() "},
      {"no repository id", [&] { bare.SetPngId(3); }, com::kObjectNotSet, " cBusinessProcess.SetPngId() "},
      {"empty counter", [&] { noAuthor.GetLastEntityId(); }, com::kTypeMismatch,
       " cBusinessProcess.GetLastEntityId() "},
      {"word counter", [&] { word.GetLastEntityId(); }, com::kTypeMismatch,
       " cBusinessProcess.GetLastEntityId() "},
      {"large counter", [&] { large.GetLastEntityId(); }, com::kOverflow,
       " cBusinessProcess.GetLastEntityId() "},
      {"no profiles", [&] { bare.SetProfilesXML(element); }, com::kObjectNotSet,
       " cBusinessProcess.SetProfilesXML() "},
      {"no description entries", [&] { word.GetDefaultDescription(); }, com::kObjectNotSet,
       " cBusinessProcess.GetDefaultDescription() "},
      {"no such language", [&] { word.SetDescriptionInLanguage("English", "x"); }, com::kObjectNotSet,
       " cBusinessProcess.SetDescriptionInLanguage() "},
      {"null description", [&] { word.SetDescription(xml::Node()); }, com::kObjectNotSet,
       " cBusinessProcess.SetDescription() "},
      {"null documentation", [&] { word.SetDocumentation(xml::Node()); }, com::kObjectNotSet,
       " cBusinessProcess.SetDocumentation() "},
      {"null extended documentation", [&] { word.SetExtendedDocumentation(xml::Node()); }, com::kObjectNotSet,
       " cBusinessProcess.SetExtendedDocumentation() "},
      {"null extended properties", [&] { word.SetExtendedPropertiesXML(xml::Node()); }, com::kObjectNotSet,
       " cBusinessProcess.SetExtendedPropertiesXML() "},
      {"no resources object", [&] { word.SetResources(nullptr); }, com::kObjectNotSet,
       " cBusinessProcess.SetResources() "},
      {"unbound resources object", [&] { word.SetResources(unboundResources); }, com::kObjectNotSet,
       " cResources.GetResourcesXML()  cBusinessProcess.SetResources() "},
      {"unbound structures object", [&] { word.SetResourceStructures(unboundStructures); },
       com::kObjectNotSet,
       " cResStructures.GetResStructuresXML()  cBusinessProcess.SetResourceStructures() "},
      {"no resources", [&] { bare.GetResourcesAsCollection(); }, com::kObjectNotSet,
       " cResources.GetResourcesAsCollection()  cBusinessProcess.GetResourcesAsCollection() "},
      {"no structures", [&] { bare.GetResourceStructuresAsCollection(); }, com::kObjectNotSet,
       " cBusinessProcess.GetResourceStructuresAsCollection() "},
      {"no extended properties", [&] { bare.GetExtendedPropertiesAsCollection(); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection() "
       " cBusinessProcess.GetExtendedPropertiesAsCollection() "},
      {"no resources to copy", [&] { bare.GetResourcesAsXML(true); }, com::kObjectNotSet,
       " cBusinessProcess.GetResourcesAsXML() "},
      {"no activities", [&] { bare.GetActivities()->GetActivitiesAsCollection(); }, com::kObjectNotSet,
       " cActivities.GetActivitiesAsCollection() "},
  });

  // The failed setters changed nothing.
  EXPECT_EQ(at("word-counter", "Properties/Description").xml(), "<Description><Languages/></Description>");
  // A setter that removed the old block before looking at its argument would leave fewer than
  // three children here.
  EXPECT_EQ(at("word-counter", "Properties").childNodes().size(), 3u);
}

// Missing containers show up late: binding works, the collection objects exist and the element
// getters give null nodes. An error comes when a list is asked for: GetActivitiesAsCollection() on
// this same process fails with kObjectNotSet.
TEST_F(BrokenProcessTest, AProcessWithoutOptionalContainersBinds) {
  cBusinessProcess& bare = bound("bare");
  EXPECT_FALSE(bare.GetResourcesAsXML());
  EXPECT_FALSE(bare.GetResourceStructuresAsXML());
  EXPECT_FALSE(bare.GetExtendedPropertiesAsXML());
  EXPECT_FALSE(bare.GetProfilesXML());
  EXPECT_FALSE(bare.GetDescription());
  EXPECT_FALSE(bare.GetDocumentation());
  EXPECT_FALSE(bare.GetExtendedDocumentation());
  for (bool made :
       {bool(bare.GetActivities()), bool(bare.GetSubProcesses()), bool(bare.GetStates()),
        bool(bare.GetAttributes()), bool(bare.GetProfiles()), bool(bare.GetTasks()), bool(bare.GetServers()),
        bool(bare.GetExtendedProperties()), bool(bare.GetResources()), bool(bare.GetResourceStructures())})
    EXPECT_TRUE(made);
  bare.ClearDefaultLanguage();  // no block: nothing to clear
  // Reading a missing description gives an empty string, whereas SetDescriptionInLanguage() raises
  // an error for a language without an entry.
  EXPECT_EQ(bare.GetDescriptionInLanguage("English"), "");
}

// --- properties, description and documentation -------------------------------------------------

TEST_F(BrokenProcessTest, AuthorAndCommentsFollowTheValueRule) {
  cBusinessProcess& word = bound("word-counter");
  word.SetAuthor("Ana");
  EXPECT_EQ(at("word-counter", "Properties/Author").xml(), "<Author><![CDATA[Ana]]></Author>");
  // Writing replaces the old content and puts the text in a CDATA section, which lets "&" and "<"
  // stand as they are in the markup.
  word.SetComments("new & <better>");
  EXPECT_EQ(at("word-counter", "Properties/Comments").xml(),
            "<Comments><![CDATA[new & <better>]]></Comments>");
  EXPECT_EQ(word.GetAuthor(), "Ana");
  EXPECT_EQ(word.GetComments(), "new & <better>");
}

TEST_F(BusinessProcessTest, DescriptionBlockLivesUnderTheProperties) {
  EXPECT_EQ(bp.GetDescription(), at("Properties/Description"));
  EXPECT_EQ(bp.GetDefaultDescription(), "Order handling");
  EXPECT_EQ(bp.GetDescriptionInLanguage("Spanish"), "Gestión de pedidos");
  EXPECT_EQ(bp.GetDescriptionInLanguage("French"), "");
  bp.SetDescriptionInLanguage("Spanish", "Pedidos");
  EXPECT_EQ(at("Properties/Description/Languages/Language[2]/Description").xml(),
            "<Description><![CDATA[Pedidos]]></Description>");

  bp.ClearDefaultLanguage();
  EXPECT_EQ(process().selectNodes("Properties/Description/Languages/Language[Default='0']").size(), 2u);
  EXPECT_EQ(bp.GetDefaultDescription(), "Order handling");  // no default: the first language
  bp.SetLanguageAsDefault("Spanish");
  EXPECT_EQ(bp.GetDefaultDescription(), "Pedidos");
}

TEST_F(BusinessProcessTest, WholeSubtreeSettersLeaveOneCopyPlacedLast) {
  // The given subtrees belong to another document, so the setters have to copy them in, not move
  // them.
  xml::Document given;
  ASSERT_TRUE(given.loadXML(
      "<Given><Description><Languages><Language><LanguageId>English</LanguageId><Description>New</"
      "Description>"
      "<Default>1</Default></Language></Languages></Description>"
      "<Documentation><Languages><Language><LanguageId>English</LanguageId><Description>Doc</Description>"
      "<Default>1</Default></Language></Languages></Documentation>"
      "<ExtendedDocumentation><Page>extended</Page></ExtendedDocumentation></Given>"));
  const xml::Node root = given.documentElement();

  bp.SetDescription(root.selectSingleNode("Description"));
  // The old Description is gone and the new one stands last among the properties.
  EXPECT_EQ(model_test::ChildNames(at("Properties")),
            (std::vector<std::string>{"Author", "Comments", "Synchronize", "Description"}));
  EXPECT_EQ(bp.GetDefaultDescription(), "New");

  // The order of these two calls decides the order of the elements at the end: whichever is set
  // later comes last.
  bp.SetDocumentation(root.selectSingleNode("Documentation"));
  bp.SetExtendedDocumentation(root.selectSingleNode("ExtendedDocumentation"));
  std::vector<std::string> names = model_test::ChildNames(process());
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"Documentation", "ExtendedDocumentation"}));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Documentation"), 1);
  EXPECT_EQ(bp.GetDocumentation(), process().lastChild().previousSibling());
  EXPECT_EQ(bp.GetExtendedDocumentation().xml(),
            "<ExtendedDocumentation><Page>extended</Page></ExtendedDocumentation>");

  root.selectSingleNode("ExtendedDocumentation/Page").setText("changed");  // the copies stand alone
  EXPECT_EQ(bp.GetExtendedDocumentation().text(), "extended");
}

TEST_F(BusinessProcessTest, GetBPXmlGivesTheLiveElementOrACopy) {
  EXPECT_EQ(bp.GetBPXml(), process());
  EXPECT_EQ(bp.GetBPXml(false), process());
  xml::Node copy = bp.GetBPXml(true);
  // Nodes compare by identity, so a copy with the same markup is not equal to the element.
  EXPECT_NE(copy, process());
  EXPECT_EQ(copy.xml(), process().xml());
  copy.selectSingleNode("LastEntityId").setText("77");
  EXPECT_EQ(bp.GetLastEntityId(), 8);
}

TEST_F(BusinessProcessTest, CountersAreWrittenAsPlainDecimals) {
  bp.SetLastEntityId(-12);
  bp.SetPngId(2147483647);
  EXPECT_EQ(at("LastEntityId").xml(), "<LastEntityId>-12</LastEntityId>");
  EXPECT_EQ(at("PngId").xml(), "<PngId>2147483647</PngId>");
  EXPECT_EQ(bp.GetLastEntityId(), -12);
}

// --- the collection objects -------------------------------------------------------------------

TEST_F(BusinessProcessTest, EveryCollectionObjectStandsForItsContainer) {
  struct Count {
    const char* container;
    size_t items;
    size_t seen;
  };
  // The seen numbers are measured while the table is being built; the loop then holds them against
  // the expected number and against the child nodes of the container. Equal child counts also mean
  // that no stray nodes lie between the items.
  const std::vector<Count> counts = {
      {"Activities", 3, bp.GetActivities()->GetActivitiesAsCollection().size()},
      {"SubProcesses", 1, bp.GetSubProcesses()->GetSubProcessesAsCollection().size()},
      {"States", 4, bp.GetStates()->GetStatesAsCollection().size()},
      {"Attributes", 3, bp.GetAttributes()->GetAttributesAsCollection().size()},
      {"Profiles", 2, bp.GetProfiles()->GetProfilesAsCollection().size()},
      {"Tasks", 2, bp.GetTasks()->GetTasksAsCollection().size()},
      {"Properties/Synchronize/Servers", 2, bp.GetServers()->GetServersAsCollection().size()},
      {"ExtendedPropertiesGroups", 2, bp.GetExtendedPropertiesAsCollection().size()},
      {"Resources", 2, bp.GetResourcesAsCollection().size()},
      {"ResourceStructures", 2, bp.GetResourceStructuresAsCollection().size()},
  };
  for (const Count& c : counts) {
    EXPECT_EQ(c.seen, c.items) << c.container;
    EXPECT_EQ(at(c.container).childNodes().size(), c.items) << c.container;
  }
  EXPECT_EQ(bp.GetProfilesXML(), at("Profiles"));
  EXPECT_EQ(bp.GetExtendedPropertiesAsXML(), at("ExtendedPropertiesGroups"));
  EXPECT_EQ(bp.GetResourcesAsXML(), at("Resources"));
  EXPECT_EQ(bp.GetResourceStructuresAsXML(), at("ResourceStructures"));
  xml::Node copy = bp.GetResourcesAsXML(true);
  EXPECT_NE(copy, at("Resources"));
  EXPECT_EQ(copy.xml(), at("Resources").xml());
  EXPECT_EQ(bp.GetResources()->GetResourcesXML(), at("Resources"));
  EXPECT_EQ(bp.GetResourceStructures()->GetResStructuresXML(), at("ResourceStructures"));
  EXPECT_EQ(bp.GetProfiles(), bp.GetProfiles());  // one object until the next binding
}

TEST_F(BusinessProcessTest, SetProfilesXMLReplacesInPlaceAndKeepsTheObject) {
  // Kept to show how this setter differs from the ones for resources and extended properties: the
  // container is swapped at its old place, and the existing cProfiles object is carried over to
  // the new one.
  std::shared_ptr<cProfiles> earlier = bp.GetProfiles();
  const std::vector<std::string> order = model_test::ChildNames(process());
  xml::Document given;
  ASSERT_TRUE(
      given.loadXML("<Profiles><Profile><PrfId>Auditor</PrfId><MenuItems/><Entities/></Profile></Profiles>"));

  bp.SetProfilesXML(given.documentElement());

  EXPECT_EQ(model_test::ChildNames(process()), order);
  EXPECT_EQ(bp.GetProfiles(), earlier);
  auto listed = earlier->GetProfilesAsCollection();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->GetProfileId(), "Auditor");
  EXPECT_NE(bp.GetProfilesXML(), given.documentElement());
  // Emptying the passed element afterwards must not show in the process, which holds its own copy.
  given.documentElement().removeChild(given.documentElement().firstChild());
  EXPECT_EQ(earlier->GetProfilesAsCollection().size(), 1u);
}

TEST_F(BusinessProcessTest, SetExtendedPropertiesXMLMakesANewObjectOverTheCopy) {
  std::shared_ptr<cExtPropertiesGroups> earlier = bp.GetExtendedProperties();
  xml::Document given;
  ASSERT_TRUE(given.loadXML(
      "<ExtendedPropertiesGroups><ExtendedPropertyGroup><Type>T</Type><InterfaceType>I</InterfaceType>"
      "<Description/><FreeDefinition/></ExtendedPropertyGroup></ExtendedPropertiesGroups>"));

  // The new container goes to the end of the process and gets a new collection object. An object
  // fetched earlier goes on showing the two groups of the removed container, so callers have to
  // fetch it again after this call.
  bp.SetExtendedPropertiesXML(given.documentElement());

  EXPECT_EQ(process().lastChild().nodeName(), "ExtendedPropertiesGroups");
  EXPECT_EQ(process().selectNodes("ExtendedPropertiesGroups").size(), 1u);
  EXPECT_NE(bp.GetExtendedProperties(), earlier);
  EXPECT_TRUE(bp.GetExtendedProperties()->ExistExtendedProperty("T", "I"));
  EXPECT_EQ(bp.GetExtendedPropertiesAsCollection().size(), 1u);
  EXPECT_EQ(earlier->GetExtendedPropertiesAsCollection().size(), 2u);  // the removed container
}

TEST_F(BusinessProcessTest, SetResourcesCopiesAnotherProcesssContainer) {
  xml::Document other = model_test::LoadFixture("full_process.xml");
  cBusinessProcess source;
  source.SetBPXml(other.selectSingleNode(bp_test::kProcessPath));
  std::shared_ptr<cResources> passed = source.GetResources();
  // The source comes from the same fixture, so one resource and one structure are deleted to tell
  // the copied containers from the ones the process already had.
  passed->DeleteResource("Clerk");
  std::shared_ptr<cResStructures> structures = source.GetResourceStructures();
  structures->DeleteStructure(3);
  std::shared_ptr<cResources> earlier = bp.GetResources();

  // Both setters copy the container behind the passed object and append it; with the resources set
  // first, ResourceStructures ends up last.
  bp.SetResources(passed);
  bp.SetResourceStructures(structures);

  EXPECT_EQ(at("Resources").xml(), passed->GetResourcesXML().xml());
  EXPECT_EQ(at("ResourceStructures").xml(), structures->GetResStructuresXML().xml());
  std::vector<std::string> names = model_test::ChildNames(process());
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"Resources", "ResourceStructures"}));
  EXPECT_NE(bp.GetResources(), earlier);
  EXPECT_EQ(bp.GetResourcesAsCollection().size(), 1u);
  EXPECT_EQ(earlier->GetResourcesAsCollection().size(), 2u);  // still over the removed container
  EXPECT_EQ(bp.GetResourceStructuresAsCollection().size(), 1u);

  passed->DeleteAllResources();  // the passed object keeps its own container
  EXPECT_EQ(bp.GetResourcesAsCollection().size(), 1u);
  // The source's container is still in its own document, so it was copied rather than moved.
  EXPECT_EQ(passed->GetResourcesXML(),
            other.selectSingleNode(std::string(bp_test::kProcessPath) + "/Resources"));
}

}  // namespace
