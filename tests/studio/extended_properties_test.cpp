/*
 * Checks the catalogue of extended properties and its entries as views over an XML document. The
 * fixture loads a catalogue file and binds `catalogue` to its root, and the tests then go through
 * the collection, the lookup by type and interface type, the entity rule and the reads of single
 * values. Objects bound to no element, and entries with missing or unreadable values, must fail
 * with a COM error that names the method.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cExtendedProperties.h"
#include "cExtendedProperty.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

class ExtendedProperties : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/extended_properties/Catalogue.xml")));
    catalogue.SetExtendedPropertiesXML(dom.documentElement());
  }

  // The entry of the fixture whose description is `description`.
  std::shared_ptr<cExtendedProperty> entry(const std::string& description) {
    // Searches by description because the key is not unique in the fixture: "owner-1" and
    // "owner-2" share one.
    for (const auto& e : catalogue.GetExtendedPropertiesAsCollection())
      if (e->GetDescription() == description) return e;
    ADD_FAILURE() << "no entry " << description;
    // Gives an unbound entry instead of null, so that a test that dereferences the result fails
    // with an error rather than a crash.
    return std::make_shared<cExtendedProperty>();
  }

  xml::Document dom;
  cExtendedProperties catalogue;
};

TEST_F(ExtendedProperties, TheCollectionListsEveryEntryInDocumentOrderOverTheCatalogueItself) {
  std::vector<std::string> listed;
  for (const auto& e : catalogue.GetExtendedPropertiesAsCollection()) {
    listed.push_back(e->GetDescription());
    // The parent is the loaded document's own root, which proves that the entries are the live
    // elements and not copies; a change through an entry would reach the catalogue.
    EXPECT_EQ(e->GetXMLNode().parentNode(), dom.documentElement());
  }
  EXPECT_EQ(listed,
            (std::vector<std::string>{"sla", "notes", "owner-1", "orphan", "audit", "owner-2", "hollow"}));
}

struct EntityCase {
  const char* name;
  std::string entry;  // description of the fixture entry
  std::string kind;
  bool allowed;
};

void PrintTo(const EntityCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// The kind must equal a listed one in full. Letter case counts, a trailing blank is not trimmed,
// and an empty kind matches nothing. Having no list and having an empty one both allow nothing.
const EntityCase kEntityCases[] = {
    {"ListedSecond", "sla", "State", true},
    {"ListedFirst", "sla", "Activity", true},
    {"OtherLetterCase", "sla", "state", false},
    {"OnlyTheLowerCaseListed", "notes", "State", false},
    {"LowerCaseExactly", "notes", "state", true},
    {"Subprocess", "notes", "Subprocess", true},
    {"SubprocessByOtherCase", "audit", "Subprocess", false},
    {"NoEntities", "orphan", "State", false},
    {"EmptyEntities", "hollow", "State", false},
    {"EmptyKind", "sla", "", false},
    {"TrailingBlank", "sla", "State ", false},
};

class EntryEntities : public ExtendedProperties, public testing::WithParamInterface<EntityCase> {};

// The fixture's set-up runs again for each case, so every case reads a freshly loaded catalogue.
TEST_P(EntryEntities, AllowOnlyAnExactlyListedKind) {
  EXPECT_EQ(entry(GetParam().entry)->AllowEntity(GetParam().kind), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntryEntities, testing::ValuesIn(kEntityCases),
                         [](const testing::TestParamInfo<EntityCase>& info) { return info.param.name; });

// The key is matched by the catalogue rule (whose own tests hold the literal cases); here the
// class answers for the first of two entries of one key and for a half-matching key.
TEST_F(ExtendedProperties, LookupsByKeyAnswerTheFirstExactMatch) {
  EXPECT_TRUE(catalogue.ExistExtendedProperty("Owner", "Grid"));
  EXPECT_EQ(catalogue.GetExtendedProperty("Owner", "Grid")->GetDescription(), "owner-1");
  // "Sla" exists with "Grid" alone, so a match on half of the key is not enough. The lookup then
  // gives an empty pointer and raises no error, and callers must test it before use.
  EXPECT_FALSE(catalogue.ExistExtendedProperty("Sla", "Text"));
  EXPECT_FALSE(catalogue.GetExtendedProperty("Sla", "Text"));
  EXPECT_FALSE(catalogue.GetExtendedProperty("owner", "Grid"));
}

TEST_F(ExtendedProperties, AnEntryReadsItsOwnElement) {
  const auto sla = catalogue.GetExtendedProperty("Sla", "Grid");
  ASSERT_TRUE(sla);
  EXPECT_EQ(sla->GetAppId(), 12);
  EXPECT_EQ(sla->GetExeName(), "SlaEditor");
  EXPECT_EQ(sla->GetPath(), "/opt/plugins/sla");
  EXPECT_EQ(sla->GetType(), "Sla");
  EXPECT_EQ(sla->GetInterfaceType(), "Grid");
  // selectSingleNode gives the first match in document order, and "sla" is the first entry of the
  // fixture.
  EXPECT_EQ(sla->GetXMLNode(), dom.documentElement().selectSingleNode("ExtendedProperty"));
  // A value that is not a number, and a missing element, fail only the read that needs them.
  EXPECT_COM_ERROR(entry("owner-1")->GetAppId(), com::kTypeMismatch, " cExtendedProperty.GetAppId() ");
  EXPECT_COM_ERROR(entry("notes")->GetExeName(), com::kObjectNotSet, " cExtendedProperty.GetExeName() ");
  // The same entry whose GetAppId has just failed still gives its description, as values are read
  // one at a time and not checked together.
  EXPECT_EQ(entry("owner-1")->GetDescription(), "owner-1");
}

TEST_F(ExtendedProperties, AnEmptyCatalogueHasNothingAndAnUnboundOneFails) {
  xml::Document empty;
  ASSERT_TRUE(empty.load(testkit::Fixture("studio/extended_properties/Empty.xml")));
  // Binding again replaces the catalogue that the set-up bound; "Sla" with "Grid" was found there
  // and is not found now.
  catalogue.SetExtendedPropertiesXML(empty.documentElement());
  EXPECT_TRUE(catalogue.GetExtendedPropertiesAsCollection().empty());
  EXPECT_FALSE(catalogue.ExistExtendedProperty("Sla", "Grid"));
  EXPECT_FALSE(catalogue.GetExtendedProperty("Sla", "Grid"));

  // Never bound, unlike the empty catalogue above: having no entries is a normal answer, while
  // having no element is an error in every method tried here.
  cExtendedProperties unbound;
  EXPECT_COM_ERROR(unbound.GetExtendedPropertiesAsCollection(), com::kObjectNotSet,
                   " cExtendedProperties.GetExtendedPropertiesAsCollection() ");
  EXPECT_COM_ERROR(unbound.ExistExtendedProperty("Sla", "Grid"), com::kObjectNotSet,
                   " cExtendedProperties.ExistExtendedProperty() ");
  cExtendedProperty loose;
  EXPECT_COM_ERROR(loose.AllowEntity("State"), com::kObjectNotSet, " cExtendedProperty.AllowEntity() ");
  EXPECT_COM_ERROR(loose.GetXMLNode(), com::kObjectNotSet, " cExtendedProperty.GetXMLNode() ");
}

TEST_F(ExtendedProperties, CreateStartsFromTheShippedTemplate) {
  cExtendedProperty made;
  const xml::Node entry = made.Create();
  EXPECT_EQ(entry.nodeName(), "ExtendedProperty");
  // Create both returns the new element and binds the object to it, so the reads below work
  // without a further call.
  EXPECT_EQ(made.GetXMLNode(), entry);
  // The template must carry a readable number here, since GetAppId fails on text that is none.
  EXPECT_EQ(made.GetAppId(), 0);
  EXPECT_EQ(made.GetType(), "");
  EXPECT_EQ(made.GetExeName(), "");
  // A new entry lists no entity and so allows none until one is added.
  EXPECT_FALSE(made.AllowEntity("State"));
}

}  // namespace
