/*
 * Checks how an activity's events, conditions and dispatchers are listed and edited, and how the
 * editor's keys, columns and buttons follow from a selection. ActivityEvents works on the
 * activity's event XML together with the document's languages; edits go into that XML, so an
 * instance built later sees them. Conditions are addressed by event type and id, dispatchers by
 * these two and their own id. The free functions at the end need no document.
 */
#include "activity_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity_editor_state.h"
#include "cActivity.h"
#include "cDispatcherCondition.h"
#include "cDispatchersConditions.h"
#include "cEvents.h"
#include "com/com_error.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ActivityEvents;
using VireoStudio::DetailsGroup;
using VireoStudio::DispatcherRow;
using VireoStudio::EventConditionRow;

// The events of the fixture's activity: Init with conditions 1 (two dispatchers) and 3, End
// with 1 to 5, Due with none, and "Mail/Out" with condition 2.
class ActivityEventsTest : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/activity_events/events.xml")));
    activity->SetActivityXML(dom.documentElement().selectSingleNode("Activity"));
  }

  // Built anew at each call, so a test that edits through one instance and reads through another
  // proves that the change is in the XML and not in the object.
  ActivityEvents Events() const {
    return ActivityEvents(activity->GetEvents(), dom.documentElement().selectSingleNode("Languages"));
  }
  // Gives the ids in list order, which lets a test check both the content and the position of a
  // new condition.
  std::vector<int32_t> Ids(const std::string& type) const {
    std::vector<int32_t> ids;
    for (const EventConditionRow& row : Events().ConditionRows(type, "English")) ids.push_back(row.id);
    return ids;
  }
  std::shared_ptr<cDispatcherCondition> Condition(const std::string& type, int32_t id) const {
    return Events().Conditions(type)->GetDispatcherCondition(id);
  }

  // The activity works on nodes of this document, so tests can look for the effect of an edit
  // here.
  xml::Document dom;
  std::shared_ptr<cActivity> activity = std::make_shared<cActivity>();
};

// The new id lies above those present instead of following their number: Init holds 1 and 3 and
// gets 4, where counting would give 3, which is taken. An event without conditions starts at 1.
TEST_F(ActivityEventsTest, ANewConditionTakesTheNextIdOfItsOwnEvent) {
  struct Case {
    std::string type;
    int32_t id;
  };
  for (const Case& c : {Case{"Init", 4}, Case{"End", 6}, Case{"Due", 1}, Case{"Mail/Out", 3}}) {
    const EventConditionRow row = Events().NewCondition(c.type, "English");
    EXPECT_EQ(row.id, c.id) << c.type;
    EXPECT_EQ(row.description, "Cond. " + std::to_string(c.id)) << c.type;
    EXPECT_EQ(Ids(c.type).back(), c.id) << "appended last under " << c.type;
  }
  // End already has ids up to 5; numbering across events would have given Init a higher one.
  EXPECT_EQ(Ids("Init"), (std::vector<int32_t>{1, 3, 4})) << "the other events' conditions do not count";
}

TEST_F(ActivityEventsTest, ANewConditionHoldsTheDefaultScriptAndItsNameInTheDefaultLanguageOnly) {
  const EventConditionRow row = Events().NewCondition("Init", "Spanish");
  EXPECT_EQ(row.description, "") << "shown in the list's language, which is not the default";
  const std::shared_ptr<cDispatcherCondition> made = Condition("Init", row.id);
  ASSERT_NE(made, nullptr);
  // The default script returns True, so a new condition holds until its code is edited. The
  // comparison includes the line ends and the tab.
  EXPECT_EQ(made->GetEvalCode(), "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function");
  EXPECT_EQ(made->GetDescriptionInLanguage("English"), "Cond. 4");
  EXPECT_EQ(made->GetDescriptionInLanguage("Spanish"), "");
  const xml::Node languages = made->GetDescription().selectSingleNode("Languages");
  ASSERT_EQ(languages.selectNodes("Language").size(), 2u) << "one entry per document language";
  // Exactly one entry may be the default, and it is the one that carries the name.
  EXPECT_EQ(languages.selectNodes("Language[Default='1']").size(), 1u);
  EXPECT_EQ(languages.selectSingleNode("Language[Default='1']/LanguageId").text(), "English");
  EXPECT_TRUE(made->GetDispatchers()->GetDispatchersAsCollection().empty());
}

// A text missing in the language shown stays empty: the second Init condition has "Never" in
// English and "" in Spanish, with no fallback to the default language.
TEST_F(ActivityEventsTest, TheTreeListsEveryEventWithItsConditionsInTheLanguageShown) {
  struct Case {
    std::string language;
    std::vector<std::string> initTexts;
  };
  for (const Case& c : {Case{"English", {"Always", "Never"}}, Case{"Spanish", {"Siempre", ""}}}) {
    const std::vector<VireoStudio::EventNode> tree = Events().Tree(c.language);
    ASSERT_EQ(tree.size(), 4u);
    std::vector<std::string> types;
    for (const auto& event : tree) types.push_back(event.type);
    EXPECT_EQ(types, (std::vector<std::string>{"Init", "End", "Due", "Mail/Out"}));
    std::vector<std::string> texts;
    for (const EventConditionRow& row : tree[0].conditions) texts.push_back(row.description);
    EXPECT_EQ(texts, c.initTexts) << c.language;
    EXPECT_EQ(tree[1].conditions.size(), 5u);
    EXPECT_TRUE(tree[2].conditions.empty()) << "an event without conditions is a node without children";
  }
}

TEST_F(ActivityEventsTest, TheDispatcherRowsCarryTheirIds) {
  const std::vector<DispatcherRow> rows = Events().DispatcherRows("Init", 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].type, "Mail");
  EXPECT_EQ(rows[0].interfaceType, "SMTP");
  EXPECT_EQ(rows[0].description, "tell the clerk");
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[1].id, 2);
  // Condition 3 exists but has no dispatchers, which gives an empty list; a condition that does
  // not exist raises instead.
  EXPECT_TRUE(Events().DispatcherRows("Init", 3).empty());
}

// Condition ids repeat between events, so the deletion has to stay within Init: End also has a
// condition 1 and keeps all five.
TEST_F(ActivityEventsTest, DeletingAConditionDeletesItsDispatchers) {
  ASSERT_TRUE(VireoStudio::ExistDispatchers(*activity));
  Events().DeleteCondition("Init", 1);
  EXPECT_EQ(Ids("Init"), std::vector<int32_t>{3});
  // The double slash searches at any depth below Events, so dispatchers left behind anywhere would
  // be found.
  EXPECT_EQ(dom.documentElement().selectNodes("Activity/Events//Dispatcher").size(), 0u);
  EXPECT_FALSE(VireoStudio::ExistDispatchers(*activity)) << "those were the activity's only dispatchers";
  EXPECT_EQ(Ids("End").size(), 5u) << "condition 1 of another event stays";
}

TEST_F(ActivityEventsTest, DeletingADispatcherKeepsTheOthers) {
  // The arguments are the event, the condition and the dispatcher. The remaining dispatcher keeps
  // its id 2; nothing is renumbered.
  Events().DeleteDispatcher("Init", 1, 1);
  const std::vector<DispatcherRow> rows = Events().DispatcherRows("Init", 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_TRUE(VireoStudio::ExistDispatchers(*activity));
}

TEST_F(ActivityEventsTest, AnUnknownEventOrConditionRaisesWithTheOperationsLocation) {
  try {
    Events().NewCondition("Start", "English");
    FAIL() << "no event Start";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kObjectNotSet);
    EXPECT_NE(error.source().find(" frmEditActivity.NewCondition() "), std::string::npos) << error.source();
  }
  // Init has conditions 1 and 3, so 2 falls in the gap between them and counts as unknown.
  EXPECT_THROW(Events().DispatcherRows("Init", 2), com::ComError);
  EXPECT_THROW(Events().DeleteDispatcher("Init", 9, 1), com::ComError);
}

// The id is what follows the last slash, because an event type may hold a slash itself:
// "Mail/Out/7" gives 7. A blank before the number is accepted; a key without a slash or with no
// number after it raises.
TEST(ActivityEventsKeys, AConditionKeyStartsWithItsEventAndEndsWithItsId) {
  EXPECT_EQ(VireoStudio::ConditionKey("Init", 2), "Init/2");
  // The event has to be part of the key because the same id occurs under several events.
  EXPECT_NE(VireoStudio::ConditionKey("Init", 2), VireoStudio::ConditionKey("End", 2));
  struct Case {
    std::string key;
    int32_t id;
  };
  for (const Case& c : {Case{"Init/2", 2}, Case{"Mail/Out/7", 7}, Case{"End/ 12", 12}})
    EXPECT_EQ(VireoStudio::ConditionIdOfKey(c.key), c.id) << c.key;
  EXPECT_THROW(VireoStudio::ConditionIdOfKey("Init"), com::ComError) << "an event key has no id";
  EXPECT_THROW(VireoStudio::ConditionIdOfKey("Init/x"), com::ComError);
}

// Columns 0 and 1 belong to the conditions and 2 to 4 to the dispatchers. Values outside that
// range, including -1, lead to no group.
TEST(ActivityEventsKeys, EachColumnLeadsToTheOperationsOfItsGroup) {
  struct Case {
    int column;
    DetailsGroup group;
  };
  for (const Case& c :
       {Case{-1, DetailsGroup::None}, Case{0, DetailsGroup::Conditions}, Case{1, DetailsGroup::Conditions},
        Case{2, DetailsGroup::Dispatchers}, Case{3, DetailsGroup::Dispatchers},
        Case{4, DetailsGroup::Dispatchers}, Case{5, DetailsGroup::None}, Case{6, DetailsGroup::None}})
    EXPECT_EQ(VireoStudio::GroupOfColumn(c.column), c.group) << c.column;
}

// Level 0 offers the conditions and level 1 the dispatchers; other levels offer nothing, even with
// a row selected. New needs only the level, edit needs a selected row as well. For a final
// activity the event must also be End, and the level still counts.
TEST(ActivityEventsKeys, TheButtonsFollowTheSelectedLevelAndRow) {
  struct Case {
    bool final;
    int level;
    bool row;
    const char* event;
    DetailsGroup shown;
    bool newEnabled;
    bool editEnabled;
  };
  const Case cases[] = {
      {false, -1, false, "", DetailsGroup::None, false, false},
      {false, -1, true, "", DetailsGroup::None, false, false},
      {false, 0, false, "Init", DetailsGroup::Conditions, true, false},
      {false, 0, true, "Init", DetailsGroup::Conditions, true, true},
      {false, 1, false, "Init", DetailsGroup::Dispatchers, true, false},
      {false, 1, true, "Due", DetailsGroup::Dispatchers, true, true},
      {false, 2, true, "Init", DetailsGroup::None, false, false},
      // a final activity offers its commands only under its End event
      {true, 0, true, "Init", DetailsGroup::None, false, false},
      {true, 1, true, "Due", DetailsGroup::None, false, false},
      {true, 1, true, "", DetailsGroup::None, false, false},
      {true, 0, false, "End", DetailsGroup::Conditions, true, false},
      {true, 1, false, "End", DetailsGroup::Dispatchers, true, false},
      {true, 1, true, "End", DetailsGroup::Dispatchers, true, true},
      {true, -1, false, "End", DetailsGroup::None, false, false},
  };
  for (const Case& c : cases) {
    const VireoStudio::EventButtons buttons =
        VireoStudio::EnabledButtonsEvents(c.final, c.level, c.row, c.event);
    EXPECT_EQ(buttons.shown, c.shown) << c.final << c.level << c.row << c.event;
    EXPECT_EQ(buttons.newEnabled, c.newEnabled) << c.final << c.level << c.row << c.event;
    EXPECT_EQ(buttons.editEnabled, c.editEnabled) << c.final << c.level << c.row << c.event;
  }
}

// A final activity is made without events. Its End event is listed all the same, without
// conditions, and the first condition made under it makes the event in the working copy; an
// ordinary activity without that event lists nothing and raises as before.
TEST_F(ActivityEventsTest, AFinalActivitysEndEventIsListedAndMadeWithItsFirstCondition) {
  // This local document hides the fixture's member of the same name, so the checks below look at
  // this small activity.
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(
      "<Activity><Events/><Languages><Language><LanguageId>English</LanguageId><Default>1</Default>"
      "</Language></Languages></Activity>"));
  auto events = std::make_shared<cEvents>();
  events->SetEventsXML(dom.documentElement().selectSingleNode("Events"));
  const xml::Node languages = dom.documentElement().selectSingleNode("Languages");

  // Without the third argument the activity counts as ordinary, so an empty Events element lists
  // nothing.
  ActivityEvents ordinary(events, languages);
  EXPECT_TRUE(ordinary.Tree("English").empty());
  EXPECT_ANY_THROW(ordinary.NewCondition("End", "English"));

  // Here final is an ordinary variable name; C++ gives the word a special meaning only in certain
  // declarations.
  ActivityEvents final(events, languages, true);
  const std::vector<VireoStudio::EventNode> listed = final.Tree("English");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].type, "End");
  EXPECT_TRUE(listed[0].conditions.empty());
  EXPECT_TRUE(final.ConditionRows("End", "English").empty());
  EXPECT_EQ(dom.documentElement().selectNodes("Events/Event").size(), 0u) << "listing makes nothing";

  const EventConditionRow made = final.NewCondition("End", "English");
  EXPECT_EQ(made.id, 1);
  EXPECT_EQ(made.description, "Cond. 1");
  // The event element is written together with the first condition, not before.
  ASSERT_EQ(dom.documentElement().selectNodes("Events/Event").size(), 1u);
  EXPECT_EQ(dom.documentElement().selectSingleNode("Events/Event/Type").text(), "End");
  // Once End is stored it is no longer added to the list, otherwise it would appear twice.
  EXPECT_EQ(final.Tree("English").size(), 1u);
  // The second condition joins the event just made and takes the next id, 2, instead of creating
  // another End.
  EXPECT_EQ(final.NewCondition("End", "English").id, 2);
  EXPECT_ANY_THROW(final.NewCondition("Init", "English")) << "no other event is made";
}

}  // namespace
