/*
 * Exercises the collection of resource assignments against a fixture document, covering lookup,
 * removal, copying, text and number storage, and errors. Three containers are bound to separate
 * parts of one document: a normal one, one with malformed rows and an empty one. Lookups return
 * objects over the stored elements, so setters called on them alter the document, while additions
 * store independent copies. Get and delete calls compare ids exactly, but the existence tests
 * ignore case and surrounding blanks, and several tests turn on that difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "cBPResourcesAssigned.h"
#include "case_name.h"
#include "model_fixture.h"
#include "round_trip.h"

namespace {

using model_test::ErrorCase;

// The three containers share one document, but each is bound to its own element, so filling the
// empty one leaves the others unchanged.
class ResourceAssignmentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assigned.SetResourcesXML(container());
    faulty.SetResourcesXML(doc.selectSingleNode("/Simulation/Faulty"));
    empty.SetResourcesXML(doc.selectSingleNode("/Simulation/Empty"));
  }

  // Selects the element anew from the document, giving the tests a view that does not pass through
  // the collection they check.
  xml::Node container() const { return doc.selectSingleNode("/Simulation/ResourcesAssigned"); }

  // "ResourceId@StructureKey" of every assignment, in document order.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (auto& a : assigned.GetResourcesAsCollection())
      out.push_back(a->GetResourceId() + "@" + a->GetStructureKey());
    return out;
  }

  // A new assignment as the activity editor makes one when a resource is ticked.
  std::shared_ptr<cBPResourceAssigned> ticked(const std::string& id, const std::string& key) {
    // The result belongs to no container until a test adds it. Its quantity of 1 is the value
    // later compared with the stored copies.
    auto a = std::make_shared<cBPResourceAssigned>();
    a->Create();
    a->SetResourceId(id);
    a->SetStructureId(9);
    a->SetStructureKey(key);
    a->SetQuantity(1);
    a->SetParticipation(100);
    return a;
  }

  model_test::TemplateHome home;
  // The document must be loaded before SetUp runs, since the containers are bound to nodes
  // selected from it.
  xml::Document doc = model_test::LoadFixture("assignments.xml");
  cBPResourcesAssigned assigned, faulty, empty;
};

struct AssignmentLookup {
  bool byStructureKey;
  const char* key;
  const char* found;  // "ResourceId@StructureKey" of the assignment found, "" for none
  bool exists;        // the trimmed, case-blind test
};

// GoogleTest calls this to describe the parameter in its messages; the quotes make leading and
// trailing blanks in a key visible.
void PrintTo(const AssignmentLookup& pCase, std::ostream* pOut) {
  *pOut << (pCase.byStructureKey ? "structure key \"" : "key \"") << pCase.key << "\"";
}

// The base fixture already derives from Test, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class AssignmentLookups : public ResourceAssignmentsTest,
                          public ::testing::WithParamInterface<AssignmentLookup> {};

TEST_P(AssignmentLookups, GetIsExactWhileExistIsTrimmedAndCaseBlind) {
  const AssignmentLookup& c = GetParam();
  // A missing assignment comes back as a null pointer, which the comparison below turns into an
  // empty string to match the table.
  auto found = c.byStructureKey ? assigned.GetResourceByStructureKey(c.key) : assigned.GetResource(c.key);
  EXPECT_EQ(found ? found->GetResourceId() + "@" + found->GetStructureKey() : "", c.found);
  EXPECT_EQ(c.byStructureKey ? assigned.ExistResourceByStructureKey(c.key) : assigned.ExistResource(c.key),
            c.exists);
  if (found) {
    EXPECT_TRUE(found->GetXMLNode().parentNode() == container());  // the live element
  }
}

// The key " r1 " shows the split: Get finds nothing, while Exist trims it, ignores case and
// accepts R1. "R" and "R1|I" are only beginnings of stored keys and fail both ways. The apostrophe
// and brackets would upset a lookup that pasted the key unquoted into an XPath expression.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignmentLookups,
    ::testing::Values(AssignmentLookup{false, "R1", "R1@R1|I1", true},
                      AssignmentLookup{false, " r1 ", "", true},
                      AssignmentLookup{false, "it's [q]", "it's [q]@R2|I'1]", true},
                      AssignmentLookup{false, "IT'S [Q]", "", true}, AssignmentLookup{false, "R", "", false},
                      AssignmentLookup{false, "", "", false}, AssignmentLookup{true, "R3", "R1@R3", true},
                      AssignmentLookup{true, "R2|I'1]", "it's [q]@R2|I'1]", true},
                      AssignmentLookup{true, " r1|i1 ", "", true}, AssignmentLookup{true, "R1|I", "", false}),
    [](const auto& info) {
      return (info.param.byStructureKey ? "StructureKey_" : "Key_") + testkit::TextName(info.param.key);
    });

TEST_F(ResourceAssignmentsTest, DeletesActOnTheFirstExactMatchAndAlwaysAnswerTrue) {
  // No id equals " r1 " exactly, so nothing is removed although ExistResource accepts the same
  // text. A true result therefore does not mean that a row was deleted.
  EXPECT_TRUE(assigned.DeleteResource(" r1 "));
  EXPECT_TRUE(assigned.DeleteResourceByStructureKey("nowhere"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"R1@R1|I1", "it's [q]@R2|I'1]", "R1@R3"}));
  // R1 has two assignments, R1|I1 and R3. Only the first goes, which is why R1 still exists at the
  // end.
  EXPECT_TRUE(assigned.DeleteResource("R1"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"it's [q]@R2|I'1]", "R1@R3"}));
  EXPECT_TRUE(assigned.DeleteResourceByStructureKey("R2|I'1]"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"R1@R3"}));
  EXPECT_TRUE(assigned.ExistResource("R1"));
}

TEST_F(ResourceAssignmentsTest, DeleteAllRemovesEveryChildNode) {
  ASSERT_EQ(container().childNodes().size(), 4u);  // three assignments and a comment
  EXPECT_TRUE(assigned.DeleteAllResources());
  EXPECT_FALSE(container().hasChildNodes());
  // Clearing a container that has no rows also answers true.
  EXPECT_TRUE(empty.DeleteAllResources());
  EXPECT_TRUE(empty.GetResourcesAsCollection().empty());
  // With no rows to compare, even an empty id is reported as absent.
  EXPECT_FALSE(empty.ExistResource(""));
}

TEST_F(ResourceAssignmentsTest, AddedCopiesAreIndependentOfTheObjectAdded) {
  auto a = ticked("R9", "R3|I9");
  EXPECT_TRUE(empty.AddResource(a));
  // Adding the same object again makes a second row; duplicates are neither rejected nor merged.
  EXPECT_TRUE(empty.AddResource(a));
  EXPECT_EQ(empty.GetResourcesAsCollection().size(), 2u);
  EXPECT_TRUE(empty.ExistResource("r9"));

  // The stored rows keep quantity 1, since each addition copied the object as it was then.
  a->SetQuantity(7);
  EXPECT_EQ(empty.GetResourceByStructureKey("R3|I9")->GetQuantity(), 1);
  // Both rows have the key R3|I9, and the lookup returns the first, so the quantities become 3 and
  // 1.
  empty.GetResourceByStructureKey("R3|I9")->SetQuantity(3);
  auto both = empty.GetResourcesAsCollection();
  EXPECT_EQ(both[0]->GetQuantity(), 3);
  EXPECT_EQ(both[1]->GetQuantity(), 1);
  // Compares the nodes themselves, not their contents, to show that lookup and listing reach the
  // same element.
  EXPECT_EQ(empty.GetResource("R9")->GetXMLNode(), both[0]->GetXMLNode());

  // One of the two R9 rows is removed and the other must survive.
  EXPECT_TRUE(empty.DeleteResource("R9"));
  ASSERT_EQ(empty.GetResourcesAsCollection().size(), 1u);
  EXPECT_TRUE(empty.ExistResource("R9"));
}

TEST_F(ResourceAssignmentsTest, TextFieldsFollowTheValueRule) {
  auto stored = assigned.GetResource("R1");
  stored->SetResourceId("R1b");
  xml::Node id = stored->GetXMLNode().selectSingleNode("ResourceId");
  EXPECT_EQ(id.xml(), "<ResourceId>R1b</ResourceId>");  // plain text stays plain

  auto made = std::make_shared<cBPResourceAssigned>();
  made->Create();
  // A single CDATA section cannot contain the sequence that ends it, so this value needs different
  // storage from ordinary text. Setting a plain value afterwards must leave exactly one CDATA
  // child, with no remains of the earlier one.
  made->SetStructureKey("A]]>B");
  made->SetStructureKey("R1|I2");
  xml::Node key = made->GetXMLNode().selectSingleNode("StructureKey");
  ASSERT_EQ(key.childNodes().size(), 1u);
  EXPECT_EQ(key.firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(made->GetStructureKey(), "R1|I2");
  // However the awkward text is stored, reading has to return it unchanged.
  made->SetStructureKey("A]]>B");
  EXPECT_EQ(made->GetStructureKey(), "A]]>B");
}

TEST_F(ResourceAssignmentsTest, ReadsTheStoredValues) {
  // The first of the two R1 rows is the one read here.
  auto first = assigned.GetResource("R1");
  EXPECT_EQ(first->GetStructureId(), 1);
  EXPECT_EQ(first->GetQuantity(), 2);
  EXPECT_EQ(first->GetParticipation(), 50.5);
  auto quoted = assigned.GetResource("it's [q]");
  EXPECT_EQ(quoted->GetStructureId(), -5);
  EXPECT_EQ(quoted->GetQuantity(), 1.25);    // a decimal comma from an older document
  EXPECT_EQ(quoted->GetParticipation(), 0);  // a null typed value
}

TEST_F(ResourceAssignmentsTest, ChangesSurviveSaveAndReload) {
  // The structure key is used because it singles out one row, whereas R1 would find the other
  // assignment.
  auto a = assigned.GetResourceByStructureKey("R3");
  a->SetStructureId(-5);
  EXPECT_EQ(a->GetXMLNode().selectSingleNode("StructureId").xml(), "<StructureId>-5</StructureId>");
  // Quotes and angle brackets have to survive escaping on save and parsing on reload.
  a->SetResourceId("it's \"R\" <4>");
  // Quantity takes the value itself and participation a negated seventh of it, so mixing up the
  // two fields would show.
  for (double value : model_test::AwkwardDoubles()) {
    SCOPED_TRACE(value);
    a->SetQuantity(value);
    a->SetParticipation(-value / 7);
    xml::Document back = model_test::SavedAndReloaded(doc);
    // A new collection over the reloaded document ensures that the values come from the saved text
    // and not from objects in memory.
    cBPResourcesAssigned reread;
    reread.SetResourcesXML(back.selectSingleNode("/Simulation/ResourcesAssigned"));
    auto r = reread.GetResourceByStructureKey("R3");
    // The lookup result is dereferenced below, so a missing row must stop the test here.
    ASSERT_TRUE(r);
    EXPECT_PRED2(model_test::SameDouble, r->GetQuantity(), value);
    EXPECT_PRED2(model_test::SameDouble, r->GetParticipation(), -value / 7);
    EXPECT_EQ(r->GetStructureId(), -5);
    EXPECT_EQ(r->GetResourceId(), "it's \"R\" <4>");
    EXPECT_EQ(reread.GetResourcesAsCollection().size(), 3u);
  }
}

TEST_F(ResourceAssignmentsTest, FailuresCarryTheirNumberAndLocation) {
  // The rows are picked by position, so the fixture has to keep the malformed one first and the
  // one lacking elements second.
  auto items = faulty.GetResourcesAsCollection();
  auto bad = items[0], bare = items[1];
  auto unbound = std::make_shared<cBPResourceAssigned>();
  cBPResourcesAssigned none;
  std::string before = container().xml();
  // Text that is no number is a type mismatch, a number too large for its type is an overflow, and
  // an absent element or binding is object not set. The existence tests raise when they reach a
  // row without the element they compare; they do not pass over it.
  model_test::ExpectErrors({
      {"empty id", [&] { bad->GetStructureId(); }, com::kTypeMismatch,
       " cBPResourceAssigned.GetStructureId() "},
      {"wordy quantity", [&] { bad->GetQuantity(); }, com::kTypeMismatch,
       " cBPResourceAssigned.GetQuantity() "},
      {"huge participation", [&] { bad->GetParticipation(); }, com::kOverflow,
       " cBPResourceAssigned.GetParticipation() "},
      {"id beyond 32 bits", [&] { bare->GetStructureId(); }, com::kOverflow,
       " cBPResourceAssigned.GetStructureId() "},
      {"no ResourceId", [&] { bare->GetResourceId(); }, com::kObjectNotSet,
       " cBPResourceAssignedGetResourceId() "},
      {"no ResourceId set", [&] { bare->SetResourceId("x"); }, com::kObjectNotSet,
       " cBPResourceAssignedSetResourceId() "},
      {"no StructureKey", [&] { bare->GetStructureKey(); }, com::kObjectNotSet,
       " cBPResourceAssigned.GetStructureKey() "},
      {"no StructureKey set", [&] { bare->SetStructureKey("x"); }, com::kObjectNotSet,
       " cBPResourceAssigned.SetStructureKey() "},
      {"no Participation set", [&] { bare->SetParticipation(1); }, com::kObjectNotSet,
       " cBPResourceAssigned.SetParticipation() "},
      {"infinite quantity", [&] { bad->SetQuantity(std::numeric_limits<double>::infinity()); },
       com::kOverflow, " cBPResourceAssigned.SetQuantity() "},
      {"unbound id", [&] { unbound->SetStructureId(1); }, com::kObjectNotSet,
       " cBPResourceAssigned.SetStructureId() "},
      {"exist meets no ResourceId", [&] { faulty.ExistResource("x"); }, com::kObjectNotSet,
       " cBPResourcesAssigned.ExistResource() "},
      {"exist meets no StructureKey", [&] { faulty.ExistResourceByStructureKey("x"); }, com::kObjectNotSet,
       " cBPResourcesAssigned.ExistResourceByStructureKey() "},
      {"add unbound", [&] { assigned.AddResource(unbound); }, com::kObjectNotSet,
       " cBPResourcesAssigned.AddResource() "},
      {"add nothing", [&] { assigned.AddResource(nullptr); }, com::kObjectNotSet,
       " cBPResourcesAssigned.AddResource() "},
      {"unbound container", [&] { none.GetResourcesXML(); }, com::kObjectNotSet,
       " cBPResourcesAssigned.GetResourcesXML() "},
      {"unbound delete", [&] { none.DeleteResource("R1"); }, com::kObjectNotSet,
       " cBPResourcesAssigned.DeleteResource() "},
      {"unbound delete all", [&] { none.DeleteAllResources(); }, com::kObjectNotSet,
       " cBPResourcesAssigned.DeleteAllResources() "},
      {"unbound list", [&] { none.GetResourcesAsCollection(); }, com::kObjectNotSet,
       " cBPResourcesAssigned.GetResourcesAsCollection() "},
      {"unbound get by key", [&] { none.GetResourceByStructureKey("R3"); }, com::kObjectNotSet,
       " cBPResourcesAssigned.GetResourceByStructureKey() "},
  });
  EXPECT_EQ(bare->GetQuantity(), 0);     // an empty double is a null value
  EXPECT_EQ(container().xml(), before);  // the failed add changed nothing
  // The failed setter must not have given the unbound object an element.
  EXPECT_TRUE(unbound->GetXMLNode().isNull());
}

}  // namespace
