/*
 * Exercises cActivities as a keyed list over XML elements: lookup by text, new ids, replacing,
 * adding and deleting. The wrappers handed out are views on the stored elements, while Add and
 * Modify put copies into the container, and several tests depend on that difference. Deletions are
 * followed through DeleteActivityEvent, whose ids SetUp collects in `deleted`.
 */
#include <gtest/gtest.h>

#include "cActivities.h"
#include "case_name.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

class ActivitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.load(testkit::Fixture("model/activities.xml"))) << doc.parseError().reason;
    container = doc.selectSingleNode("/BusinessProcess/Activities");
    // Both lists are bound to containers in the same document, one filled and one empty. Only the
    // filled one gets the recording subscriber.
    activities.SetActivitiesXML(container);
    empty.SetActivitiesXML(doc.selectSingleNode("/BusinessProcess/Empty"));
    activities.DeleteActivityEvent.Subscribe([this](int32_t id) { deleted.push_back(id); });
  }

  // Types in document order, which lets a test see position as well as content.
  std::vector<std::string> types() {
    std::vector<std::string> out;
    for (auto& a : activities.GetActivitiesAsCollection()) out.push_back(a->GetType());
    return out;
  }

  xml::Document doc;
  xml::Node container;
  cActivities activities;
  cActivities empty;
  std::vector<int32_t> deleted;
};

// One key with the type of the activity it should find. The types differ between the stored items,
// so they show which element was hit.
struct LookupCase {
  const char* key;
  const char* type;  // "" when no activity has the key
};

// Found by GoogleTest through the argument's namespace; it makes a failure show the key instead of
// the raw bytes of the struct.
void PrintTo(const LookupCase& pCase, std::ostream* pOut) { *pOut << "key \"" << pCase.key << "\""; }

class ActivityLookup : public ActivitiesTest, public ::testing::WithParamInterface<LookupCase> {};

// Keys are compared as text, not as numbers: "7" and "07" are two different activities, and " 7"
// is not trimmed and finds nothing. The key with both kinds of quote matters because a single
// XPath 1.0 string literal cannot hold both. The empty key is valid and finds the activity whose
// id is blank.
TEST_P(ActivityLookup, KeysAreWholeTexts) {
  const LookupCase& c = GetParam();
  std::shared_ptr<cActivity> found = activities.GetActivity(c.key);
  EXPECT_EQ(activities.ExistActivity(c.key), *c.type != '\0');
  EXPECT_EQ(found ? found->GetType() : "", c.type);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivityLookup,
                         ::testing::Values(LookupCase{"7", "R"}, LookupCase{"07", "zero-seven"},
                                           LookupCase{" 7", ""}, LookupCase{"10", "I"},
                                           LookupCase{"it's \"q\"", "quoted"}, LookupCase{"", "blank"},
                                           LookupCase{"99", ""}),
                         [](const auto& info) { return testkit::TextName(info.param.key); });

// On an empty list a delete reports success without raising the event, and Modify adds the item it
// cannot find.
TEST_F(ActivitiesTest, EmptyContainer) {
  EXPECT_FALSE(empty.ExistActivity("1"));
  EXPECT_EQ(empty.GetActivity("1"), nullptr);
  EXPECT_TRUE(empty.GetActivitiesAsCollection().empty());
  EXPECT_TRUE(empty.DeleteActivity(1));
  EXPECT_TRUE(deleted.empty());
  auto a = activities.GetActivity("3");
  EXPECT_TRUE(empty.ModifyActivity(a));
  EXPECT_TRUE(empty.ExistActivity("3"));
}

// The highest key is found by number. Among 3, 10 and 7 that is 10, so the new id is 11; compared
// as text, 7 would win and give 8.
TEST_F(ActivitiesTest, NewIdIsOneMoreThanTheHighestKey) {
  model::KeyedItemsBase ids("Activity", "ActId");
  xml::Document d;
  ASSERT_TRUE(
      d.loadXML("<A><Activity><ActId>3</ActId></Activity><Activity><ActId>10</ActId></Activity>"
                "<Activity><ActId>7</ActId></Activity></A>"));
  ids.setContainer(d.documentElement());
  EXPECT_EQ(ids.newId(), 11);

  struct Case {
    const char* xml;
    int32_t id;  // 0: error expected
    int32_t error;
  };
  // The count starts from 0, so an empty list, a single -5 and a single 0 all give 1. Text, a
  // blank id, a missing id element and the largest 32-bit value each raise an error instead.
  for (const Case& c : {Case{"<A/>", 1, 0}, Case{"<A><Activity><ActId>-5</ActId></Activity></A>", 1, 0},
                        Case{"<A><Activity><ActId>0</ActId></Activity></A>", 1, 0},
                        Case{"<A><Activity><ActId>abc</ActId></Activity></A>", 0, com::kTypeMismatch},
                        Case{"<A><Activity><ActId/></Activity></A>", 0, com::kTypeMismatch},
                        Case{"<A><Activity/></A>", 0, com::kObjectNotSet},
                        Case{"<A><Activity><ActId>2147483647</ActId></Activity></A>", 0, com::kOverflow}}) {
    ASSERT_TRUE(d.loadXML(c.xml));
    // Loading replaces the tree in `d`, so the list has to be bound again to the new root in each
    // round.
    ids.setContainer(d.documentElement());
    if (c.error == 0) {
      EXPECT_EQ(ids.newId(), c.id) << c.xml;
    } else {
      // The source is empty because this base class adds no name of its own; the classes built on
      // top do that.
      EXPECT_COM_ERROR(ids.newId(), c.error, "");
    }
  }
}

TEST_F(ActivitiesTest, TwoItemsWithOneKeyGetAndDeleteSeeTheFirst) {
  EXPECT_EQ(activities.GetActivity("10")->GetType(), "I");
  // One call removes one element, so the second activity with id 10 remains and is the one found
  // from now on.
  EXPECT_TRUE(activities.DeleteActivity(10));
  EXPECT_EQ(deleted, std::vector<int32_t>{10});
  EXPECT_EQ(activities.GetActivity("10")->GetType(), "second-ten");
  // An unknown id also returns true. Only the event tells whether something was really removed,
  // and `deleted` stays as it was.
  EXPECT_TRUE(activities.DeleteActivity(12345));
  EXPECT_EQ(deleted, std::vector<int32_t>{10});
}

TEST_F(ActivitiesTest, ModifyReplacesTheItemInPlaceAndOldWrappersKeepOldValues) {
  const std::vector<std::string> order = types();
  const auto at = std::find(order.begin(), order.end(), "N") - order.begin();
  auto stored = activities.GetActivity("3");
  auto edited = std::make_shared<cActivity>();
  // A deep copy, so the edit does not reach the stored element before ModifyActivity. It keeps the
  // id 3, by which the element to replace is found.
  edited->SetActivityXML(stored->GetXMLNode().cloneNode(true));
  edited->SetType("changed");
  EXPECT_TRUE(activities.ModifyActivity(edited));
  std::vector<std::string> t = types();
  ASSERT_EQ(t.size(), order.size());
  EXPECT_EQ(t[at], "changed");
  EXPECT_EQ(std::count(t.begin(), t.end(), "N"), 0);
  EXPECT_EQ(stored->GetType(), "N");  // bound to the replaced element
  // A wrapper bound to the stored element itself may be passed.
  auto same = activities.GetActivity("3");
  // The given element is also the one being replaced, so it has to be copied before or while the
  // old one goes; content and order must come out the same.
  EXPECT_TRUE(activities.ModifyActivity(same));
  EXPECT_EQ(types(), t);
}

// AddActivity stores a copy of the element, which here comes from another document. Later edits
// through the caller's wrapper change only the original.
TEST_F(ActivitiesTest, ChangeThroughTheAddedWrapperStaysOutOfTheContainer) {
  xml::Document other;
  ASSERT_TRUE(other.loadXML("<Activity><ActId>50</ActId><Type>N</Type><Simulation/></Activity>"));
  auto added = std::make_shared<cActivity>();
  added->SetActivityXML(other.documentElement());
  EXPECT_TRUE(activities.AddActivity(added));
  added->SetType("later");
  EXPECT_EQ(activities.GetActivity("50")->GetType(), "N");
  EXPECT_EQ(types().back(), "N");
  // A second item with the same id is accepted. This copy carries "later", but the lookup still
  // gives the earlier one with "N".
  EXPECT_TRUE(activities.AddActivity(added));
  EXPECT_EQ(activities.GetActivity("50")->GetType(), "N");  // the first of the two
}

TEST_F(ActivitiesTest, CollectionsAreNewWrappersOverTheSameElements) {
  auto first = activities.GetActivitiesAsCollection();
  auto second = activities.GetActivitiesAsCollection();
  ASSERT_EQ(first.size(), 7u);
  // The wrappers are distinct objects on the same element, so an edit through one is visible
  // through the other.
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(first[0]->GetXMLNode(), second[0]->GetXMLNode());
  first[0]->SetType("seen");
  EXPECT_EQ(second[0]->GetType(), "seen");
}

TEST_F(ActivitiesTest, ErrorsCarryTheChainOfLocations) {
  // The lookup works because the blank id matches as text. ModifyActivity then needs it as a
  // number, and that conversion fails.
  auto blank = activities.GetActivity("");
  EXPECT_COM_ERROR(activities.ModifyActivity(blank), com::kTypeMismatch,
                   " cActivity.GetActId()  cActivities.ModifyActivity() ");
  EXPECT_COM_ERROR(activities.AddActivity(std::make_shared<cActivity>()), com::kObjectNotSet,
                   " cActivities.AddActivity() ");
  EXPECT_COM_ERROR(activities.AddActivity(nullptr), com::kObjectNotSet, " cActivities.AddActivity() ");
  cActivities unbound;
  EXPECT_COM_ERROR(unbound.ExistActivity("1"), com::kObjectNotSet, " cActivities.ExistActivity() ");
  EXPECT_COM_ERROR(cActivity().GetActId(), com::kObjectNotSet, " cActivity.GetActId() ");
}

TEST_F(ActivitiesTest, SubscriberErrorReachesTheDeleterAfterTheRemoval) {
  // Runs in addition to the recorder from SetUp. What it raises passes through DeleteActivity,
  // which appends its name to the source "cascade".
  activities.DeleteActivityEvent.Subscribe([](int32_t) { com::Raise(com::kObjectNotSet, "cascade"); });
  EXPECT_COM_ERROR(activities.DeleteActivity(3), com::kObjectNotSet, "cascade cActivities.DeleteActivity() ");
  // The element is removed before the event is raised, and an error in a subscriber does not bring
  // it back.
  EXPECT_FALSE(activities.ExistActivity("3"));
}

}  // namespace
