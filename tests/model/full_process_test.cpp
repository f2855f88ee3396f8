/*
 * Turns a complete process into flat text lines and uses them to show that saving and loading lose
 * nothing. Walk visits the process from its root and writes a line for each item, so two models
 * can be compared as lists of strings. One test counts the lines by kind, the next saves and
 * reloads an untouched process, and the last applies the table from Changes, checks each value,
 * then saves, reloads and checks again. The table's functions start from the root each time, so
 * they work before and after a reload.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "business_process_fixture.h"
#include "com/convert.h"

namespace {

using bp_test::BusinessProcessTest;

// --- a walk over the whole process through the wrappers ---------------------------------------

std::string Text(const std::string& value) { return "[" + value + "]"; }
// Text goes in brackets so that an empty value shows: "" gives [] and "1" gives [1], while the
// number 1 stays bare. A getter that returns text in place of a number therefore changes the line.
std::string Text(const char* value) { return Text(std::string(value)); }
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(int16_t value) { return std::to_string(value); }
// Doubles follow the library's own format, so 0.5 prints as 0.5; std::to_string would give
// 0.500000.
std::string Text(double value) { return com::DoubleToText(value); }
// The elements' own brackets separate them: Amount and Region give {[Amount][Region]}, one empty
// string gives {[]} and an empty list gives {}.
std::string Text(const std::vector<std::string>& values) {
  std::string out;
  for (const std::string& v : values) out += Text(v);
  return "{" + out + "}";
}
// Numbers have no brackets, so a space goes before each: 6 and 1 give { 6 1 }, and an empty list
// gives { }.
std::string Text(const std::vector<int32_t>& values) {
  std::string out;
  for (int32_t v : values) out += " " + Text(v);
  return "{" + out + " }";
}

// Every item the root reaches, each read through its getters into one line whose first word is
// its kind. Two processes that give the same lines hold the same model.
class Walk {
 public:
  // The whole walk runs in the constructor and stores text, so a Walk is a snapshot: after a
  // change or a reload a new one has to be built. Items keep the order of their collections, which
  // makes a changed order a difference too.
  explicit Walk(cBusinessProcess& bp) {
    add("process", bp.GetAuthor(), bp.GetComments(), bp.GetDefaultDescription(), bp.GetLastEntityId(),
        bp.GetDocumentation().text());
    // Languages are asked for by name, so a description in a third language would not enter the
    // comparison.
    for (const char* lang : {"English", "Spanish"})
      add("process-description", lang, bp.GetDescriptionInLanguage(lang));
    for (const auto& a : bp.GetActivities()->GetActivitiesAsCollection()) activity(*a);
    for (const auto& s : bp.GetSubProcesses()->GetSubProcessesAsCollection()) subProcess(*s);
    for (const auto& s : bp.GetStates()->GetStatesAsCollection()) state(*s);
    for (const auto& a : bp.GetAttributes()->GetAttributesAsCollection()) attribute(*a);
    for (const auto& p : bp.GetProfiles()->GetProfilesAsCollection()) profile(*p);
    for (const auto& t : bp.GetTasks()->GetTasksAsCollection())
      add("task", t->GetTaskId(), t->GetSubject(), t->GetUser(), t->GetPriority(), t->GetCompletedValue(),
          t->GetDueDate(), t->GetCompletedDate(), t->GetComments());
    for (const auto& s : bp.GetServers()->GetServersAsCollection()) server(*s);
    groups("process", bp.GetExtendedPropertiesAsCollection());
    for (const auto& r : bp.GetResourcesAsCollection()) resource(*r);
    for (const auto& s : bp.GetResourceStructuresAsCollection()) structure(*s);
  }

  const std::vector<std::string>& lines() const { return lines_; }

  // Cuts each line at its first space, so a kind may contain hyphens but no space: a line starting
  // "work-day 2" counts under work-day. A kind without lines has no entry, not an entry of 0.
  std::map<std::string, int> kinds() const {
    std::map<std::string, int> out;
    for (const std::string& line : lines_) ++out[line.substr(0, line.find(' '))];
    return out;
  }

 private:
  // Picks a Text overload for each value and joins the results from left to right. An overload for
  // another standard type has to be declared above this class, because the template does not find
  // ordinary functions declared after it.
  template <class... Values>
  void add(const std::string& kind, const Values&... values) {
    std::string line = kind;
    ((line += " " + Text(values)), ...);
    lines_.push_back(line);
  }

  void activity(cActivity& a) {
    // The id goes into the child lines so that equal items of two activities stay apart. The group
    // lines are the exception and carry just the kind of their owner.
    const int32_t id = a.GetActId();
    add("activity", id, a.GetType(), a.GetSubProId(), a.GetExecutionType(), a.GetPriority(),
        a.GetDefaultDueTime(), a.GetDueTime(), a.GetUnitDueTime());
    for (const auto& s : a.GetPreStatesAsCollection())
      add("pre-state", id, s->GetSttId(), s->GetConditionId());
    for (const auto& s : a.GetPosStatesAsCollection()) add("post-state", id, s->GetSttId());
    for (const auto& s : a.GetPosSubProcessesAsCollection()) add("post-sub-process", id, s->GetSubProId());
    for (const auto& d : a.GetWorkDaysAsCollection())
      add("work-day", id, d->GetWeekPosition(), d->GetStartWorkTime(), d->GetEndWorkTime());
    for (const auto& e : a.GetEventsAsCollection()) event(id, *e);
    groups("activity", a.GetExtendedPropertiesAsCollection());
    // Written once per activity even when the list is empty, so this count equals the count of
    // activities. Pre-states and work days get one line per item instead.
    add("activity-attribute", id, a.GetAttributesAsCollection());
    add("inbox", id, a.GetMonoInstance(), a.GetNumberInstance(), a.GetOrigen(), a.GetBeginning(), a.GetDue());
    add("inbox-attribute", id, a.GetAttributesAsCollectionDescription());
    simulation(id, *a.GetSimulation());
    cDeepView& v = *a.GetDeepView();
    add("deep-view", id, v.GetAnInstancesEnabled(), v.GetAnInstancesValue(), v.GetAnInstancesNormalType(),
        v.GetAnInstancesNormalValue(), v.GetAnInstancesWarningType(), v.GetAnInstancesWarningValue(),
        v.GetAnInstancesDangerType(), v.GetAnInstancesDangerValue(), v.GetAnTimeEnabled(), v.GetAnTimeValue(),
        v.GetAnTimeUnitTime(), v.GetAnTimeNormalType(), v.GetAnTimeNormalValue(), v.GetAnTimeWarningType(),
        v.GetAnTimeWarningValue(), v.GetAnTimeDangerType(), v.GetAnTimeDangerValue());
  }

  void event(int32_t actId, cEvent& e) {
    add("event", actId, e.GetType());
    for (const auto& c : e.GetDispatchersConditions()->GetDispatchersConditionsAsCollection()) {
      // The dispatcher lines leave out the condition id and are tied to their condition by
      // following this line, so the order of the two adds matters.
      add("dispatcher-condition", actId, e.GetType(), c->GetConditionId(), c->GetEvalCode(),
          c->GetDescriptionInLanguage("English"));
      for (const auto& d : c->GetDispatchers()->GetDispatchersAsCollection())
        add("dispatcher", actId, e.GetType(), d->GetDispatcherId(), d->GetType(), d->GetInterfaceType(),
            d->GetDescription(), d->GetFreeDefinition().xml(), d->GetExtraProperties().xml());
    }
  }

  void simulation(int32_t actId, cSimulation& s) {
    // Distributions and the schedule are taken as raw XML, so a difference deep inside them shows
    // without a getter for it.
    add("simulation", actId, s.GetDistributionsUnitTime(), s.GetErrorLevel(), s.GetGetTokensMethod(),
        s.GetPriority(), s.GetStartUpDurationValue(), s.GetStartUpDurationUnitTime(),
        s.GetStartUpAmountValue(), s.GetProcessingDurationUnitTime(), s.GetProcessingAmountValue(),
        s.GetOthersDurationValue(), s.GetOthersDurationUnitTime(), s.GetOthersAmountValue(),
        s.GetMaterialsAmountValue(), s.GetDistributions().xml(), s.GetExecutionSchedule().xml(),
        s.GetProcessingDurationDistributions().xml());
    for (const auto& r : s.oResources->GetResourcesAsCollection())
      add("assigned", actId, r->GetResourceId(), r->GetStructureKey(), r->GetStructureId(), r->GetQuantity(),
          r->GetParticipation());
  }

  // Serves the process, activities, sub-processes, states and attributes. The owner is a kind and
  // not an id, so a group that moved from one state to another shows by its place among the lines.
  void groups(const std::string& owner, const model::Collection<cExtendedPropertyGroup>& list) {
    for (const auto& g : list)
      add("group", owner, g->GetType(), g->GetInterfaceType(), g->GetDescription(),
          g->GetFreeDefinition().xml());
  }

  void subProcess(cSubProcess& s) {
    // The states are read both as a collection and as the raw element, so a loss in either reading
    // shows.
    add("sub-process", s.GetSubProId(), s.GetSubProcessStateId(), s.GetActivitiesAsCollection(),
        s.GetStatesAsCollection(), s.GetStates().xml());
    groups("sub-process", s.GetExtendedPropertiesAsCollection());
  }

  void state(cState& s) {
    add("state", s.GetStateId(), s.GetSubProId());
    for (const auto& c : s.GetConditionsAsCollection())
      add("condition", s.GetStateId(), c->GetConditionId(), c->GetEvalCode(),
          c->GetDescriptionInLanguage("English"), c->GetMonoInstanceAtrsAsCollection(),
          c->GetExecutionProbability());
    cStateSimulation& sim = *s.oSimulation;
    add("state-simulation", s.GetStateId(), sim.GetCapacityLoad(), sim.GetCapacityQuantity(),
        sim.GetCostUnitTime(), sim.GetCostValue());
    groups("state", s.GetExtendedPropertiesAsCollection());
  }

  void attribute(cAttribute& a) {
    std::vector<uint8_t> bytes = a.GetAtrInitialExtendedValue()->Read(-1);
    // The string is built from a range of bytes, which keeps zero bytes; building it from a
    // character pointer would stop at the first one.
    add("attribute", a.GetAtrId(), a.GetAtrDataType(), a.GetAtrInitialValue(),
        a.GetAtrInitialExtendedValueFileName(), a.GetAtrInitialExtendedValueType(),
        std::string(bytes.begin(), bytes.end()), a.GetLogStatus(), a.GetVisibleFilterInbox(),
        a.GetDescriptionInLanguage("English"), a.GetDescriptionInLanguage("Spanish"));
    groups("attribute", a.GetExtendedPropertiesAsCollection());
  }

  // Used for the process's own profiles and for those of server organisations, so the counts of
  // profiles, menu items, entities and rights cover both.
  void profile(cProfile& p) {
    // Absent documentation prints as [-] and present but empty documentation as [], so a lost
    // element differs from a lost text.
    add("profile", p.GetProfileId(), p.GetDocumentation() ? p.GetDocumentation().text() : "-");
    for (const auto& m : p.GetMenuItemsAsCollection()) menuItem(p.GetProfileId(), *m);
    for (const auto& e : p.GetEntitiesAsCollection()) {
      add("entity", p.GetProfileId(), e->GetType(), e->GetNetId(), e->GetSubNetId(), e->GetEntityId());
      for (const auto& r : e->GetRightsAsCollection())
        add("right", p.GetProfileId(), e->GetEntityId(), r->GetType());
    }
  }

  // Walks the menu depth first, parent before children, by calling itself. The key is the item's
  // path in the tree, such as 1-1|2-1|3-1 on the third level, and is repeated in the function and
  // filter lines to show their item.
  void menuItem(const std::string& profileId, cMenuItem& m) {
    const std::string key = m.GetMenuItemKey();
    add("menu-item", profileId, key, m.GetMenuItemId(), m.GetType(), m.GetActId(), m.GetSubProId(),
        m.GetDescriptionInLanguage("English"), m.GetDescriptionInLanguage("Spanish"));
    for (const auto& f : m.GetFunctionsAsCollection())
      add("function", profileId, key, f->GetFunctionId(), f->GetDescription(), f->GetType(), f->GetRemarks(),
          f->GetVersion(), f->GetCategory(), f->GetDefaultValue());
    for (const auto& f : m.GetFiltersAsCollection())
      add("filter", profileId, key, f->GetFilterId(), f->GetAtrId(), f->GetAtrValue(), f->GetEvalType());
    for (const auto& child : m.GetMenuItemsAsCollection()) menuItem(profileId, *child);
  }

  void server(cServer& s) {
    add("server", s.GetServerId(), s.GetPngId(), s.GetVersionId(), s.GetDate(), s.GetTime());
    cBPUser& u = *s.GetUser();
    add("user", s.GetServerId(), u.GetUsrId(), u.GetCompleteUserName(), u.GetEMail(), u.GetGender());
    for (const auto& o : s.GetOrganizationsAsCollection()) {
      add("organisation", s.GetServerId(), o->GetOrgId(), o->GetUoId(), o->GetDescription());
      for (const auto& p : o->GetProfilesAsCollection()) profile(*p);
    }
  }

  void resource(cResource& r) {
    add("resource", r.GetResourceId(), r.GetType(), r.GetQuantity(), r.GetConsumable(), r.GetDisponibility(),
        r.GetAmountValue(), r.GetAmountUnitTime(), r.GetSchedule().xml(), r.GetDocumentation().xml());
  }

  // A structure's own resources are written before its nested structures, so each of them follows
  // the line of the structure that holds it and not that of a child.
  void structure(cResStructure& s) {
    add("structure", s.GetStructureId(), s.GetKey(), s.GetDescription());
    for (const auto& r : s.oResources->GetResourcesAsCollection()) resource(*r);
    for (const auto& child : s.oStructures->GetStructuresAsCollection()) structure(*child);
  }

  std::vector<std::string> lines_;
};

TEST_F(BusinessProcessTest, WalkReachesEveryElementKindOfTheProcess) {
  // Whole maps are compared, so a kind that vanishes or appears fails just as a wrong number does.
  // Kinds written once per owner must agree with it: 3 activities give 3 inbox, simulation and
  // deep-view lines, 4 states give 4 state-simulation lines, and 2 servers give 2 users.
  const std::map<std::string, int> expected = {
      {"process", 1},
      {"process-description", 2},
      {"activity", 3},
      {"pre-state", 4},
      {"post-state", 2},
      {"post-sub-process", 1},
      {"work-day", 2},
      {"event", 6},
      {"dispatcher-condition", 2},
      {"dispatcher", 2},
      {"group", 6},
      {"activity-attribute", 3},
      {"inbox", 3},
      {"inbox-attribute", 3},
      {"simulation", 3},
      {"assigned", 3},
      {"deep-view", 3},
      {"sub-process", 1},
      {"state", 4},
      {"condition", 6},
      {"state-simulation", 4},
      {"attribute", 3},
      {"profile", 3},
      {"menu-item", 7},
      {"function", 6},
      {"filter", 4},
      {"entity", 3},
      {"right", 3},
      {"task", 2},
      {"server", 2},
      {"user", 2},
      {"organisation", 2},
      {"resource", 3},
      {"structure", 3},
  };
  Walk walk(bp);
  EXPECT_EQ(walk.kinds(), expected);
  // A few lines in full, so that a getter reading the wrong element shows.
  const std::vector<std::string>& lines = walk.lines();
  // In the attribute entry the length 3 is given because the first byte is zero and would end a C
  // string. The word euro stands in a separate literal because its e is a hex digit and would be
  // read as part of the \xff escape.
  for (const std::string& line : {
           // Activity 2, then GetMonoInstance 1, GetNumberInstance 0, GetOrigen 1, GetBeginning 0
           // and GetDue 1.
           std::string("inbox 2 1 0 1 0 1"),
           std::string("inbox-attribute 2 {[Amount][]}"),
           std::string("assigned 2 [Printer] [] 0 0.5 25"),
           std::string("condition 1 2 [Function EvalCondition\n\tEvalCondition=False\nEnd Function] [] "
                       "{[Customer]} 20"),
           std::string("filter [Clerk] [1-1|2-1|3-1] 1 [Region] [USRID] [=]"),
           std::string("user [http://repo.example/bp] [u17] [Ortiz,Ana] [ana@example.org] [F]"),
           "attribute [Amount] [1] [10] [rates.bin] [application/octet-stream] [" +
               std::string("\0\x01\xff", 3) + "euro] 1 1 [The amount] [El importe]",
       })
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(BusinessProcessTest, FixtureSurvivesSaveAndReloadUnchanged) {
  const std::vector<std::string> before = Walk(bp).lines();
  const std::string first = saveAndReload();
  EXPECT_EQ(Walk(bp).lines(), before);
  // A second round must return the same string as the first: once loaded, the process is written
  // again without drift.
  EXPECT_EQ(saveAndReload(), first);
}

// --- changes through the wrappers, saved and read back ----------------------------------------

struct Change {
  const char* name;
  std::function<void(cBusinessProcess&)> change;
  // Has to start from the root and not from an object kept by the change, since the same function
  // is called again after the reload.
  std::function<std::string(cBusinessProcess&)> read;
  std::string expected;
};

// The stored activity; a missing one raises 91, which fails the test.
std::shared_ptr<cActivity> Activity(cBusinessProcess& bp, const char* id) {
  std::shared_ptr<cActivity> found = bp.GetActivities()->GetActivity(id);
  model::Need(found);
  return found;
}
// Works on activity 2 throughout; the type picks the event and the id picks the condition in that
// event's list.
std::shared_ptr<cDispatcherCondition> EventCondition(cBusinessProcess& bp, const char* type, int32_t id) {
  return Activity(bp, "2")->GetEvents()->GetEvent(type)->GetDispatchersConditions()->GetDispatcherCondition(
      id);
}
// Takes the condition by zero-based position and not by its id, so index 1 is the second condition
// of the state.
std::shared_ptr<cCondition> Condition(cBusinessProcess& bp, const char* stateId, size_t index) {
  return bp.GetStates()->GetState(stateId)->GetConditionsAsCollection().at(index);
}
std::shared_ptr<cMenuItem> Item(cBusinessProcess& bp, const std::string& profile, const char* key) {
  return bp.GetProfiles()->GetProfile(profile)->GetMenuItemFromTree(key);
}
std::shared_ptr<cServer> Repo(cBusinessProcess& bp) {
  return bp.GetServers()->GetServer("http://repo.example/bp");
}
// Gives lists in the table the same form as in the walk, such as {[Execute]} or { 4 7 }.
std::string Joined(const std::vector<std::string>& ids) { return Text(ids); }
std::string Joined(const std::vector<int32_t>& ids) { return Text(ids); }

// A profile id with both kinds of quote, which takes the lookup through a text that no single
// XPath 1.0 literal can hold.
const std::string kBoss = "Boss's \"desk\"";

// The table is built once and serves the change, the read after it and the read after the reload.
// The rows act on one process in turn, so a new row must not alter a value that another row reads.
// The script row contains ]]>, the text that ends a CDATA section, so it comes back whole only if
// the writer splits or escapes it.
const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"author", [](auto& bp) { bp.SetAuthor("Ana María Ortiz"); }, [](auto& bp) { return bp.GetAuthor(); },
       "Ana María Ortiz"},
      {"description", [](auto& bp) { bp.SetDescriptionInLanguage("Spanish", "Pedidos <web>"); },
       [](auto& bp) { return bp.GetDescriptionInLanguage("Spanish"); }, "Pedidos <web>"},
      {"counter", [](auto& bp) { bp.SetLastEntityId(21); },
       [](auto& bp) { return Text(bp.GetLastEntityId()); }, "21"},
      {"repository id", [](auto& bp) { bp.SetPngId(13); },
       [](auto& bp) { return bp.GetBPXml().selectSingleNode("PngId").text(); }, "13"},
      {"activity priority", [](auto& bp) { Activity(bp, "2")->SetPriority(1); },
       [](auto& bp) { return Activity(bp, "2")->GetPriority(); }, "1"},
      {"activity due", [](auto& bp) { Activity(bp, "2")->SetDueTime(72); },
       [](auto& bp) { return Text(Activity(bp, "2")->GetDueTime()); }, "72"},
      {"work day", [](auto& bp) { Activity(bp, "2")->GetWorkDays()->GetWorkDay(3)->SetEndWorkTime("0.8"); },
       [](auto& bp) { return Activity(bp, "2")->GetWorkDays()->GetWorkDay(3)->GetEndWorkTime(); }, "0.8"},
      {"dispatcher",
       [](auto& bp) {
         EventCondition(bp, "Init", 1)->GetDispatchers()->GetDispatcherById(2)->SetDescription("audit");
       },
       [](auto& bp) {
         return EventCondition(bp, "Init", 1)->GetDispatchers()->GetDispatcherById(2)->GetDescription();
       },
       "audit"},
      {"dispatcher condition", [](auto& bp) { EventCondition(bp, "End", 1)->SetEvalCode("x = ']]>'"); },
       [](auto& bp) { return EventCondition(bp, "End", 1)->GetEvalCode(); }, "x = ']]>'"},
      {"pre-state", [](auto& bp) { Activity(bp, "4")->AddPreState(1); },
       [](auto& bp) {
         // State 1 is added behind the existing 6, and the order is part of the expected { 6 1 }.
         std::vector<int32_t> ids;
         for (const auto& s : Activity(bp, "4")->GetPreStatesAsCollection()) ids.push_back(s->GetSttId());
         return Joined(ids);
       },
       "{ 6 1 }"},
      {"post sub-process", [](auto& bp) { Activity(bp, "7")->AddPosSubProcess(5); },
       [](auto& bp) {
         // Activity 7 has no following sub-process at first, so the list goes from { } to { 5 }.
         std::vector<int32_t> ids;
         for (const auto& s : Activity(bp, "7")->GetPosSubProcessesAsCollection())
           ids.push_back(s->GetSubProId());
         return Joined(ids);
       },
       "{ 5 }"},
      {"simulation", [](auto& bp) { Activity(bp, "2")->GetSimulation()->SetProcessingAmountValue(0.1); },
       [](auto& bp) { return Text(Activity(bp, "2")->GetSimulation()->GetProcessingAmountValue()); }, "0.1"},
      {"assigned resource",
       [](auto& bp) {
         Activity(bp, "2")->GetSimulation()->oResources->GetResource("Printer")->SetParticipation(33.25);
       },
       [](auto& bp) {
         // 33.25 has an exact binary form; the rows with 0.1 and one third cover values that have
         // none.
         return Text(
             Activity(bp, "2")->GetSimulation()->oResources->GetResource("Printer")->GetParticipation());
       },
       "33.25"},
      {"deep view", [](auto& bp) { Activity(bp, "2")->GetDeepView()->SetAnTimeWarningValue(1.0 / 3.0); },
       [](auto& bp) { return Text(Activity(bp, "2")->GetDeepView()->GetAnTimeWarningValue()); },
       com::DoubleToText(1.0 / 3.0)},
      {"inbox flag", [](auto& bp) { EXPECT_TRUE(Activity(bp, "2")->SaveDue(false)); },
       [](auto& bp) { return Text(Activity(bp, "2")->GetDue()); }, "0"},
      {"attribute reference", [](auto& bp) { Activity(bp, "4")->AddAttribute("Region"); },
       [](auto& bp) { return Joined(Activity(bp, "4")->GetAttributesAsCollection()); }, "{[Amount][Region]}"},
      {"activity group",
       [](auto& bp) {
         Activity(bp, "2")
             ->GetExtendedProperties()
             ->GetExtendedProperty("Form", "Web")
             ->SetDescription("page");
       },
       [](auto& bp) {
         // The change finds the group by its two keys, but this reads by position, so the edited
         // group must still be the activity's first.
         return Activity(bp, "2")->GetExtendedPropertiesAsCollection().at(0)->GetDescription();
       },
       "page"},
      {"condition", [](auto& bp) { Condition(bp, "1", 1)->SetExecutionProbability(35); },
       [](auto& bp) { return Text(Condition(bp, "1", 1)->GetExecutionProbability()); }, "35"},
      {"mono-instance list", [](auto& bp) { Condition(bp, "3", 0)->AddMonoInstanceAtr("Region"); },
       [](auto& bp) { return Joined(Condition(bp, "3", 0)->GetMonoInstanceAtrsAsCollection()); },
       "{[Region]}"},
      {"state simulation", [](auto& bp) { bp.GetStates()->GetState("3")->oSimulation->SetCostValue(12.5); },
       [](auto& bp) { return Text(bp.GetStates()->GetState("3")->oSimulation->GetCostValue()); }, "12.5"},
      {"attribute value",
       [](auto& bp) { bp.GetAttributes()->GetAttribute("Region")->SetAtrInitialValue("south"); },
       [](auto& bp) { return bp.GetAttributes()->GetAttribute("Region")->GetAtrInitialValue(); }, "south"},
      {"attribute file",
       [](auto& bp) {
         bp.GetAttributes()->GetAttribute("Amount")->SetAtrInitialExtendedValueFileName("rates-2.bin");
       },
       [](auto& bp) {
         return bp.GetAttributes()->GetAttribute("Amount")->GetAtrInitialExtendedValueFileName();
       },
       "rates-2.bin"},
      {"sub-process", [](auto& bp) { bp.GetSubProcesses()->GetSubProcess("5")->AddActivity(7); },
       [](auto& bp) { return Joined(bp.GetSubProcesses()->GetSubProcess("5")->GetActivitiesAsCollection()); },
       "{ 4 7 }"},
      {"task", [](auto& bp) { bp.GetTasks()->GetTask(2)->SetSubject("Name every state"); },
       [](auto& bp) { return bp.GetTasks()->GetTask(2)->GetSubject(); }, "Name every state"},
      {"filter",
       [](auto& bp) { Item(bp, "Clerk", "1-1|2-1|3-1")->GetFilters()->GetFilter(1)->SetAtrValue("north"); },
       [](auto& bp) {
         auto filter = Item(bp, "Clerk", "1-1|2-1|3-1")->GetFilters()->GetFilter(1);
         // The raw element is read along with the value, because the value alone cannot show
         // whether it was written as CDATA or as plain text.
         return filter->GetAtrValue() + " " + filter->GetXMLNode().selectSingleNode("AtrValue").xml();
       },
       "north <AtrValue><![CDATA[north]]></AtrValue>"},
      {"function",
       [](auto& bp) { Item(bp, kBoss, "1-1|2-1")->GetFunctions()->GetFunction(1)->SetRemarks("read only"); },
       [](auto& bp) { return Item(bp, kBoss, "1-1|2-1")->GetFunctions()->GetFunction(1)->GetRemarks(); },
       "read only"},
      {"menu item", [](auto& bp) { Item(bp, "Clerk", "1-2")->SetType("Function"); },
       [](auto& bp) { return Item(bp, "Clerk", "1-2")->GetType(); }, "Function"},
      {"entity",
       [](auto& bp) {
         bp.GetProfiles()->GetProfile("Clerk")->GetEntities()->GetEntity(1, 5)->SetSubNetId(3);
       },
       [](auto& bp) {
         return Text(bp.GetProfiles()->GetProfile("Clerk")->GetEntities()->GetEntity(1, 5)->GetSubNetId());
       },
       "3"},
      {"right",
       [](auto& bp) {
         // Exactly one right may go: the list read afterwards must be Execute and nothing else.
         bp.GetProfiles()->GetProfile("Clerk")->GetEntities()->GetEntity(1, 2)->GetRights()->DeleteRight(
             "ViewInTrace");
       },
       [](auto& bp) {
         std::vector<std::string> types;
         for (const auto& r :
              bp.GetProfiles()->GetProfile("Clerk")->GetEntities()->GetEntity(1, 2)->GetRightsAsCollection())
           types.push_back(r->GetType());
         return Joined(types);
       },
       "{[Execute]}"},
      {"user", [](auto& bp) { Repo(bp)->GetUser()->SetEMail("ana.ortiz@example.org"); },
       [](auto& bp) { return Repo(bp)->GetUser()->GetEMail(); }, "ana.ortiz@example.org"},
      {"organisation",
       [](auto& bp) {
         Repo(bp)->GetOrganizations()->GetOrganization("10", "South")->SetDescription("South-east");
       },
       [](auto& bp) {
         // The organisation is still found under South after its description became South-east, so
         // the lookup does not depend on the description.
         return Repo(bp)->GetOrganizations()->GetOrganization("10", "South")->GetDescription();
       },
       "South-east"},
      {"resource", [](auto& bp) { bp.GetResources()->GetResource("Printer")->SetDisponibility(80.5); },
       [](auto& bp) { return Text(bp.GetResources()->GetResource("Printer")->GetDisponibility()); }, "80.5"},
      {"structure",
       [](auto& bp) {
         bp.GetResourceStructures()->GetStructureFromTree("Sales|North")->SetDescription("East");
       },
       [](auto& bp) {
         // The path Sales|North still leads here once the description is East, so renaming a
         // structure this way keeps its path.
         return bp.GetResourceStructures()->GetStructureFromTree("Sales|North")->GetDescription();
       },
       "East"},
      {"process group",
       [](auto& bp) {
         // Read back as the second group of the process, so the edit must not move it.
         bp.GetExtendedProperties()->GetExtendedProperty("Archive", "Store")->SetDescription("twelve years");
       },
       [](auto& bp) { return bp.GetExtendedPropertiesAsCollection().at(1)->GetDescription(); },
       "twelve years"},
  };
  return changes;
}

TEST_F(BusinessProcessTest, ChangesThroughTheWrappersSurviveSaveAndReload) {
  const std::vector<std::string> original = Walk(bp).lines();
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    // A fixture that already held the expected value would make the row pass without any change,
    // so the test stops here in that case.
    ASSERT_NE(c.read(bp), c.expected);
    c.change(bp);
    // Read before any save, so a failure here points at the wrapper and not at writing or loading
    // the file.
    EXPECT_EQ(c.read(bp), c.expected);
  }
  const std::vector<std::string> changed = Walk(bp).lines();
  // The walk has to notice the edits as well; otherwise comparing walks after the reload would say
  // nothing about them.
  EXPECT_NE(changed, original);

  const std::string first = saveAndReload();

  // Compares the whole model, so damage to an item that no row reads shows here too.
  EXPECT_EQ(Walk(bp).lines(), changed);
  // Names the rows whose value was lost, which the comparison of whole walks does not do.
  for (const Change& c : Changes()) EXPECT_EQ(c.read(bp), c.expected) << c.name;
  EXPECT_EQ(saveAndReload(), first);
}

}  // namespace
