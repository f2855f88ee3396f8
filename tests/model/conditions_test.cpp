/*
 * Tests the list of conditions of a state and the single conditions in it, through wrapper objects
 * bound to XML elements, and compares what the wrappers return with the XML underneath. The
 * fixture binds the list of state 3, which holds the ids 1, 2 and 5, before each test. An edit
 * either changes a detached copy that ModifyCondition puts into the list, or goes through a
 * wrapper from GetCondition straight to the stored element. Failures are listed in a table that
 * pairs a call with its error number and the chain of methods it passed through.
 */
#include <gtest/gtest.h>

#include "cConditions.h"
#include "model_fixture.h"
#include "xml/keyed.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;

// The line breaks and the tab are part of the value: the test compares the stored script character
// by character.
const char* const kDefaultScript = "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

class ConditionsTest : public model_test::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    container = process().selectSingleNode("States/State[SttId='3']/Conditions");
    // The wrapper and the container member refer to the same element, so a test can change the
    // list through one and count raw elements through the other.
    conditions.SetConditionsXML(container);
  }

  // Keeps the order of the collection, so one comparison with a vector catches a wrong position, a
  // missing id and a duplicate.
  std::vector<int32_t> ids() {
    std::vector<int32_t> out;
    for (auto& c : conditions.GetConditionsAsCollection()) out.push_back(c->GetConditionId());
    return out;
  }

  // A wrapper over a deep copy of the stored condition, as the condition editor works.
  std::shared_ptr<cCondition> workingCopy(int32_t id) {
    auto copy = std::make_shared<cCondition>();
    // The id must be in the list, because GetCondition returns null for an unknown one and the
    // result is used unchecked. Changes to the clone stay out of the list until it is passed to
    // ModifyCondition.
    copy->SetConditionXML(conditions.GetCondition(id)->GetXMLNode().cloneNode(true));
    return copy;
  }

  xml::Node container;
  cConditions conditions;
};

// The road a drawn link takes to give its new pre-state a default condition.
TEST_F(ConditionsTest, DefaultConditionIsMadeStoredFoundModifiedAndDeleted) {
  int32_t id = conditions.GetNewConditionId();
  // The new id is the highest stored one plus one, 5 + 1 = 6; the free numbers 3 and 4 are not
  // handed out.
  EXPECT_EQ(id, 6);  // the stored ids are 1, 2 and 5

  auto made = std::make_shared<cCondition>();
  xml::Node element = made->Create();
  EXPECT_EQ(element, made->GetXMLNode());
  // A created condition lives in a document of its own; AddCondition is what brings it into the
  // document of the process, as the check on the stored element shows below.
  EXPECT_FALSE(element.ownerDocument().sameAs(doc));
  // The id has to be set before AddFirstDescription, which reads it to build the default text;
  // with an empty id that call fails with a type mismatch.
  made->SetConditionId(id);
  made->SetEvalCode(kDefaultScript);
  made->AddNotifyEntity("L", 12);
  made->AddFirstDescription(languages());
  EXPECT_TRUE(conditions.AddCondition(made));
  EXPECT_EQ(made->GetConditionId(), 6);
  // After the add, the wrapper still answers from the element it created.
  EXPECT_EQ(made->GetDescription(), element.selectSingleNode("Description"));

  std::shared_ptr<cCondition> stored = conditions.GetCondition(6);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->GetXMLNode().ownerDocument().sameAs(doc));
  EXPECT_EQ(stored->GetEvalCode(), kDefaultScript);
  // The script is kept in a CDATA section, not as plain text, so its markup characters need no
  // escaping.
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("EvalCode").firstChild().nodeType(), xml::NodeType::CData);
  xml::Node notify = stored->GetXMLNode().selectSingleNode("NotifyEntity");
  EXPECT_EQ(notify.xml(), "<NotifyEntity><Type>L</Type><ActId>12</ActId></NotifyEntity>");

  struct Expected {
    const char* lang;
    const char* text;
    const char* isDefault;
  };
  std::vector<xml::Node> entries = stored->GetXMLNode().selectNodes("Description/Languages/Language");
  // The loop below indexes three entries, so a shorter list has to stop the test here.
  ASSERT_EQ(entries.size(), 3u);
  // One entry is made per language, in the order of the language list, and only the default
  // language gets a text, "Cond. " followed by the id. The third name holds both kinds of quotes,
  // which no single XPath 1.0 string literal can, so it breaks a lookup that merely puts quotes
  // around the name.
  const Expected expected[] = {{"Spanish", "", "0"}, {"English", "Cond. 6", "1"}, {"O'Neil \"q\"", "", "0"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].lang);
    EXPECT_EQ(entries[i].selectSingleNode("LanguageId").text(), expected[i].lang);
    EXPECT_EQ(entries[i].selectSingleNode("Default").text(), expected[i].isDefault);
    EXPECT_EQ(stored->GetDescriptionInLanguage(expected[i].lang), expected[i].text);
  }
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 5, 6}));

  auto edited = workingCopy(2);
  edited->SetEvalCode("changed");
  // Has to be fetched before the modify to show that ModifyCondition swaps the element: a wrapper
  // handed out earlier keeps the old content, and a caller must call GetCondition again to see the
  // new one.
  std::shared_ptr<cCondition> before = conditions.GetCondition(2);
  EXPECT_TRUE(conditions.ModifyCondition(edited));
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 5, 6}));
  EXPECT_EQ(conditions.GetCondition(2)->GetEvalCode(), "changed");
  EXPECT_EQ(before->GetEvalCode(), "two");  // bound to the element that was replaced

  EXPECT_TRUE(conditions.DeleteCondition(6));
  EXPECT_FALSE(conditions.ExistCondition(6));
  EXPECT_EQ(conditions.GetCondition(6), nullptr);
  // Deleting an id that isn't stored succeeds as well, so true doesn't tell the caller that
  // something was removed.
  EXPECT_TRUE(conditions.DeleteCondition(99));
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 5}));
}

// Editing a condition never changes the order in which the state evaluates its conditions.
TEST_F(ConditionsTest, ModifyKeepsTheConditionWhereItStands) {
  // All three positions matter: removing the old element and appending the new one would turn 1,
  // 2, 5 into 2, 5, 1 for id 1, but would go unnoticed for id 5.
  for (int32_t id : {1, 2, 5}) {  // first, middle, last
    SCOPED_TRACE(id);
    auto edited = workingCopy(id);
    edited->SetEvalCode("edited " + std::to_string(id));
    EXPECT_TRUE(conditions.ModifyCondition(edited));
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(conditions.GetCondition(id)->GetEvalCode(), "edited " + std::to_string(id));
    // Counts the elements in the XML itself, so an old version left beside the new one would show.
    EXPECT_EQ(container.selectNodes("Condition").size(), 3u);
  }
}

TEST_F(ConditionsTest, EditorRebuildsTheMonoInstanceListInItsOrder) {
  auto edited = workingCopy(1);
  EXPECT_EQ(edited->GetMonoInstanceAtrsAsCollection(), (std::vector<std::string>{"Amount", "it's \"q\""}));
  edited->SetExecutionProbability(40);
  EXPECT_TRUE(edited->DeleteAllMonoInstanceAtr());
  EXPECT_TRUE(edited->GetMonoInstanceAtrsAsCollection().empty());
  // Emptying a list that is already empty is a success, not an error.
  EXPECT_TRUE(edited->DeleteAllMonoInstanceAtr());
  // A2 goes in before A1 so that a list sorted by name would differ from one kept in the order of
  // the calls.
  EXPECT_TRUE(edited->AddMonoInstanceAtr("A2"));
  EXPECT_TRUE(edited->AddMonoInstanceAtr("A1"));
  EXPECT_TRUE(conditions.ModifyCondition(edited));

  std::shared_ptr<cCondition> stored = conditions.GetCondition(1);
  EXPECT_EQ(stored->GetMonoInstanceAtrsAsCollection(), (std::vector<std::string>{"A2", "A1"}));
  EXPECT_EQ(stored->GetExecutionProbability(), 40);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("Simulation/ExecutionProbability").xml(),
            "<ExecutionProbability>40</ExecutionProbability>");
  // The path matches an AtrId in each entry and the first match is taken, which is A2. Attribute
  // ids are written as CDATA, the probability above as plain text.
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("MonoInstance/Attributes/Attribute/AtrId").xml(),
            "<AtrId><![CDATA[A2]]></AtrId>");
}

TEST_F(ConditionsTest, MonoInstanceEntriesAreMatchedAsWholeIds) {
  std::shared_ptr<cCondition> c = conditions.GetCondition(1);
  EXPECT_TRUE(c->ExistMonoInstanceAtr("it's \"q\""));
  // The comparison respects case and doesn't trim blanks.
  EXPECT_FALSE(c->ExistMonoInstanceAtr("amount"));
  EXPECT_FALSE(c->ExistMonoInstanceAtr(" Amount"));
  // Adding doesn't check for duplicates: the list is now Amount, it's "q", Amount. A delete takes
  // out the first match only, which leaves it's "q", Amount.
  c->AddMonoInstanceAtr("Amount");
  EXPECT_TRUE(c->DeleteMonoInstanceAtr("Amount"));
  EXPECT_TRUE(c->ExistMonoInstanceAtr("Amount"));  // the second entry stays
  EXPECT_EQ(c->GetMonoInstanceAtrsAsCollection(), (std::vector<std::string>{"it's \"q\"", "Amount"}));
  EXPECT_TRUE(c->DeleteMonoInstanceAtr("it's \"q\""));
  // An id that isn't in the list is no error, and the remaining entry stays.
  EXPECT_TRUE(c->DeleteMonoInstanceAtr("missing"));
  EXPECT_EQ(c->GetMonoInstanceAtrsAsCollection(), (std::vector<std::string>{"Amount"}));
}

TEST_F(ConditionsTest, NotifyEntityAddsActivitiesAndDeletesByType) {
  struct Case {
    const char* before;
    std::function<void(cCondition&)> change;
    const char* after;
  };
  // Adding overwrites Type but appends an ActId, so after "L" with 12 a call with "R" alone keeps
  // the 12 and adds a 0, the value for an omitted activity. Deleting leaves Type alone and removes
  // at most one child: the first HighWay if Type is exactly "R", the first ActId for "L". A
  // lower-case "r" is not taken as "R", so its ActId goes and its HighWay stays. If there is no
  // child of the chosen kind, nothing changes.
  const Case cases[] = {
      {"<NotifyEntity><Type/></NotifyEntity>", [](cCondition& c) { c.AddNotifyEntity("L", 12); },
       "<NotifyEntity><Type>L</Type><ActId>12</ActId></NotifyEntity>"},
      {"<NotifyEntity><Type>L</Type><ActId>12</ActId></NotifyEntity>",
       [](cCondition& c) { c.AddNotifyEntity("R"); },
       "<NotifyEntity><Type>R</Type><ActId>12</ActId><ActId>0</ActId></NotifyEntity>"},
      {"<NotifyEntity><Type>L</Type><ActId>1</ActId><ActId>2</ActId></NotifyEntity>",
       [](cCondition& c) { c.DeleteNotifyEntity(); },
       "<NotifyEntity><Type>L</Type><ActId>2</ActId></NotifyEntity>"},
      {"<NotifyEntity><Type>R</Type><ActId>1</ActId></NotifyEntity>",
       [](cCondition& c) { c.DeleteNotifyEntity(); },
       "<NotifyEntity><Type>R</Type><ActId>1</ActId></NotifyEntity>"},
      {"<NotifyEntity><Type>R</Type><HighWay>h</HighWay><ActId>1</ActId><HighWay>k</HighWay></NotifyEntity>",
       [](cCondition& c) { c.DeleteNotifyEntity(); },
       "<NotifyEntity><Type>R</Type><ActId>1</ActId><HighWay>k</HighWay></NotifyEntity>"},
      {"<NotifyEntity><Type>r</Type><HighWay>h</HighWay><ActId>1</ActId></NotifyEntity>",
       [](cCondition& c) { c.DeleteNotifyEntity(); },
       "<NotifyEntity><Type>r</Type><HighWay>h</HighWay></NotifyEntity>"},
      {"<NotifyEntity><Type>L</Type></NotifyEntity>", [](cCondition& c) { c.DeleteNotifyEntity(); },
       "<NotifyEntity><Type>L</Type></NotifyEntity>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    xml::Document d;
    // Each row gets a fresh document, with a Condition root because the wrapper looks for
    // NotifyEntity below the element it is bound to.
    ASSERT_TRUE(d.loadXML(std::string("<Condition>") + c.before + "</Condition>"));
    cCondition condition;
    condition.SetConditionXML(d.documentElement());
    c.change(condition);
    EXPECT_EQ(d.selectSingleNode("/Condition/NotifyEntity").xml(), c.after);
  }
}

TEST_F(ConditionsTest, EmptyContainerAndTextFields) {
  cConditions empty;
  empty.SetConditionsXML(process().selectSingleNode("States/State[SttId='7']/Conditions"));
  // Numbering starts at 1 when there is no stored id to count from.
  EXPECT_EQ(empty.GetNewConditionId(), 1);
  EXPECT_FALSE(empty.ExistCondition(1));
  EXPECT_TRUE(empty.GetConditionsAsCollection().empty());
  // The copy comes from the list of state 3, and its id 5 is unknown in this one.
  EXPECT_TRUE(empty.ModifyCondition(workingCopy(5)));  // acts as an add
  EXPECT_TRUE(empty.ExistCondition(5));

  std::shared_ptr<cCondition> c = conditions.GetCondition(1);
  // A single CDATA section can't contain "]]>", since that sequence ends it, so this value needs
  // special handling when it is written.
  c->SetEvalCode("a]]>b");  // one text, whatever it holds, reads back whole
  EXPECT_EQ(c->GetEvalCode(), "a]]>b");
  c->SetEvalCode("");
  EXPECT_EQ(c->GetEvalCode(), "");
  // An empty script still leaves its CDATA section in place as the only child of EvalCode.
  EXPECT_EQ(ChildNames(c->GetXMLNode().selectSingleNode("EvalCode")),
            std::vector<std::string>{"#cdata-section"});
  // The node is fetched once and read after both calls, so the flag has to be rewritten in place;
  // replacing the Default element would leave this handle with a stale value.
  xml::Node flag = c->GetXMLNode().selectSingleNode("Description/Languages/Language/Default");
  c->ClearDefaultLanguage();
  EXPECT_EQ(flag.text(), "0");
  c->SetLanguageAsDefault("English");
  c->SetDescriptionInLanguage("English", "Approved");
  EXPECT_EQ(c->GetDescriptionInLanguage("English"), "Approved");
  EXPECT_EQ(flag.text(), "1");
}

TEST_F(ConditionsTest, FailuresCarryTheirNumberAndChainOfLocations) {
  // Both helpers return a new wrapper bound to the named broken element. The shared pointer keeps
  // it alive until the call made on it has ended.
  auto at = [this](const char* name) {
    auto c = std::make_shared<cCondition>();
    c->SetConditionXML(brokenCase(name));
    return c;
  };
  auto over = [this](const char* name) {
    auto list = std::make_shared<cConditions>();
    list->SetConditionsXML(brokenCase(name));
    return list;
  };
  cConditions unbound;
  // Locations run from the innermost method outwards. When GetConditionId fails inside
  // ModifyCondition, the error keeps its number and both names appear, each with a blank on either
  // side, hence the two blanks between them. A failure in the called method itself gives a single
  // name. Overflow covers both a stored id that doesn't fit 32 bits and a highest id that can't be
  // raised by one.
  const std::vector<ErrorCase> cases = {
      {"modify with an empty id", [&] { conditions.ModifyCondition(at("condition-empty-id")); },
       com::kTypeMismatch, " cCondition.GetConditionId()  cConditions.ModifyCondition() "},
      {"first description with an empty id",
       [&] { at("condition-empty-id")->AddFirstDescription(languages()); }, com::kTypeMismatch,
       " cCondition.GetConditionId()  cCondition.AddFirstDescription() "},
      {"language without Default",
       [&] { at("condition-empty-id")->AddFirstDescription(brokenCase("no-default")); }, com::kObjectNotSet,
       " cCondition.AddFirstDescription() "},
      {"language Default not a number",
       [&] { at("condition-empty-id")->AddFirstDescription(brokenCase("default-not-number")); },
       com::kTypeMismatch, " cCondition.AddFirstDescription() "},
      {"no description block", [&] { at("condition-bare")->AddFirstDescription(languages()); },
       com::kObjectNotSet, " cCondition.AddFirstDescription() "},
      {"id past the 32-bit range", [&] { at("condition-huge-id")->GetConditionId(); }, com::kOverflow,
       " cCondition.GetConditionId() "},
      {"empty probability", [&] { at("condition-bare")->GetExecutionProbability(); }, com::kTypeMismatch,
       " cCondition.GetExecutionProbability() "},
      {"no probability", [&] { at("condition-huge-id")->SetExecutionProbability(1); }, com::kObjectNotSet,
       " cCondition.SetExecutionProbability() "},
      {"no mono-instance list", [&] { at("condition-bare")->AddMonoInstanceAtr("A"); }, com::kObjectNotSet,
       " cCondition.AddMonoInstanceAtr() "},
      {"no mono-instance list to search", [&] { at("condition-bare")->ExistMonoInstanceAtr("A"); },
       com::kObjectNotSet, " cCondition.ExistMonoInstanceAtr() "},
      {"no mono-instance list to empty", [&] { at("condition-bare")->DeleteAllMonoInstanceAtr(); },
       com::kObjectNotSet, " cCondition.DeleteAllMonoInstanceAtr() "},
      {"entry without AtrId", [&] { at("condition-entry-without-id")->GetMonoInstanceAtrsAsCollection(); },
       com::kObjectNotSet, " cCondition.GetMonoInstanceAtrsAsCollection() "},
      {"no notify entity", [&] { at("condition-huge-id")->AddNotifyEntity("L", 1); }, com::kObjectNotSet,
       " cCondition.AddNotifyEntity() "},
      {"notify entity without Type", [&] { at("condition-bare")->DeleteNotifyEntity(); }, com::kObjectNotSet,
       " cCondition.DeleteNotifyEntity() "},
      {"description in a language without entry",
       [&] { conditions.GetCondition(1)->SetDescriptionInLanguage("German", "x"); }, com::kObjectNotSet,
       " cCondition.SetDescriptionInLanguage() "},
      {"unbound condition", [&] { cCondition().GetEvalCode(); }, com::kObjectNotSet,
       " cCondition.GetEvalCode() "},
      {"highest id already the largest", [&] { over("highest-id")->GetNewConditionId(); }, com::kOverflow,
       " cConditions.GetNewConditionId() "},
      {"id that is no number", [&] { over("text-id")->GetNewConditionId(); }, com::kTypeMismatch,
       " cConditions.GetNewConditionId() "},
      {"condition without id", [&] { over("no-id")->GetNewConditionId(); }, com::kObjectNotSet,
       " cConditions.GetNewConditionId() "},
      {"add nothing", [&] { conditions.AddCondition(nullptr); }, com::kObjectNotSet,
       " cConditions.AddCondition() "},
      {"add an unbound condition", [&] { conditions.AddCondition(std::make_shared<cCondition>()); },
       com::kObjectNotSet, " cConditions.AddCondition() "},
      {"unbound collection", [&] { unbound.ExistCondition(1); }, com::kObjectNotSet,
       " cConditions.ExistCondition() "},
      {"unbound collection list", [&] { unbound.GetConditionsAsCollection(); }, com::kObjectNotSet,
       " cConditions.GetConditionsAsCollection() "},
  };
  // The callables capture local objects by reference, so they have to run before this function
  // returns.
  model_test::ExpectErrors(cases);

  // Nothing is undone: entries made before the failing language stay; no entry is made for
  // a description in an unknown language.
  EXPECT_EQ(brokenCase("condition-empty-id").selectNodes("Description/Languages/Language").size(), 1u);
  EXPECT_EQ(conditions.GetCondition(1)->GetXMLNode().selectNodes("Description/Languages/Language").size(),
            1u);
  // The failed add and modify calls must leave the list as it was, in content and in order.
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 5}));
}

}  // namespace
