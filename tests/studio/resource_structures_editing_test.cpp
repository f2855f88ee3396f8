/*
 * Checks the editing of a process's structure tree, of the resources inside one structure, and of
 * the lists behind the resource selector, all on XML without a dialog. The tree tests edit through
 * ResourceStructuresEditing and read the keys back from the document the tree was loaded from, so
 * they also show that edits reach the XML. The resource tests add a filled structure and an
 * editor's fields, which are validated or stored together with a working copy. The selector tests
 * merge two lists first and then take the ticked ids from the merged one.
 */
#include "resource_structures_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/convert.h"
#include "resources_selection.h"
#include "studio_home.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ResourceStructuresEditing;
using VireoStudio::StructureResourceFields;

// A resource element with the id and type given and the other fields of the template.
std::string ResourceXml(const std::string& pId, const std::string& pType = "Person",
                        const char* pQuantity = "1") {
  // The texts go in unescaped: CDATA keeps blanks and markup characters as they are, but an id or
  // type holding "]]>" would break the element.
  return "<Resource><ResourceId><![CDATA[" + pId + "]]></ResourceId><Type><![CDATA[" + pType +
         "]]></Type><Quantity>" + pQuantity +
         "</Quantity><Consumable>0</Consumable><Disponibility>100</Disponibility>"
         "<Amount><Value>0</Value><UnitTime>3</UnitTime></Amount></Resource>";
}

// Gives each resource as id/quantity in list order, with the id's blanks kept, so " clerk " with
// quantity 5 reads " clerk /5".
std::vector<std::string> Ids(cResources& pResources) {
  std::vector<std::string> ids;
  for (const auto& resource : pResources.GetResourcesAsCollection())
    ids.push_back(resource->GetResourceId() + "/" + com::DoubleToText(resource->GetQuantity()));
  return ids;
}

// An empty structure tree of a process, with the shipped templates at hand.
class StructureEditing : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(doc.loadXML("<ResourceStructures/>"));
    structures.SetResStructuresXML(doc.documentElement());
  }

  // The keys of the tree, a structure before its children.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // Reads the document itself and not the structures object, so a change that never reached the
    // XML would show up here.
    for (const xml::Node& key : doc.documentElement().selectNodes(".//ResourceStructure/Key"))
      keys.push_back(key.text());
    return keys;
  }

  xml::Document doc;
  cResStructures structures;
  // Refers to structures, so it must be declared after it. It is built with the fixture, before
  // SetUp loads the tree.
  ResourceStructuresEditing editing{structures};
};

// A root's key is "R" and its number; a child adds "|I" and its own number to the parent's key.
// Numbers start at 1 under each parent, so "R1|I1", "R1|I1|I1" and "R2|I1" can stand side by side.
TEST_F(StructureEditing, KeysSpellThePathAndIdsArePerParent) {
  EXPECT_EQ(editing.NewRootStructure("Head office"), "R1");
  EXPECT_EQ(editing.NewStructure("R1", "Sales"), "R1|I1");
  EXPECT_EQ(editing.NewStructure("R1|I1", "North"), "R1|I1|I1");
  EXPECT_EQ(editing.NewRootStructure("Store"), "R2");
  EXPECT_EQ(editing.NewStructure("R2", "Dock"), "R2|I1");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"R1", "R1|I1", "R1|I1|I1", "R2", "R2|I1"}));
  const auto north = editing.Structure("R1|I1|I1");
  ASSERT_TRUE(north);
  // The id is the number in the last part of the key, here the final 1 of "R1|I1|I1".
  EXPECT_EQ(north->GetStructureId(), 1);
  EXPECT_EQ(north->GetDescription(), "North");
  // A missing parent raises, unlike the missing keys given to DeleteStructure and RenameStructure
  // below.
  EXPECT_THROW(editing.NewStructure("R9", "Nowhere"), com::ComError);
}

// A deleted id is not handed out again while the editing lasts, whichever sibling it was.
TEST_F(StructureEditing, ADeletedIdIsNeverGivenAgain) {
  struct Case {
    const char* deleted;
    const char* next;
  };
  // Units I1 to I3 exist when one is deleted. Counting on from the highest one left would hand out
  // I3 again after the first case, and filling gaps would hand out I2 after the second; both must
  // give I4. The last case asks the same of roots.
  for (const Case& c : {Case{"R1|I3", "R1|I4"}, Case{"R1|I2", "R1|I4"}, Case{"R1", "R2"}}) {
    SCOPED_TRACE(c.deleted);
    ASSERT_TRUE(doc.loadXML("<ResourceStructures/>"));
    structures.SetResStructuresXML(doc.documentElement());
    // Used ids are remembered per editing object, so each case needs a new one over its newly
    // loaded tree.
    ResourceStructuresEditing fresh(structures);
    fresh.NewRootStructure("Head office");
    for (int i = 0; i < 3; ++i) fresh.NewStructure("R1", "Unit");
    fresh.DeleteStructure(c.deleted);
    EXPECT_FALSE(fresh.Structure(c.deleted));
    // In the last case R1 itself is gone, so the next structure has to be a root.
    const std::string next =
        std::string(c.next) == "R2" ? fresh.NewRootStructure("Again") : fresh.NewStructure("R1", "Again");
    EXPECT_EQ(next, c.next);
  }
}

TEST_F(StructureEditing, DeletingARootTakesItsSubtreeAndLeavesItsSiblings) {
  editing.NewRootStructure("A");
  editing.NewStructure("R1", "A1");
  editing.NewStructure("R1|I1", "A11");
  editing.NewRootStructure("B");
  editing.DeleteStructure("R1");
  // Deleting a key that isn't there is no error and changes nothing.
  editing.DeleteStructure("R7");
  // The remaining root keeps its key "R2" and is not renumbered.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"R2"}));
}

TEST_F(StructureEditing, RenameTrimsAndRefusesBlankText) {
  editing.NewRootStructure(" Head office ");
  EXPECT_EQ(editing.Structure("R1")->GetDescription(), " Head office ");  // a new name is kept as typed
  EXPECT_FALSE(editing.RenameStructure("R1", "   "));
  EXPECT_FALSE(editing.RenameStructure("R1", ""));
  EXPECT_EQ(editing.Structure("R1")->GetDescription(), " Head office ");
  EXPECT_TRUE(editing.RenameStructure("R1", " X "));
  EXPECT_EQ(editing.Structure("R1")->GetDescription(), "X");
  // Renaming touches the description only; the key, which assignments refer to, stays.
  EXPECT_EQ(editing.Structure("R1")->GetKey(), "R1");
  EXPECT_FALSE(editing.RenameStructure("R5", "Y"));
}

// A structure holding "Clerk" and "Printer", and its editor's fields for "Clerk".
class StructureResources : public StructureEditing {
 protected:
  void SetUp() override {
    StructureEditing::SetUp();
    editing.NewRootStructure("Office");
    structure = editing.Structure("R1");
    for (const char* id : {"Clerk", "Printer"}) {
      xml::Document one;
      ASSERT_TRUE(one.loadXML(ResourceXml(id)));
      auto resource = std::make_shared<cResource>();
      resource->SetResourceXML(one.documentElement());
      structure->oResources->AddResource(resource);
    }
    // The id is the text in the editor, while loadedId names the resource the editor was opened
    // on. They differ once the user renames it.
    fields.id = "Clerk";
    fields.loadedId = "Clerk";
    fields.type = "Person";
    fields.unitTime = 2;
  }

  // A deep copy, so edits to it don't reach the structure until it is stored. It is looked up by
  // loadedId because the structure doesn't yet know a newly typed id.
  std::shared_ptr<cResource> Working() {
    auto working = std::make_shared<cResource>();
    working->SetResourceXML(
        structure->oResources->GetResource(fields.loadedId)->GetXMLNode().cloneNode(true));
    return working;
  }

  std::shared_ptr<cResStructure> structure;
  StructureResourceFields fields;
};

TEST_F(StructureResources, ValidationNamesTheFirstFailingField) {
  // False for type or unit means nothing is chosen in that field.
  struct Case {
    const char* id;
    bool type;
    bool unit;
    bool consumable;
    const char* message;  // empty: passes
  };
  // Ids are compared trimmed and without regard to case, so " printer " clashes with "Printer",
  // while " CLERK " matches only the resource being edited and passes. A missing unit of time is
  // accepted for a consumable alone.
  for (const Case& c : {
           Case{"   ", true, true, false, "MsgResourceFilled"},
           Case{" printer ", true, true, false, "MsgResourceExist"},
           Case{" CLERK ", true, true, false, ""},  // only the case of its own id changes
           Case{"Clerk", false, true, false, "MsgTypeFilled"},
           Case{"Clerk", true, false, false, "MsgUnitTimeFilled"},
           Case{"Clerk", true, false, true, ""},
       }) {
    SCOPED_TRACE(c.id);
    StructureResourceFields edited = fields;
    edited.id = c.id;
    if (!c.type) edited.type.reset();
    if (!c.unit) edited.unitTime.reset();
    edited.consumable = c.consumable;
    // No value means the fields passed, which the table writes as an empty message.
    EXPECT_EQ(ResourceStructuresEditing::ValidateResourceStr(*structure, edited).value_or(""), c.message);
  }
}

TEST_F(StructureResources, StoringTrimsTheIdMovesItLastAndZeroesAConsumablesUnit) {
  fields.id = "  Senior clerk ";
  fields.consumable = true;
  fields.quantity = 2.5;
  ResourceStructuresEditing::StoreResource(*structure, Working(), fields);
  // The old "Clerk" is gone, found by loadedId, and the renamed resource stands after "Printer"
  // instead of in its former first place.
  EXPECT_EQ(Ids(*structure->oResources), (std::vector<std::string>{"Printer/1", "Senior clerk/2.5"}));
  const auto stored = structure->oResources->GetResource("Senior clerk");
  EXPECT_EQ(stored->GetConsumable(), 1);
  // The fields still carry unit 2; being consumable is what turns it into 0.
  EXPECT_EQ(stored->GetAmountUnitTime(), 0);
  // Turns the editor to "Printer", as typed and as loaded id, so Working() now copies that one. It
  // is not consumable and keeps its unit 4.
  fields = {"Printer", "Printer", "Machine", 4, false, 10, 1, 50};
  ResourceStructuresEditing::StoreResource(*structure, Working(), fields);
  EXPECT_EQ(structure->oResources->GetResource("Printer")->GetAmountUnitTime(), 4);
}

TEST_F(StructureResources, ReplacingKeepsOneResourcePerIdIgnoringCaseAndBlanks) {
  xml::Document chosenDoc;
  // The first of each pair wins with its own spelling and values: "Clerk" with 3 over " CLERK "
  // with 1, and "Desk" over "desk". The structure's former "Printer" isn't among the chosen and
  // goes.
  ASSERT_TRUE(chosenDoc.loadXML("<Resources>" + ResourceXml("Clerk", "Person", "3") + ResourceXml(" CLERK ") +
                                ResourceXml("Desk") + ResourceXml("desk") + "</Resources>"));
  cResources chosen;
  chosen.SetResourcesXML(chosenDoc.documentElement());
  ResourceStructuresEditing::ReplaceResources(*structure, chosen);
  EXPECT_EQ(Ids(*structure->oResources), (std::vector<std::string>{"Clerk/3", "Desk/1"}));
}

// The selector's catalogue "Clerk", "Printer", "Desk" against a structure holding its own
// " clerk " (quantity 5) and "Lamp", which the catalogue no longer has.
class SelectorLists : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(allDoc.loadXML("<Resources>" + ResourceXml("Clerk") + ResourceXml("Printer") +
                               ResourceXml("Desk") + "</Resources>"));
    ASSERT_TRUE(structureDoc.loadXML("<Resources>" + ResourceXml(" clerk ", "Person", "5") +
                                     ResourceXml("Lamp") + "</Resources>"));
    all.SetResourcesXML(allDoc.documentElement());
    structure.SetResourcesXML(structureDoc.documentElement());
  }
  // Two separate documents, so a test can compare each with its earlier text and see which one a
  // merge changed.
  xml::Document allDoc;
  xml::Document structureDoc;
  cResources all;
  cResources structure;
};

TEST_F(SelectorLists, TheMergedListPutsTheCatalogueFirstAndTheStructuresOwnAfter) {
  const std::string catalogue = allDoc.xml();
  const std::string held = structureDoc.xml();
  const auto merged = VireoStudio::MergeSelectorResources(all, structure);
  // The catalogue's "Clerk" gives way to the structure's " clerk ", which matches it apart from
  // case and blanks, so quantity 5 is shown and not 1. "Lamp" stays on offer although the
  // catalogue lacks it.
  EXPECT_EQ(Ids(*merged), (std::vector<std::string>{"Printer/1", "Desk/1", " clerk /5", "Lamp/1"}));
  EXPECT_EQ(allDoc.xml(), catalogue);
  EXPECT_EQ(structureDoc.xml(), held);
}

TEST_F(SelectorLists, TakingKeepsTheTickedInListOrderWithTheirValues) {
  const auto merged = VireoStudio::MergeSelectorResources(all, structure);
  // Ids are given as the merged list spells them, blanks included, and an unknown one is skipped.
  // The structure is both a source of the merged list and the target here, yet " clerk " must come
  // through with its 5.
  VireoStudio::TakeSelectedResources(*merged, {"Desk", " clerk ", "Missing"}, structure);
  EXPECT_EQ(Ids(structure), (std::vector<std::string>{"Desk/1", " clerk /5"}));
  // Taking replaces what the structure held, so an empty choice empties it.
  VireoStudio::TakeSelectedResources(*merged, {}, structure);
  EXPECT_TRUE(Ids(structure).empty());
}

}  // namespace
