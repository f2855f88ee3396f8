#include <gtest/gtest.h>

#include "cDispatchersConditions.h"
#include "cPatternEngine.h"
#include "event_tree.h"

namespace {

using event_tree::kDefaultScript;

// The condition lists of the filled activity: "Init" holds 1 (four dispatchers) and 2, "End"
// holds 2, 5, 3 and "Due" holds 9.
class DispatcherConditionsTest : public event_tree::EventTreeTest {
 protected:
  std::shared_ptr<cDispatchersConditions> list(const std::string& type) {
    return filled.GetEvent(type)->GetDispatchersConditions();
  }

  static std::vector<int32_t> Ids(cDispatchersConditions& conditions) {
    std::vector<int32_t> out;
    for (auto& c : conditions.GetDispatchersConditionsAsCollection()) out.push_back(c->GetConditionId());
    return out;
  }

  // The activity editor's new-condition sequence on the list of `type`.
  std::shared_ptr<cDispatcherCondition> addNew(const std::string& type) {
    std::shared_ptr<cDispatchersConditions> conditions = list(type);
    auto made = std::make_shared<cDispatcherCondition>();
    int32_t id = conditions->GetNewDispatcherConditionId();
    made->Create();
    made->SetDispatcherConditionId(id);
    made->SetEvalCode(kDefaultScript);
    made->AddFirstDescription(languages().cloneNode(true));
    EXPECT_TRUE(conditions->AddDispatcherCondition(made));
    return made;
  }
};

TEST_F(DispatcherConditionsTest, EmptyList) {
  xml::Node container = doc.createElement("DispatchersConditions");
  cDispatchersConditions empty;
  empty.SetDispatchersConditionsXML(container);
  EXPECT_EQ(empty.GetNewDispatcherConditionId(), 1);
  EXPECT_TRUE(empty.GetDispatchersConditionsAsCollection().empty());
  EXPECT_FALSE(empty.ExistDispatcherCondition(1));
  EXPECT_EQ(empty.GetDispatcherCondition(1), nullptr);
  EXPECT_TRUE(empty.DeleteDispatcherCondition(1));
  EXPECT_FALSE(container.hasChildNodes());
}

TEST_F(DispatcherConditionsTest, IdsAreNumberedWithinOneEventsList) {
  EXPECT_EQ(list("End")->GetNewDispatcherConditionId(), 6);  // 2, 5, 3; the 9 of "Due" is not seen
  EXPECT_EQ(list("Init")->GetNewDispatcherConditionId(), 3);
  EXPECT_EQ(list("Due")->GetNewDispatcherConditionId(), 10);
  EXPECT_TRUE(list("End")->ExistDispatcherCondition(2));
  EXPECT_FALSE(list("Due")->ExistDispatcherCondition(2));
  EXPECT_EQ(list("End")->GetDispatcherCondition(2)->GetEvalCode(), "two");
  EXPECT_EQ(list("Init")->GetDispatcherCondition(2)->GetEvalCode(), "second");
  EXPECT_TRUE(list("End")->DeleteDispatcherCondition(2));
  EXPECT_EQ(Ids(*list("End")), (std::vector<int32_t>{5, 3}));
  EXPECT_EQ(Ids(*list("Init")), (std::vector<int32_t>{1, 2}));
}

TEST_F(DispatcherConditionsTest, NewConditionSequence) {
  std::shared_ptr<cDispatcherCondition> made = addNew("Init");
  EXPECT_EQ(Ids(*list("Init")), (std::vector<int32_t>{1, 2, 3}));
  // The object still answers after the add: it stays bound to its template element.
  EXPECT_EQ(made->GetConditionId(), 3);
  EXPECT_EQ(made->GetDescriptionInLanguage("Spanish"), "Cond. 3");

  std::shared_ptr<cDispatcherCondition> stored = list("Init")->GetDispatcherCondition(3);
  EXPECT_NE(stored->GetXMLNode(), made->GetXMLNode());
  EXPECT_EQ(stored->GetXMLNode().xml(), made->GetXMLNode().xml());
  EXPECT_EQ(stored->GetEvalCode(), kDefaultScript);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("ConditionId").xml(), "<ConditionId>3</ConditionId>");
  std::vector<xml::Node> entries = stored->GetDescription().selectNodes("Languages/Language");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].selectSingleNode("LanguageId").text(), "Spanish");
  EXPECT_EQ(entries[0].selectSingleNode("Default").text(), "1");
  EXPECT_EQ(entries[1].selectSingleNode("LanguageId").text(), "English");
  EXPECT_EQ(entries[1].selectSingleNode("Default").text(), "0");
  EXPECT_EQ(stored->GetDescriptionInLanguage("English"), "");
  EXPECT_EQ(stored->GetDescriptionInLanguage("French"), "");
  EXPECT_TRUE(stored->GetDispatchers()->GetDispatchersAsCollection().empty());

  // Without ClearDefaultLanguage first, both entries end up marked.
  stored->SetLanguageAsDefault("English");
  EXPECT_EQ(stored->GetDescription().selectNodes("Languages/Language[Default='1']").size(), 2u);
  stored->SetLanguageAsDefault("French");
  stored->ClearDefaultLanguage();
  stored->SetLanguageAsDefault("English");
  EXPECT_EQ(stored->GetDescription().selectSingleNode("Languages/Language[Default='1']/LanguageId").text(),
            "English");
  stored->SetDescriptionInLanguage("English", "Ready");
  EXPECT_EQ(list("Init")->GetDispatcherCondition(3)->GetDescriptionInLanguage("English"), "Ready");
}

TEST_F(DispatcherConditionsTest, AddFirstDescriptionStopsAtTheDefaultWithoutAnId) {
  xml::Document d;
  ASSERT_TRUE(
      d.loadXML("<Languages><Language><LanguageId>Spanish</LanguageId><Default>0</Default></Language>"
                "<Language><LanguageId>English</LanguageId><Default>1</Default></Language>"
                "<Language><LanguageId>French</LanguageId><Default>0</Default></Language></Languages>"));
  cDispatcherCondition made;
  made.Create();
  made.GetXMLNode().selectSingleNode("ConditionId").setText("");
  EXPECT_COM_ERROR(made.AddFirstDescription(d.documentElement()), com::kTypeMismatch,
                   " cDispatcherCondition.GetConditionId()  cDispatcherCondition.AddFirstDescription() ");
  std::vector<xml::Node> entries = made.GetDescription().selectNodes("Languages/Language");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].selectSingleNode("LanguageId").text(), "Spanish");
  // A second call adds a second set.
  made.SetDispatcherConditionId(4);
  made.AddFirstDescription(d.documentElement());
  made.AddFirstDescription(d.documentElement());
  EXPECT_EQ(made.GetDescription().selectNodes("Languages/Language").size(), 7u);
  EXPECT_EQ(made.GetDescriptionInLanguage("English"), "Cond. 4");
}

TEST_F(DispatcherConditionsTest, ModifyReplacesTheConditionWhereItStandsWithItsDispatchers) {
  std::shared_ptr<cDispatchersConditions> init = list("Init");
  addNew("Init");  // 1, 2, 3
  std::shared_ptr<cDispatcherCondition> first = init->GetDispatcherCondition(1);
  xml::Node old = first->GetXMLNode();
  EXPECT_TRUE(init->ModifyDispatcherCondition(first));  // the stored element itself may be passed
  EXPECT_EQ(Ids(*init), (std::vector<int32_t>{1, 2, 3}));
  std::shared_ptr<cDispatcherCondition> moved = init->GetDispatcherCondition(1);
  EXPECT_NE(moved->GetXMLNode(), old);
  EXPECT_EQ(moved->GetXMLNode().xml(), old.xml());
  EXPECT_EQ(moved->GetDispatchers()->GetDispatchersAsCollection().size(), 4u);
  EXPECT_EQ(moved->GetDispatchers()->GetDispatcherById(2)->GetDescription(), "first mail");

  // An id in no stored condition appends.
  auto other = std::make_shared<cDispatcherCondition>();
  other->SetDispatcherConditionXML(moved->GetXMLNode().cloneNode(true));
  other->SetDispatcherConditionId(40);
  EXPECT_TRUE(init->ModifyDispatcherCondition(other));
  EXPECT_EQ(Ids(*init), (std::vector<int32_t>{1, 2, 3, 40}));
}

// Editing a dispatcher condition never changes the order in which the event evaluates them.
TEST_F(DispatcherConditionsTest, ModifyKeepsTheOrderOfTheEventsConditions) {
  std::shared_ptr<cDispatchersConditions> end = list("End");
  for (int32_t id : {2, 5, 3}) {  // first, middle, last
    SCOPED_TRACE(id);
    auto edited = std::make_shared<cDispatcherCondition>();
    edited->SetDispatcherConditionXML(end->GetDispatcherCondition(id)->GetXMLNode().cloneNode(true));
    edited->SetEvalCode("edited " + std::to_string(id));
    EXPECT_TRUE(end->ModifyDispatcherCondition(edited));
    EXPECT_EQ(Ids(*end), (std::vector<int32_t>{2, 5, 3}));
    EXPECT_EQ(end->GetDispatcherCondition(id)->GetEvalCode(), "edited " + std::to_string(id));
  }
}

// The editor dialog edits a deep copy; nothing reaches the document before Modify.
TEST_F(DispatcherConditionsTest, EditedCopyReachesTheListOnlyThroughModify) {
  std::shared_ptr<cDispatchersConditions> end = list("End");
  auto edited = std::make_shared<cDispatcherCondition>();
  edited->SetDispatcherConditionXML(end->GetDispatcherCondition(5)->GetXMLNode().cloneNode(true));
  edited->SetEvalCode("changed");
  edited->GetDispatchers()->DeleteAllDispatchers();
  EXPECT_EQ(end->GetDispatcherCondition(5)->GetEvalCode(), "five");
  EXPECT_TRUE(end->ModifyDispatcherCondition(edited));
  EXPECT_EQ(end->GetDispatcherCondition(5)->GetEvalCode(), "changed");
  EXPECT_EQ(Ids(*end), (std::vector<int32_t>{2, 5, 3}));
  EXPECT_EQ(end->GetDispatcherCondition(5)->GetXMLNode().selectSingleNode("EvalCode").childNodes().size(),
            1u);
}

TEST_F(DispatcherConditionsTest, DispatcherListIsKeptUntilTheNextBinding) {
  std::shared_ptr<cDispatcherCondition> c = list("Init")->GetDispatcherCondition(1);
  std::shared_ptr<cDispatchers> kept = c->GetDispatchers();
  EXPECT_EQ(c->GetDispatchers(), kept);
  c->SetDispatcherConditionXML(list("Init")->GetDispatcherCondition(2)->GetXMLNode());
  EXPECT_NE(c->GetDispatchers(), kept);
  EXPECT_TRUE(c->GetDispatchers()->GetDispatchersAsCollection().empty());
  EXPECT_EQ(kept->GetDispatchersAsCollection().size(), 4u);  // still over condition 1
  EXPECT_EQ(cDispatcherCondition().GetDispatchers(), nullptr);

  // A list reached through a stored condition changes the stored condition at once.
  auto d = std::make_shared<cDispatcher>();
  d->Create();
  d->SetType("Log");
  d->SetDispatcherId(c->GetDispatchers()->GetNewDispatcherId());
  c->GetDispatchers()->AddDispatcher(d);
  EXPECT_EQ(
      list("Init")->GetDispatcherCondition(2)->GetDispatchers()->GetDispatcher("Log")->GetDispatcherId(), 1);
}

TEST_F(DispatcherConditionsTest, CreateWithoutTemplatesFolder) {
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Templates/></Paths></Settings>");
  cDispatcherCondition c;
  com::ComError e = testkit::Catch([&] { c.Create(); });
  EXPECT_EQ(e.number(), prefs::kTemplatePathNotSet);
  EXPECT_TRUE(testkit::EndsWith(e.source(), "cPatternEngine.GetPattern()  cDispatcher.Create() "))
      << e.source();
  EXPECT_TRUE(testkit::EndsWith(testkit::Catch([&] { c.AddFirstDescription(languages()); }).source(),
                                " cDispatcherCondition.AddFirstDescription() "));
}

TEST_F(DispatcherConditionsTest, FailurePaths) {
  xml::Document d;
  ASSERT_TRUE(
      d.loadXML("<DispatchersConditions>"
                "<DispatcherCondition><ConditionId>abc</ConditionId><Dispatchers/></DispatcherCondition>"
                "<DispatcherCondition><Description/></DispatcherCondition>"
                "<DispatcherCondition><ConditionId>2147483647</ConditionId></DispatcherCondition>"
                "<DispatcherCondition><ConditionId/></DispatcherCondition>"
                "</DispatchersConditions>"));
  std::vector<xml::Node> items = d.selectNodes("/DispatchersConditions/DispatcherCondition");
  auto wrap = [](const xml::Node& n) {
    auto w = std::make_shared<cDispatcherCondition>();
    w->SetDispatcherConditionXML(n);
    return w;
  };
  auto single = [&](const xml::Node& item) {
    auto conditions = std::make_shared<cDispatchersConditions>();
    xml::Node c = d.createElement("DispatchersConditions");
    c.appendChild(item.cloneNode(true));
    conditions->SetDispatchersConditionsXML(c);
    return conditions;
  };
  auto textId = wrap(items[0]), bare = wrap(items[1]), emptyId = wrap(items[3]);
  xml::Document langs;
  ASSERT_TRUE(
      langs.loadXML("<Languages><Language><LanguageId>a</LanguageId><Default>x</Default></Language>"
                    "<Language><Default>0</Default></Language></Languages>"));
  xml::Node badDefault = langs.documentElement().firstChild();
  std::shared_ptr<cDispatchersConditions> init = list("Init");
  const std::vector<int32_t> before = Ids(*init);
  cDispatcherCondition never;
  cDispatchersConditions unbound;
  event_tree::ExpectErrors({
      {"text id", [&] { textId->GetConditionId(); }, com::kTypeMismatch,
       " cDispatcherCondition.GetConditionId() "},
      {"empty id", [&] { emptyId->GetConditionId(); }, com::kTypeMismatch,
       " cDispatcherCondition.GetConditionId() "},
      {"no id", [&] { bare->GetConditionId(); }, com::kObjectNotSet,
       " cDispatcherCondition.GetConditionId() "},
      {"set id", [&] { bare->SetDispatcherConditionId(1); }, com::kObjectNotSet,
       " cDispatcherCondition.SetDispatcherConditionId() "},
      {"script", [&] { bare->GetEvalCode(); }, com::kObjectNotSet, " cDispatcherCondition.GetEvalCode() "},
      {"set script", [&] { bare->SetEvalCode("x"); }, com::kObjectNotSet,
       " cDispatcherCondition.SetEvalCode() "},
      {"absent language", [&] { init->GetDispatcherCondition(1)->SetDescriptionInLanguage("Spanish", "x"); },
       com::kObjectNotSet, " cDispatcherCondition.SetDescriptionInLanguage() "},
      {"no Languages", [&] { bare->AddFirstDescription(languages()); }, com::kObjectNotSet,
       " cDispatcherCondition.AddFirstDescription() "},
      {"default not a number",
       [&] { init->GetDispatcherCondition(2)->AddFirstDescription(langs.documentElement()); },
       com::kTypeMismatch, " cDispatcherCondition.AddFirstDescription() "},
      {"language without id",
       [&] {
         langs.documentElement().removeChild(badDefault);
         init->GetDispatcherCondition(2)->AddFirstDescription(langs.documentElement());
       },
       com::kObjectNotSet, " cDispatcherCondition.AddFirstDescription() "},
      {"bind to nothing", [&] { never.SetDispatcherConditionXML(xml::Node()); }, com::kObjectNotSet,
       " cDispatcherCondition.MakeCollections()  cDispatcherCondition.SetDispatcherConditionXML() "},
      {"unbound script", [&] { never.GetEvalCode(); }, com::kObjectNotSet,
       " cDispatcherCondition.GetEvalCode() "},
      {"unbound descriptions", [&] { never.ClearDefaultLanguage(); }, com::kObjectNotSet,
       " cDispatcherCondition.ClearDefaultLanguage() "},
      {"unbound default", [&] { never.SetLanguageAsDefault("a"); }, com::kObjectNotSet,
       " cDispatcherCondition.SetLanguageAsDefault() "},
      {"unbound description", [&] { never.GetDescriptionInLanguage("a"); }, com::kObjectNotSet,
       " cDispatcherCondition.GetDescriptionInLanguage() "},
      {"unbound block", [&] { never.GetDescription(); }, com::kObjectNotSet,
       " cDispatcherCondition.GetDescription() "},
      {"no Dispatchers", [&] { bare->GetDispatchers()->GetNewDispatcherId(); }, com::kObjectNotSet,
       " cDispatchers.GetNewDispatcherId() "},
      {"modify, text id", [&] { init->ModifyDispatcherCondition(textId); }, com::kTypeMismatch,
       " cDispatcherCondition.GetConditionId()  cDispatchersConditions.ModifyDispatcherCondition() "},
      {"modify, nothing", [&] { init->ModifyDispatcherCondition(nullptr); }, com::kObjectNotSet,
       " cDispatchersConditions.ModifyDispatcherCondition() "},
      {"modify, unbound", [&] { init->ModifyDispatcherCondition(std::make_shared<cDispatcherCondition>()); },
       com::kObjectNotSet,
       " cDispatcherCondition.GetConditionId()  cDispatchersConditions.ModifyDispatcherCondition() "},
      {"add, nothing", [&] { init->AddDispatcherCondition(nullptr); }, com::kObjectNotSet,
       " cDispatchersConditions.AddDispatcherCondition() "},
      {"add, unbound", [&] { init->AddDispatcherCondition(std::make_shared<cDispatcherCondition>()); },
       com::kObjectNotSet, " cDispatchersConditions.AddDispatcherCondition() "},
      {"new id, text", [&] { single(items[0])->GetNewDispatcherConditionId(); }, com::kTypeMismatch,
       " cDispatchersConditions.GetNewDispatcherConditionId() "},
      {"new id, empty", [&] { single(items[3])->GetNewDispatcherConditionId(); }, com::kTypeMismatch,
       " cDispatchersConditions.GetNewDispatcherConditionId() "},
      {"new id, no key", [&] { single(items[1])->GetNewDispatcherConditionId(); }, com::kObjectNotSet,
       " cDispatchersConditions.GetNewDispatcherConditionId() "},
      {"new id, largest", [&] { single(items[2])->GetNewDispatcherConditionId(); }, com::kOverflow,
       " cDispatchersConditions.GetNewDispatcherConditionId() "},
      {"unbound list", [&] { unbound.GetDispatchersConditionsAsCollection(); }, com::kObjectNotSet,
       " cDispatchersConditions.GetDispatchersConditionsAsCollection() "},
      {"unbound exist", [&] { unbound.ExistDispatcherCondition(1); }, com::kObjectNotSet,
       " cDispatchersConditions.ExistDispatcherCondition() "},
      {"unbound get", [&] { unbound.GetDispatcherCondition(1); }, com::kObjectNotSet,
       " cDispatchersConditions.GetDispatcherCondition() "},
      {"unbound delete", [&] { unbound.DeleteDispatcherCondition(1); }, com::kObjectNotSet,
       " cDispatchersConditions.DeleteDispatcherCondition() "},
  });
  EXPECT_EQ(Ids(*init), before);  // no failed Modify or Add touched the list
  EXPECT_TRUE(init->GetDispatcherCondition(1)->GetDescription().selectNodes("Languages/Language").empty());
  EXPECT_TRUE(init->GetDispatcherCondition(2)->GetDescription().selectNodes("Languages/Language").empty());
}

}  // namespace
