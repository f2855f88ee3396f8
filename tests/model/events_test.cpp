/*
 * Checks an activity's event list both through its wrappers and in the XML underneath. The base
 * fixture supplies two lists: filled, which holds Init, End and Due, and odd, which has repeated,
 * quoted and empty types. The tests change a list and read the types back in document order,
 * because that order shows what happened: an add goes last, a delete takes the first match, and a
 * modify removes and appends. The closing test drives the same calls into errors and compares
 * their numbers and location texts.
 */
#include <gtest/gtest.h>

#include "cEvents.h"
#include "cPatternEngine.h"
#include "case_name.h"
#include "event_tree.h"

namespace {

using event_tree::ChildNames;

// newActivityEvents needs the template settings in place, since GetPattern and Create fail without
// a templates folder. A test that overwrites those settings must do so after its last call to the
// helper.
class EventsTest : public event_tree::EventTreeTest {
 protected:
  // What the activity class does for a new activity: its template's `Events` filled with
  // "Init", "End" and "Due" through new events.
  xml::Node newActivityEvents(cEvents& events) {
    xml::Node activity = cPatternEngine().GetPattern("Activity");
    xml::Node container = activity.selectSingleNode("Events");
    events.SetEventsXML(container);
    for (const char* type : {"Init", "End", "Due"}) {
      auto event = std::make_shared<cEvent>();
      event->Create();
      // The type goes in before the add. AddEvent stores a copy, so a type set later would change
      // the loose event and leave the stored one as it was.
      event->SetType(type);
      EXPECT_TRUE(events.AddEvent(event));
    }
    return container;
  }

  // Markers of the odd activity's events: the comment of each one's condition list.
  static std::string Marker(const std::shared_ptr<cEvent>& e) {
    // A null pointer becomes the word none, so a failed lookup can be compared as text with the
    // table's found column.
    if (!e) return "none";
    xml::Node first = e->GetXMLNode().selectSingleNode("DispatchersConditions").firstChild();
    // With an empty condition list there is no comment to read, so the type stands in: the event
    // typed it's "q" answers with that type, while the first Init answers " first " from its
    // comment.
    return first ? first.text() : e->GetType();
  }
};

TEST_F(EventsTest, NewActivityHoldsInitEndDue) {
  cEvents events;
  xml::Node container = newActivityEvents(events);
  EXPECT_EQ(Types(events), (std::vector<std::string>{"Init", "End", "Due"}));
  for (const xml::Node& e : container.childNodes()) {
    EXPECT_EQ(ChildNames(e), (std::vector<std::string>{"Type", "DispatchersConditions"}));
    // The type is one CDATA section and nothing else; a stray text node beside it would fail here.
    EXPECT_EQ(ChildNames(e.selectSingleNode("Type")), std::vector<std::string>{"#cdata-section"});
    EXPECT_FALSE(e.selectSingleNode("DispatchersConditions").hasChildNodes());
  }
  for (auto& e : events.GetEventsAsCollection())
    EXPECT_TRUE(e->GetDispatchersConditions()->GetDispatchersConditionsAsCollection().empty());

  auto twice = std::make_shared<cEvent>();
  twice->Create();
  twice->SetType("first");
  // Setting the type again has to replace the section. Were it appended, the element would hold
  // both and its text would read firstsecond.
  twice->SetType("second");
  EXPECT_EQ(twice->GetXMLNode().selectSingleNode("Type").xml(), "<Type><![CDATA[second]]></Type>");
}

struct TypeCase {
  const char* type;
  const char* found;  // the marker of the event GetEvent finds, "none" for none
  std::vector<std::string> afterDelete;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypeCase. The quotes make an empty type or a trailing space visible in a failure message.
void PrintTo(const TypeCase& pCase, std::ostream* pOut) { *pOut << "type \"" << pCase.type << "\""; }

class EventLookup : public EventsTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EventLookup, TypesMatchWholeAndWithCase) {
  const TypeCase& c = GetParam();
  EXPECT_EQ(Marker(odd.GetEvent(c.type)), c.found);
  // The delete reports true even when no event has the type, so the return value cannot tell a hit
  // from a miss; the list comparison does that.
  EXPECT_TRUE(odd.DeleteEvent(c.type));
  EXPECT_EQ(Types(odd), c.afterDelete);
}

// The untouched list, expected after the deletes that match nothing.
const std::vector<std::string> kOdd{"Init", "it's \"q\"", "Init", ""};

// Just the first of two equal types goes: deleting Init leaves it's "q", Init and the empty type.
// The mixed-quote type matters because an XPath 1.0 literal has no escape and cannot hold both
// kinds of quote. GoogleTest needs unique names, so the name function has to keep Init, init, INIT
// and "Init " apart.
INSTANTIATE_TEST_SUITE_P(Cases, EventLookup,
                         ::testing::Values(TypeCase{"Init", " first ", {"it's \"q\"", "Init", ""}},
                                           TypeCase{"init", "none", kOdd}, TypeCase{"INIT", "none", kOdd},
                                           TypeCase{"Init ", "none", kOdd},
                                           TypeCase{"it's \"q\"", "it's \"q\"", {"Init", "Init", ""}},
                                           TypeCase{"", "", {"Init", "it's \"q\"", "Init"}},
                                           TypeCase{"Due", "none", kOdd}),
                         [](const auto& info) { return testkit::TextName(info.param.type); });

TEST_F(EventsTest, ModifyMovesTheEventLastWithItsTree) {
  std::shared_ptr<cEvent> init = filled.GetEvent("Init");
  const std::string before = init->GetXMLNode().xml();
  // Init, End, Due becomes End, Due, Init: the stored event of the same type is removed and the
  // passed one appended, even though both start out as the same element.
  EXPECT_TRUE(filled.ModifyEvent(init));
  EXPECT_EQ(Types(filled), (std::vector<std::string>{"End", "Due", "Init"}));
  std::shared_ptr<cEvent> moved = filled.GetEvent("Init");
  EXPECT_EQ(moved->GetXMLNode().xml(), before);
  std::shared_ptr<cDispatchersConditions> conditions = moved->GetDispatchersConditions();
  ASSERT_EQ(conditions->GetDispatchersConditionsAsCollection().size(), 2u);
  // Dispatcher 7 sits below a condition of the event, so finding it shows that the whole subtree
  // came along.
  EXPECT_EQ(conditions->GetDispatcherCondition(1)->GetDispatchers()->GetDispatcherById(7)->GetDescription(),
            "second mail");
  // The old object's list stays over the removed element.
  EXPECT_EQ(init->GetDispatchersConditions()->GetNewDispatcherConditionId(), 3);
  init->GetDispatchersConditions()->DeleteDispatcherCondition(1);
  EXPECT_TRUE(filled.GetEvent("Init")->GetDispatchersConditions()->ExistDispatcherCondition(1));

  // A type that is not stored is appended; an edited copy replaces the stored event.
  auto copy = std::make_shared<cEvent>();
  // The clone protects End: renaming an event bound to the stored element would turn End into Late
  // in the list.
  copy->SetEventXML(filled.GetEvent("End")->GetXMLNode().cloneNode(true));
  copy->SetType("Late");
  EXPECT_TRUE(filled.ModifyEvent(copy));
  EXPECT_EQ(Types(filled), (std::vector<std::string>{"End", "Due", "Init", "Late"}));
  // The add left copy outside the list, so it can be renamed and stored again while Late stays
  // where it is.
  copy->SetType("Due");
  EXPECT_TRUE(filled.ModifyEvent(copy));
  EXPECT_EQ(Types(filled), (std::vector<std::string>{"End", "Init", "Late", "Due"}));
  // The next id tells whose conditions these are. The copy came from End, where the next free id
  // is 6; the former Due held condition 9 and would have given 10.
  EXPECT_EQ(filled.GetEvent("Due")->GetDispatchersConditions()->GetNewDispatcherConditionId(), 6);
}

TEST_F(EventsTest, AddingASecondInitKeepsBoth) {
  cEvents events;
  newActivityEvents(events);
  std::shared_ptr<cEvent> first = events.GetEvent("Init");
  auto again = std::make_shared<cEvent>();
  again->Create();
  again->SetType("Init");
  auto marker = std::make_shared<cDispatcherCondition>();
  marker->Create();
  // Id 5 marks the second Init, since the first has an empty condition list and the same type.
  marker->SetDispatcherConditionId(5);
  again->GetDispatchersConditions()->AddDispatcherCondition(marker);  // copied in with the event
  EXPECT_TRUE(events.AddEvent(again));
  EXPECT_EQ(Types(events), (std::vector<std::string>{"Init", "End", "Due", "Init"}));
  EXPECT_EQ(events.GetEvent("Init")->GetXMLNode(), first->GetXMLNode());
  EXPECT_TRUE(events.DeleteEvent("Init"));
  EXPECT_EQ(Types(events), (std::vector<std::string>{"End", "Due", "Init"}));
  EXPECT_TRUE(events.GetEvent("Init")->GetDispatchersConditions()->ExistDispatcherCondition(5));
}

TEST_F(EventsTest, DeleteAllLeavesNoChildNode) {
  xml::Node container = eventsNode(2);
  odd.DeleteAllEvents();
  // Comments and text count as child nodes too, so the container has to end up bare, not just free
  // of events.
  EXPECT_FALSE(container.hasChildNodes());
  odd.DeleteAllEvents();
  EXPECT_TRUE(odd.GetEventsAsCollection().empty());
  EXPECT_EQ(odd.GetEvent("Init"), nullptr);
}

TEST_F(EventsTest, ConditionListIsKeptAndLive) {
  std::shared_ptr<cEvent> end = filled.GetEvent("End");
  std::shared_ptr<cDispatchersConditions> kept = end->GetDispatchersConditions();
  EXPECT_EQ(end->GetDispatchersConditions(), kept);
  auto condition = std::make_shared<cDispatcherCondition>();
  condition->Create();
  condition->SetDispatcherConditionId(kept->GetNewDispatcherConditionId());
  kept->AddDispatcherCondition(condition);
  // Index 1 is End in the order Init, End, Due. This event object is fetched separately, so
  // finding condition 6 shows that kept writes straight into the tree.
  EXPECT_TRUE(filled.GetEventsAsCollection()[1]->GetDispatchersConditions()->ExistDispatcherCondition(6));

  // Binding to another element replaces the list object, while a caller holding the former list
  // keeps working on the former element.
  end->SetEventXML(filled.GetEvent("Due")->GetXMLNode());
  EXPECT_NE(end->GetDispatchersConditions(), kept);
  EXPECT_TRUE(end->GetDispatchersConditions()->ExistDispatcherCondition(9));
  EXPECT_TRUE(kept->ExistDispatcherCondition(6));  // still over the "End" list
  // An event that was never bound answers null here, without the error that GetType raises in the
  // same state.
  EXPECT_EQ(cEvent().GetDispatchersConditions(), nullptr);
}

TEST_F(EventsTest, FailurePaths) {
  xml::Document d;
  ASSERT_TRUE(
      d.loadXML("<Events><Event><DispatchersConditions/></Event><Event><Type>T</Type></Event></Events>"));
  auto noType = std::make_shared<cEvent>();
  noType->SetEventXML(d.documentElement().firstChild());
  auto noConditions = std::make_shared<cEvent>();
  noConditions->SetEventXML(d.documentElement().lastChild());
  cEvent never;
  cEvents unbound;
  const std::vector<std::string> before = Types(filled);
  // Levels that pass an error on append their own name, innermost first. A modify that fails while
  // reading the type gives cEvent.GetType() and then cEvents.ModifyEvent(); a null event fails in
  // ModifyEvent itself and gives one name.
  event_tree::ExpectErrors({
      {"no type", [&] { noType->GetType(); }, com::kObjectNotSet, " cEvent.GetType() "},
      {"set no type", [&] { noType->SetType("x"); }, com::kObjectNotSet, " cEvent.SetType() "},
      {"modify, no type", [&] { filled.ModifyEvent(noType); }, com::kObjectNotSet,
       " cEvent.GetType()  cEvents.ModifyEvent() "},
      {"modify, unbound", [&] { filled.ModifyEvent(std::make_shared<cEvent>()); }, com::kObjectNotSet,
       " cEvent.GetType()  cEvents.ModifyEvent() "},
      {"modify, nothing", [&] { filled.ModifyEvent(nullptr); }, com::kObjectNotSet,
       " cEvents.ModifyEvent() "},
      {"add, nothing", [&] { filled.AddEvent(nullptr); }, com::kObjectNotSet, " cEvents.AddEvent() "},
      {"add, unbound", [&] { filled.AddEvent(std::make_shared<cEvent>()); }, com::kObjectNotSet,
       " cEvents.AddEvent() "},
      {"no condition list", [&] { noConditions->GetDispatchersConditions()->GetNewDispatcherConditionId(); },
       com::kObjectNotSet, " cDispatchersConditions.GetNewDispatcherConditionId() "},
      {"bind to nothing", [&] { never.SetEventXML(xml::Node()); }, com::kObjectNotSet,
       " cEvent.MakeCollections()  cEvent.SetEventXML() "},
      {"unbound type", [&] { never.GetType(); }, com::kObjectNotSet, " cEvent.GetType() "},
      {"unbound set type", [&] { never.SetType("x"); }, com::kObjectNotSet, " cEvent.SetType() "},
      {"unbound list", [&] { unbound.GetEventsAsCollection(); }, com::kObjectNotSet,
       " cEvents.GetEventsAsCollection() "},
      {"unbound get", [&] { unbound.GetEvent("Init"); }, com::kObjectNotSet, " cEvents.GetEvent() "},
      {"unbound delete", [&] { unbound.DeleteEvent("Init"); }, com::kObjectNotSet, " cEvents.DeleteEvent() "},
      {"unbound delete all", [&] { unbound.DeleteAllEvents(); }, com::kObjectNotSet,
       " cEvents.DeleteAllEvents() "},
  });
  // The failed calls must leave the list whole, so ModifyEvent has to read the type before it
  // removes anything.
  EXPECT_EQ(Types(filled), before);
  // Creating without a templates folder reports the template error through Create.
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Templates/></Paths></Settings>");
  // This stands at the end of the test because from here on the settings name no templates folder
  // and Create cannot work.
  EXPECT_COM_ERROR(cEvent().Create(), prefs::kTemplatePathNotSet,
                   "cPatternEngine.GetPattern()  cEvent.Create() ");
  EXPECT_COM_ERROR(cDispatcher().Create(), prefs::kTemplatePathNotSet,
                   "cPatternEngine.GetPattern()  cDispatcher.Create() ");
}

}  // namespace
