/*
 * Exercises a tree of resource structures stored as nested XML containers, where each structure
 * carries its own resources and its own child structures. A collection is bound to a container
 * element, and lookups by id or key see only its direct children, while the tree search also
 * descends into nested containers. Objects that come from lookups write through to the document,
 * so a structure added deep down is found at once from the top. New ids are worked out per
 * container, and the helper that builds structures combines them with the parent's key to form a
 * key that also tells the path.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "cResStructures.h"
#include "case_name.h"
#include "model_fixture.h"
#include "round_trip.h"

namespace {

using model_test::ErrorCase;

// Only the top container is bound in advance; tests that need another part of the document bind
// their own collection to it.
class ResourceStructuresTest : public ::testing::Test {
 protected:
  void SetUp() override { top.SetResStructuresXML(topXML()); }

  xml::Node topXML() const { return doc.selectSingleNode("/BusinessProcess/ResourceStructures"); }

  // Maps a null lookup result to an empty string so that tables can state "none" as text. A
  // structure with an empty description would look the same.
  static std::string described(const std::shared_ptr<cResStructure>& s) {
    return s ? s->GetDescription() : "";
  }

  std::vector<std::string> descriptions(cResStructures& of) {
    std::vector<std::string> out;
    for (auto& s : of.GetStructuresAsCollection()) out.push_back(s->GetDescription());
    return out;
  }

  // A new structure from the template, keyed as the resource manager keys them.
  std::shared_ptr<cResStructure> made(cResStructures& into, const std::string& parentKey) {
    // The id is taken from the container that will receive the structure, before the structure is
    // added. An empty parent key with id 2 gives "R2"; the parent key "R1|I2" with id 1 gives
    // "R1|I2|I1".
    auto s = std::make_shared<cResStructure>();
    s->Create();
    int32_t id = into.GetNewStructureId();
    s->SetStructureId(id);
    s->SetKey(parentKey.empty() ? "R" + std::to_string(id) : parentKey + "|I" + std::to_string(id));
    s->SetDescription("made " + s->GetKey());
    into.AddStructure(s);
    // Returns the stored structure, not the local one that was copied, so callers can add children
    // that end up in the document.
    return into.GetStructure(id);
  }

  model_test::TemplateHome home;
  xml::Document doc = model_test::LoadFixture("structures.xml");
  cResStructures top;
};

struct NewIdCase {
  const char* container;  // below /BusinessProcess/NewIds
  int32_t id;             // the next id, or 0 when the call fails
  int32_t error;
};

void PrintTo(const NewIdCase& pCase, std::ostream* pOut) { *pOut << pCase.container; }

class NewIds : public ResourceStructuresTest, public ::testing::WithParamInterface<NewIdCase> {};

TEST_P(NewIds, OneMoreThanTheHighestChildId) {
  const NewIdCase& c = GetParam();
  cResStructures s;
  s.SetResStructuresXML(doc.selectSingleNode(std::string("/BusinessProcess/NewIds/") + c.container));
  // An error of 0 marks a successful case, so a failing row's id of 0 is never compared.
  if (c.error)
    EXPECT_COM_ERROR(s.GetNewStructureId(), c.error, " cResStructures.GetNewStructureId() ");
  else
    EXPECT_EQ(s.GetNewStructureId(), c.id);
}

// Ids 2 and 5 give 6, and a container with no positive id gives 1. Padded text is read as a number
// here, although lookups by id compare text. An id that is empty, missing or not a number makes
// the call fail; such rows are not skipped.
INSTANTIATE_TEST_SUITE_P(Cases, NewIds,
                         ::testing::Values(NewIdCase{"Empty", 1, 0}, NewIdCase{"TwoAndFive", 6, 0},
                                           NewIdCase{"ZeroWithDeepChild", 1, 0}, NewIdCase{"Negative", 1, 0},
                                           NewIdCase{"Padded", 8, 0}, NewIdCase{"Largest", 0, com::kOverflow},
                                           NewIdCase{"NotANumber", 0, com::kTypeMismatch},
                                           NewIdCase{"EmptyId", 0, com::kTypeMismatch},
                                           NewIdCase{"MissingId", 0, com::kObjectNotSet}),
                         [](const auto& info) { return testkit::TextName(info.param.container); });

TEST_F(ResourceStructuresTest, IdsCompareAsText) {
  EXPECT_EQ(described(top.GetStructure(7)), "late top");  // not the stored "07"
  EXPECT_EQ(described(top.GetStructure(1)), "one");       // the first of two 1s
  EXPECT_EQ(top.GetStructure(2), nullptr);                // only deeper down
  EXPECT_EQ(top.GetStructure(-1), nullptr);
  // The next id does read the stored texts as numbers: the highest is 7, so the answer is 8.
  EXPECT_EQ(top.GetNewStructureId(), 8);
}

struct KeyCase {
  const char* key;
  const char* amongChildren;  // description found by GetStructureByKey, "" for none
  const char* inTree;         // description found by GetStructureFromTree
};

void PrintTo(const KeyCase& pCase, std::ostream* pOut) { *pOut << "key \"" << pCase.key << "\""; }

class KeyLookups : public ResourceStructuresTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyLookups, ChildrenOrWholeTreeInDocumentOrder) {
  const KeyCase& c = GetParam();
  // The same key goes through both searches, so a row shows where looking at direct children and
  // looking through the whole tree differ.
  EXPECT_EQ(described(top.GetStructureByKey(c.key)), c.amongChildren);
  EXPECT_EQ(described(top.GetStructureFromTree(c.key)), c.inTree);
}

// For "S" the children give "late top", but the tree search meets "early deep" first, because it
// lies inside an earlier child. "R1|I1" is nested and so invisible to the child lookup. "r1" and
// "R1 " find nothing: these lookups neither ignore case nor trim, unlike the existence test for
// assigned resources.
INSTANTIATE_TEST_SUITE_P(Cases, KeyLookups,
                         ::testing::Values(KeyCase{"R1", "one", "one"}, KeyCase{"R1|I1", "", "one-one"},
                                           KeyCase{"S", "late top", "early deep"},
                                           KeyCase{"P", "parent", "parent"},
                                           KeyCase{"it's [q]", "quoted", "quoted"}, KeyCase{"r1", "", ""},
                                           KeyCase{"R1 ", "", ""}, KeyCase{"", "", ""}),
                         [](const auto& info) { return testkit::TextName(info.param.key); });

TEST_F(ResourceStructuresTest, DeletesTakeTheFirstChildWithItsSubtree) {
  // An id that is not there still answers true and leaves the list as it was.
  EXPECT_TRUE(top.DeleteStructure(42));
  EXPECT_TRUE(top.DeleteStructureByKey("R1|I1"));  // not a child of the top
  EXPECT_EQ(descriptions(top), (std::vector<std::string>{"one", "quoted", "late top", "parent"}));
  // Both "one" and "parent" have the id 1; the first in document order is removed together with
  // its nested structures.
  EXPECT_TRUE(top.DeleteStructure(1));
  EXPECT_EQ(descriptions(top), (std::vector<std::string>{"quoted", "late top", "parent"}));
  EXPECT_EQ(top.GetStructureFromTree("R1|I1"), nullptr);
  // "early deep" went away with the subtree of "one", so the same search now arrives at "late
  // top".
  EXPECT_EQ(described(top.GetStructureFromTree("S")), "late top");
  EXPECT_TRUE(top.DeleteStructureByKey("it's [q]"));
  EXPECT_EQ(descriptions(top), (std::vector<std::string>{"late top", "parent"}));
  // With "one" gone, id 1 now finds the structure "parent".
  auto parent = top.GetStructure(1);
  // Parent and child share the key P. Deleting through the parent's own collection removes the
  // child only, so the tree search still finds the parent.
  EXPECT_TRUE(parent->oStructures->DeleteStructureByKey("P"));
  EXPECT_EQ(top.GetStructureFromTree("P")->GetStructureId(), 1);
  EXPECT_TRUE(parent->oStructures->GetStructuresAsCollection().empty());
}

TEST_F(ResourceStructuresTest, CollectionsAreLiveOverTheChildContainers) {
  auto one = top.GetStructureFromTree("R1");
  EXPECT_TRUE(one->oResources->ExistResource("Clerk"));
  EXPECT_EQ(described(one->oStructures->GetStructureByKey("R1|I1")), "one-one");

  auto deep = top.GetStructureFromTree("R1|I1");
  // The new key ends in I3 because the container below R1|I1 already has 2 as its highest id.
  auto child = made(*deep->oStructures, deep->GetKey());
  EXPECT_EQ(child->GetKey(), "R1|I1|I3");
  EXPECT_EQ(described(top.GetStructureFromTree("R1|I1|I3")), "made R1|I1|I3");

  auto r = std::make_shared<cResource>();
  r->Create();
  r->SetResourceId("Driver");
  child->oResources->AddResource(r);
  // The structure is looked up again from the top, which shows that the resource went into the
  // document and not just into the object in hand.
  EXPECT_TRUE(top.GetStructureFromTree("R1|I1|I3")->oResources->ExistResource("Driver"));

  // Rebinding makes new collection objects; the ones handed out keep their elements.
  auto oldResources = one->oResources;
  // The object now stands for the other element, so its resources change from Clerk to Driver.
  // Code that keeps a collection pointer across such a call goes on working with the former
  // element.
  one->SetResStructureXML(child->GetResStructureXML());
  // Compares the pointers, so a collection object that was merely rebound in place would fail
  // here.
  EXPECT_NE(one->oResources, oldResources);
  EXPECT_TRUE(oldResources->ExistResource("Clerk"));
  EXPECT_TRUE(one->oResources->ExistResource("Driver"));
}

TEST_F(ResourceStructuresTest, ATreeBuiltWithNewIdsAndKeys) {
  cResStructures fresh;
  fresh.SetResStructuresXML(doc.selectSingleNode("/BusinessProcess/NewIds/Empty"));
  auto r1 = made(fresh, "");
  auto r2 = made(fresh, "");
  // The parent's stored collection receives the child; numbering starts again at 1 because that
  // container is empty.
  auto r1i1 = made(*r1->oStructures, r1->GetKey());
  auto r1i2 = made(*r1->oStructures, r1->GetKey());
  auto r1i2i1 = made(*r1i2->oStructures, r1i2->GetKey());
  EXPECT_EQ(r2->GetKey(), "R2");
  EXPECT_EQ(r1i2i1->GetKey(), "R1|I2|I1");
  EXPECT_EQ(r1i2i1->GetStructureId(), 1);  // ids count per container
  // Two structures at the top and two below R1 each give 3; the one below R1|I2 affects neither
  // count.
  EXPECT_EQ(fresh.GetNewStructureId(), 3);
  EXPECT_EQ(r1->oStructures->GetNewStructureId(), 3);

  // The reloaded document is not kept in a local variable, so the lookups that follow depend on
  // the bound node alone.
  fresh.SetResStructuresXML(
      model_test::SavedAndReloaded(doc).selectSingleNode("/BusinessProcess/NewIds/Empty"));
  EXPECT_EQ(described(fresh.GetStructureFromTree("R1|I2|I1")), "made R1|I2|I1");
  EXPECT_EQ(fresh.GetStructureFromTree("R1|I1")->GetStructureId(), 1);
  EXPECT_EQ(fresh.GetStructure(2)->GetKey(), "R2");
}

TEST_F(ResourceStructuresTest, AddedCopiesAreIndependentOfTheObjectAdded) {
  auto s = std::make_shared<cResStructure>();
  s->Create();
  s->SetKey("K'1");
  EXPECT_TRUE(top.AddStructure(s));
  // Changes the local object after the copy was taken, so the new key must not be found in the
  // container.
  s->SetKey("changed");
  EXPECT_EQ(top.GetStructureByKey("changed"), nullptr);
  auto copy = top.GetStructureByKey("K'1");
  ASSERT_TRUE(copy);
  // The copy is appended, which makes it the last child of the container.
  EXPECT_EQ(copy->GetResStructureXML(), topXML().lastChild());

  // A whole subtree goes with the copy.
  cResStructures other;
  other.SetResStructuresXML(doc.selectSingleNode("/BusinessProcess/NewIds/Empty"));
  // Id 1 finds "one", the first match, whose nested structures and resources are then looked for
  // in the other container.
  other.AddStructure(top.GetStructure(1));
  EXPECT_EQ(described(other.GetStructureFromTree("S")), "early deep");
  EXPECT_TRUE(other.GetStructure(1)->oResources->ExistResource("Clerk"));
}

TEST_F(ResourceStructuresTest, TheTreeSearchReachesTheBottomOfALongChain) {
  cResStructures chain;
  chain.SetResStructuresXML(doc.selectSingleNode("/BusinessProcess/NewIds/Empty"));
  // The chain is built directly from nodes, without the Add calls, which copy what they are given.
  xml::Node level = chain.GetResStructuresXML();
  const int depth = 3000;
  for (int i = 0; i < depth; ++i) {
    // Each pass puts one structure into the current container and then moves into that structure's
    // own container, so the keys K0 to K2999 lie one level below another. The ids are all 1,
    // leaving the key as the only thing that tells the levels apart.
    xml::Node s = level.appendChild(doc.createElement("ResourceStructure"));
    s.appendChild(doc.createElement("StructureId")).setText("1");
    s.appendChild(doc.createElement("Key")).setText("K" + std::to_string(i));
    level = s.appendChild(doc.createElement("ResourceStructures"));
  }
  auto deepest = chain.GetStructureFromTree("K" + std::to_string(depth - 1));
  ASSERT_TRUE(deepest);
  EXPECT_EQ(deepest->GetStructureId(), 1);
  // A key that is not there makes the search go through the whole chain before it can answer null.
  EXPECT_EQ(chain.GetStructureFromTree("missing"), nullptr);
}

TEST_F(ResourceStructuresTest, AMissingChildContainerBindsItsCollectionToNone) {
  cResStructures bare;
  bare.SetResStructuresXML(doc.selectSingleNode("/BusinessProcess/Bare"));
  auto s = bare.GetStructuresAsCollection().at(0);
  // Both collection objects exist even though their containers do not. The binding succeeds, and
  // an error appears only when a collection is used.
  ASSERT_TRUE(s->oResources && s->oStructures);
  model_test::ExpectErrors({
      {"resources", [&] { s->oResources->GetResourcesAsCollection(); }, com::kObjectNotSet,
       " cResources.GetResourcesAsCollection() "},
      {"structures", [&] { s->oStructures->GetNewStructureId(); }, com::kObjectNotSet,
       " cResStructures.GetNewStructureId() "},
      {"id beyond 32 bits", [&] { s->GetStructureId(); }, com::kOverflow, " cResStructure.GetStructureId() "},
      {"no key", [&] { s->GetKey(); }, com::kObjectNotSet, " cResStructure.GetKey() "},
      {"no key set", [&] { s->SetKey("k"); }, com::kObjectNotSet, " cResStructure.SetKey() "},
      {"no description", [&] { s->GetDescription(); }, com::kObjectNotSet,
       " cResStructure.GetDescription() "},
      {"no description set", [&] { s->SetDescription("d"); }, com::kObjectNotSet,
       " cResStructure.SetDescription() "},
  });
  // The failed SetKey must not have created the missing element.
  EXPECT_FALSE(s->GetResStructureXML().selectSingleNode("Key"));
}

TEST_F(ResourceStructuresTest, AnUnboundObjectFailsEveryOperation) {
  cResStructure unbound;
  cResStructures none;
  // AddStructure takes a shared pointer, hence a second unbound object beside the one on the
  // stack.
  auto unboundShared = std::make_shared<cResStructure>();
  xml::Document empty;
  ASSERT_TRUE(empty.loadXML("<ResourceStructure/>"));
  auto emptyStructure = std::make_shared<cResStructure>();
  // This object is bound, but its element has no children. Reading the id then raises the same
  // number as an unbound object does.
  emptyStructure->SetResStructureXML(empty.documentElement());
  // When one method fails inside another, both locations are joined with the inner one first, so
  // two blanks stand between them. Adding an unbound structure fails while its element is being
  // fetched and names both methods; adding a null pointer names AddStructure alone. Binding to a
  // null node fails while the child collections are being made.
  model_test::ExpectErrors({
      {"element", [&] { unbound.GetResStructureXML(); }, com::kObjectNotSet,
       " cResStructure.GetResStructureXML() "},
      {"id", [&] { unbound.SetStructureId(1); }, com::kObjectNotSet, " cResStructure.SetStructureId() "},
      {"key", [&] { unbound.GetKey(); }, com::kObjectNotSet, " cResStructure.GetKey() "},
      {"add unbound", [&] { top.AddStructure(unboundShared); }, com::kObjectNotSet,
       " cResStructure.GetResStructureXML()  cResStructures.AddStructure() "},
      {"add nothing", [&] { top.AddStructure(nullptr); }, com::kObjectNotSet,
       " cResStructures.AddStructure() "},
      {"container", [&] { none.GetResStructuresXML(); }, com::kObjectNotSet,
       " cResStructures.GetResStructuresXML() "},
      {"get", [&] { none.GetStructure(1); }, com::kObjectNotSet, " cResStructures.GetStructure() "},
      {"get by key", [&] { none.GetStructureByKey("R1"); }, com::kObjectNotSet,
       " cResStructures.GetStructureByKey() "},
      {"tree", [&] { none.GetStructureFromTree("R1"); }, com::kObjectNotSet,
       " cResStructures.GetStructureFromTree() "},
      {"delete", [&] { none.DeleteStructure(1); }, com::kObjectNotSet, " cResStructures.DeleteStructure() "},
      {"delete by key", [&] { none.DeleteStructureByKey("R1"); }, com::kObjectNotSet,
       " cResStructures.DeleteStructureByKey() "},
      {"list", [&] { none.GetStructuresAsCollection(); }, com::kObjectNotSet,
       " cResStructures.GetStructuresAsCollection() "},
      {"binding nothing", [&] { unbound.SetResStructureXML(xml::Node()); }, com::kObjectNotSet,
       " cResStructure.MakeCollections()  cResStructure.SetResStructureXML() "},
      {"id of an empty structure", [&] { emptyStructure->GetStructureId(); }, com::kObjectNotSet,
       " cResStructure.GetStructureId() "},
  });
}

}  // namespace
