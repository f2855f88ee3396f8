/*
 * Runs a collection of resource elements, and the wrappers over its single elements, against the
 * XML document resources.xml. The fixture binds one collection to the sound container and another
 * to a faulty one, and records each delete event with the number of resources left at that moment.
 * The tests look up, delete, add and edit resources, then check the document nodes as well as the
 * getters, because wrappers and collections act on the same tree. Failures are checked by error
 * number and by a source text that names the failing method first and its caller after it. The
 * last test covers the list of resource type names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "cResourceTypes.h"
#include "cResources.h"
#include "case_name.h"
#include "model_fixture.h"
#include "round_trip.h"

namespace {

using model_test::ErrorCase;

// Every test gets its own document, so a test may delete or rewrite resources without affecting
// the next one.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources.SetResourcesXML(container());
    faulty.SetResourcesXML(doc.selectSingleNode("/BusinessProcess/Faulty"));
    // The handler captures this fixture and is attached to `resources` alone, so `deleted` records
    // nothing for `faulty` or for collections that a test makes itself.
    resources.DeleteResourceEvent.Subscribe([this](const std::string& id) {
      deleted.push_back(id);
      // Counting from inside the handler shows whether the element is already gone when the event
      // is raised: three resources less one gives 2.
      countAtEvent.push_back(resources.GetResourcesAsCollection().size());
    });
  }

  // Selected anew from the live document on each call, so changes made through `resources` show in
  // the returned node.
  xml::Node container() const { return doc.selectSingleNode("/BusinessProcess/Resources"); }

  // "ResourceId:Type" of every resource, in document order.
  std::vector<std::string> listed(cResources& of) {
    std::vector<std::string> out;
    for (auto& r : of.GetResourcesAsCollection()) out.push_back(r->GetResourceId() + ":" + r->GetType());
    return out;
  }

  // Declared first, so it is set up before the other members are built and goes away after them;
  // Create() on a new resource needs the template folder.
  model_test::TemplateHome home;
  xml::Document doc = model_test::LoadFixture("resources.xml");
  cResources resources, faulty;
  std::vector<std::string> deleted;
  // Runs parallel to `deleted`: the entry at an index is the count seen when the id at that index
  // was reported.
  std::vector<size_t> countAtEvent;
};

// One id with the outcome of two different matches. They may disagree: " r1 " finds no resource,
// yet counts as existing.
struct ResourceLookup {
  const char* id;
  const char* type;  // type of the resource found, "" for none
  bool exists;       // the trimmed, case-blind test
};

// GoogleTest finds this overload by argument type and uses it to describe a failing case; without
// it the struct would be printed as raw bytes.
void PrintTo(const ResourceLookup& pCase, std::ostream* pOut) { *pOut << "id \"" << pCase.id << "\""; }

class ResourceLookups : public ResourcesTest, public ::testing::WithParamInterface<ResourceLookup> {};

TEST_P(ResourceLookups, GetIsExactWhileExistIsTrimmedAndCaseBlind) {
  const ResourceLookup& c = GetParam();
  auto found = resources.GetResource(c.id);
  // A null result is turned into an empty text, so "" in the table means that nothing was found.
  EXPECT_EQ(found ? found->GetType() : "", c.type);
  EXPECT_EQ(resources.ExistResource(c.id), c.exists);
  if (found) {
    // The parent is compared as a node, which proves that the wrapper sits on the element in the
    // document and not on a copy.
    EXPECT_TRUE(found->GetXMLNode().parentNode() == container());
  }
}

// The id with an apostrophe and brackets would upset a lookup that pasted it unescaped into an
// XPath expression. "R" shows that a prefix is no match, and "" that an empty id finds nothing.
// Test names may hold only letters, digits and underscores, so the ids pass through TextName
// first.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceLookups,
                         ::testing::Values(ResourceLookup{"R1", "Human", true},
                                           ResourceLookup{" r1 ", "", true},
                                           ResourceLookup{"it's [x]", "Machine", true},
                                           ResourceLookup{"IT'S [X] ", "", true},
                                           ResourceLookup{"R", "", false}, ResourceLookup{"", "", false}),
                         [](const auto& info) { return testkit::TextName(info.param.id); });

// Two resources share the id R1, so the test can tell removal of the first match from removal of
// all. The count goes from 3 to 2, stays at 2 for two ids without an exact match, then drops to 1.
TEST_F(ResourcesTest, DeleteRemovesTheFirstMatchThenRaisesTheEventEveryTime) {
  EXPECT_TRUE(resources.DeleteResource("R1"));
  EXPECT_EQ(deleted, (std::vector<std::string>{"R1"}));
  EXPECT_EQ(countAtEvent, (std::vector<size_t>{2}));  // raised after the removal
  EXPECT_EQ(listed(resources), (std::vector<std::string>{"it's [x]:Machine", "R1:second"}));
  // The second R1 is still there, because one call removes one element.
  EXPECT_TRUE(resources.ExistResource("R1"));

  // ExistResource would accept this spelling, but deletion compares exactly, so no element goes.
  // The result is true all the same, so callers can't read from it whether something was removed.
  EXPECT_TRUE(resources.DeleteResource(" r1 "));
  EXPECT_TRUE(resources.DeleteResource("nobody"));
  EXPECT_EQ(deleted, (std::vector<std::string>{"R1", " r1 ", "nobody"}));  // raised though nothing went
  EXPECT_EQ(listed(resources).size(), 2u);

  EXPECT_TRUE(resources.DeleteResource("it's [x]"));
  EXPECT_EQ(deleted.back(), "it's [x]");
  EXPECT_EQ(listed(resources), (std::vector<std::string>{"R1:second"}));
}

// The container has five child nodes of which one is a `Resource`. Clearing must empty it
// completely, not just drop the nodes that the collection lists.
TEST_F(ResourcesTest, DeleteAllRemovesEveryChildNode) {
  cResources mixed;
  mixed.SetResourcesXML(doc.selectSingleNode("/BusinessProcess/Mixed"));
  ASSERT_EQ(mixed.GetResourcesXML().childNodes().size(), 5u);
  EXPECT_EQ(mixed.GetResourcesAsCollection().size(), 1u);  // only `Resource` children count
  mixed.DeleteAllResources();
  EXPECT_FALSE(mixed.GetResourcesXML().hasChildNodes());
  EXPECT_TRUE(mixed.GetResourcesAsCollection().empty());
  EXPECT_TRUE(deleted.empty());
}

// Adding stores a copy each time, so the same object may be added twice: three resources become
// five, and a later change to the object reaches neither copy.
TEST_F(ResourcesTest, AddedCopiesAreIndependentOfTheObjectAdded) {
  auto made = std::make_shared<cResource>();
  made->Create();
  made->SetResourceId("New");
  EXPECT_TRUE(resources.AddResource(made));
  EXPECT_TRUE(resources.AddResource(made));
  made->SetQuantity(8);
  auto stored = resources.GetResource("New");
  EXPECT_EQ(stored->GetQuantity(), 1);  // the template's
  // The new element goes to the end of the container.
  EXPECT_EQ(container().lastChild().selectSingleNode("ResourceId").text(), "New");
  EXPECT_EQ(listed(resources).size(), 5u);

  // A snapshot keeps wrappers of removed elements working on the detached elements.
  auto snapshot = resources.GetResourcesAsCollection();
  // Removes the first of the two copies, which is entry 3 of the snapshot; the collection itself
  // shrinks, the snapshot keeps its five entries.
  resources.DeleteResource("New");
  EXPECT_EQ(snapshot.size(), 5u);
  snapshot[3]->SetType("detached");
  EXPECT_EQ(snapshot[3]->GetType(), "detached");
  // The lookup now finds the second copy, whose type is still empty, so the write to the detached
  // element did not leak into it.
  EXPECT_EQ(resources.GetResource("New")->GetType(), "");
}

TEST_F(ResourcesTest, ReadsTheStoredValues) {
  auto r = resources.GetResource("R1");
  EXPECT_EQ(r->GetType(), "Human");
  // Exact comparison is sound here, as 2.5, 0.75 and 12.125 all have exact binary forms.
  EXPECT_EQ(r->GetQuantity(), 2.5);
  EXPECT_EQ(r->GetConsumable(), 1);
  EXPECT_EQ(r->GetDisponibility(), 0.75);  // a decimal comma from an older document
  EXPECT_EQ(r->GetAmountValue(), 12.125);
  EXPECT_EQ(r->GetAmountUnitTime(), 3);
  EXPECT_EQ(r->GetSchedule().selectSingleNode("Type").text(), "1");
  EXPECT_EQ(r->GetDocumentation().nodeName(), "Documentation");
  auto quoted = resources.GetResource("it's [x]");
  EXPECT_EQ(quoted->GetQuantity(), 0);  // a null typed value
  // An absent optional subtree reads as a null node, not as an error.
  EXPECT_TRUE(quoted->GetSchedule().isNull());
  EXPECT_TRUE(quoted->GetDocumentation().isNull());
}

// Rewrites one resource with awkward texts and numbers, and reads it back from a saved file once
// per value.
TEST_F(ResourcesTest, ChangesSurviveSaveAndReload) {
  auto r = resources.GetResource("it's [x]");
  // The apostrophe and brackets are kept on purpose: the reloaded collection has to find the
  // resource again under this id.
  r->SetResourceId("O'Brien [2]");
  // The characters "]]>" end a CDATA section, so a writer that put this text into one unsplit
  // would produce a broken document.
  r->SetType("Human ]]> machine");
  r->SetConsumable(-1);
  r->SetAmountUnitTime(6);
  for (double value : model_test::AwkwardDoubles()) {
    SCOPED_TRACE(value);
    r->SetQuantity(value);
    // Division and negation add further edge values: a third of the smallest double, 4.94e-324,
    // rounds to 0, and negating 0 gives -0, which SameDouble tells apart from 0.
    r->SetDisponibility(value / 3);
    r->SetAmountValue(-value);
    cResources reread;
    // The reloaded document is a temporary that is gone after this statement, so the reads below
    // rely on the bound node to keep its tree alive.
    reread.SetResourcesXML(model_test::SavedAndReloaded(doc).selectSingleNode("/BusinessProcess/Resources"));
    auto back = reread.GetResource("O'Brien [2]");
    ASSERT_TRUE(back);
    EXPECT_PRED2(model_test::SameDouble, back->GetQuantity(), value);
    EXPECT_PRED2(model_test::SameDouble, back->GetDisponibility(), value / 3);
    EXPECT_PRED2(model_test::SameDouble, back->GetAmountValue(), -value);
    EXPECT_EQ(back->GetType(), "Human ]]> machine");
    EXPECT_EQ(back->GetConsumable(), -1);
    EXPECT_EQ(back->GetAmountUnitTime(), 6);
  }
}

// Compares raw markup, because text() reads plain text and CDATA alike. The id of the loaded
// resource is written as plain text, while its type and the id of a newly created resource come
// out as CDATA.
TEST_F(ResourcesTest, TextFieldsFollowTheValueRule) {
  auto r = resources.GetResource("R1");
  r->SetResourceId("R1x");
  EXPECT_EQ(r->GetXMLNode().selectSingleNode("ResourceId").xml(), "<ResourceId>R1x</ResourceId>");
  r->SetType("Robot");
  EXPECT_EQ(r->GetXMLNode().selectSingleNode("Type").xml(), "<Type><![CDATA[Robot]]></Type>");
  auto made = std::make_shared<cResource>();
  made->Create();
  made->SetResourceId("first");
  // The second write must replace the content of the first, not add another section beside it.
  made->SetResourceId("second");
  EXPECT_EQ(made->GetXMLNode().selectSingleNode("ResourceId").xml(),
            "<ResourceId><![CDATA[second]]></ResourceId>");
}

TEST_F(ResourcesTest, SubtreeSettersReplaceOrAppendACopyLast) {
  xml::Document other;
  // The element belongs to a different document, so the setter has to bring a copy into the
  // resource's own tree.
  ASSERT_TRUE(other.loadXML("<Schedule><Type>4</Type><FixedDates/></Schedule>"));
  xml::Node given = other.documentElement();

  auto withOne = resources.GetResource("R1");
  withOne->SetSchedule(given);
  xml::Node element = withOne->GetXMLNode();
  // R1 already had a schedule; exactly one remains, and it has moved to the end of the element.
  EXPECT_EQ(element.selectNodes("Schedule").size(), 1u);
  EXPECT_EQ(element.lastChild().nodeName(), "Schedule");
  EXPECT_EQ(withOne->GetSchedule().selectSingleNode("Type").text(), "4");
  EXPECT_FALSE(withOne->GetSchedule() == given);  // a copy; the caller keeps its own

  auto without = resources.GetResource("it's [x]");
  // This resource had no documentation, so the copy is simply appended. The source is a live node
  // of another resource, which must still hold its own afterwards.
  without->SetDocumentation(withOne->GetDocumentation());
  EXPECT_EQ(without->GetXMLNode().lastChild().nodeName(), "Documentation");
  EXPECT_TRUE(withOne->GetDocumentation());

  // Taken before the failing calls: equal text afterwards proves that a null argument is refused
  // before the old subtree is removed.
  std::string before = element.xml();
  model_test::ExpectErrors({
      {"no schedule", [&] { withOne->SetSchedule(xml::Node()); }, com::kObjectNotSet,
       " cResource.SetSchedule() "},
      {"no documentation", [&] { withOne->SetDocumentation(xml::Node()); }, com::kObjectNotSet,
       " cResource.SetDocumentation() "},
  });
  EXPECT_EQ(element.xml(), before);
}

// An error source lists the innermost method first, and each method puts blanks around its own
// name. Adding an unbound resource fails in GetXMLNode and passes through AddResource, hence two
// names with two blanks between them.
TEST_F(ResourcesTest, FailuresCarryTheirNumberAndLocation) {
  // Order matters: the first faulty resource holds the bad numbers and lacks the unit, the second
  // has the empty flag.
  auto bad = faulty.GetResourcesAsCollection()[0];
  auto noId = faulty.GetResourcesAsCollection()[1];
  auto unbound = std::make_shared<cResource>();
  cResources none;
  model_test::ExpectErrors({
      {"empty flag", [&] { noId->GetConsumable(); }, com::kTypeMismatch, " cResource.GetConsumable() "},
      {"wordy availability", [&] { bad->GetDisponibility(); }, com::kTypeMismatch,
       " cResource.GetDisponibility() "},
      {"flag beyond 32 bits", [&] { bad->GetConsumable(); }, com::kOverflow, " cResource.GetConsumable() "},
      {"amount beyond range", [&] { bad->GetAmountValue(); }, com::kOverflow, " cResource.GetAmountValue() "},
      {"no unit", [&] { bad->GetAmountUnitTime(); }, com::kObjectNotSet, " cResource.GetAmountUnitTime() "},
      {"no unit set", [&] { bad->SetAmountUnitTime(1); }, com::kObjectNotSet,
       " cResource.SetAmountUnitTime() "},
      {"infinite quantity", [&] { bad->SetQuantity(-std::numeric_limits<double>::infinity()); },
       com::kOverflow, " cResource.SetQuantity() "},
      {"unbound element", [&] { unbound->GetXMLNode(); }, com::kObjectNotSet, " cResource.GetXMLNode() "},
      {"unbound schedule", [&] { unbound->GetSchedule(); }, com::kObjectNotSet, " cResource.GetSchedule() "},
      {"unbound id", [&] { unbound->SetResourceId("x"); }, com::kObjectNotSet, " cResource.SetResourceId() "},
      {"add unbound", [&] { resources.AddResource(unbound); }, com::kObjectNotSet,
       " cResource.GetXMLNode()  cResources.AddResource() "},
      {"add nothing", [&] { resources.AddResource(nullptr); }, com::kObjectNotSet,
       " cResources.AddResource() "},
      {"exist meets no id", [&] { faulty.ExistResource("x"); }, com::kObjectNotSet,
       " cResources.ExistResource() "},
      {"unbound container", [&] { none.GetResourcesXML(); }, com::kObjectNotSet,
       " cResources.GetResourcesXML() "},
      {"unbound delete", [&] { none.DeleteResource("R1"); }, com::kObjectNotSet,
       " cResources.DeleteResource() "},
      {"unbound delete all", [&] { none.DeleteAllResources(); }, com::kObjectNotSet,
       " cResources.DeleteAllResources() "},
      {"unbound get", [&] { none.GetResource("R1"); }, com::kObjectNotSet, " cResources.GetResource() "},
  });
  // Also shows that the refused infinite quantity left nothing behind in the element.
  EXPECT_EQ(bad->GetQuantity(), 0);  // an empty double is a null value
  EXPECT_TRUE(deleted.empty());
  // Neither failed add stored anything, so the count is still three.
  EXPECT_EQ(listed(resources).size(), 3u);
}

// The list is not a set: the repeated "Machine" and the empty entry both stay, in document order.
TEST(ResourceTypes, ListsTrimmedTypeNamesInOrder) {
  xml::Document doc = model_test::LoadFixture("resources.xml");
  cResourceTypes types;
  types.SetResourceTypesXML(doc.selectSingleNode("/BusinessProcess/ResourceTypes"));
  EXPECT_EQ(types.GetResourceTypesAsCollection(),
            (std::vector<std::string>{"Human", "Machine", "Machine", ""}));
  // Binding again replaces the earlier source. A container without type entries gives an empty
  // list, whereas an object never bound to one raises an error.
  types.SetResourceTypesXML(doc.selectSingleNode("/BusinessProcess/Mixed"));
  EXPECT_TRUE(types.GetResourceTypesAsCollection().empty());
  EXPECT_COM_ERROR(cResourceTypes().GetResourceTypesAsCollection(), com::kObjectNotSet,
                   " cResourceTypes.GetResourceTypesAsCollection() ");
}

}  // namespace
