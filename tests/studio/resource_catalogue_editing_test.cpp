#include "resource_catalogue_editing.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cResStructures.h"
#include "cResource.h"
#include "cResources.h"
#include "resource_assignments.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ResourceFields;

// A resource list of RES1 and Printer made from the template, and a new working resource.
class ResourceEditing : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(dom.loadXML("<Resources/>"));
    list.SetResourcesXML(dom.documentElement());
    for (const char* id : {"RES1", "Printer"}) {
      auto resource = std::make_shared<cResource>();
      resource->Create();
      resource->SetResourceId(id);
      list.AddResource(resource);
    }
    working.Create();
  }
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& resource : list.GetResourcesAsCollection()) ids.push_back(resource->GetResourceId());
    return ids;
  }

  xml::Document dom;
  cResources list;
  cResource working;
};

ResourceFields Filled(const std::string& id) {
  ResourceFields fields;
  fields.id = id;
  fields.type = "Human";
  fields.unitTime = 2;
  return fields;
}

struct ValidateCase {
  const char* name;
  ResourceFields fields;
  bool isNew;
  const char* shownId;
  const char* key;
  const char* control;
};

void PrintTo(const ValidateCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

ResourceFields With(ResourceFields fields, void (*change)(ResourceFields&)) {
  change(fields);
  return fields;
}

const ValidateCase kValidateCases[] = {
    {"NoId", Filled("   "), true, "", "MsgResourceFilled", "txtId"},
    {"NewTakingAnIdInOtherCaseAndBlanks", Filled(" res1 "), true, "", "MsgResourceExist", "txtId"},
    {"ExistingRenamedOntoAnother", Filled("printer"), false, "RES1", "MsgResourceExist", "txtId"},
    {"ExistingChangingOnlyTheCase", Filled(" Res1 "), false, "RES1", "", ""},
    {"NoType", With(Filled("R2"), [](ResourceFields& f) { f.type.reset(); }), true, "", "MsgTypeFilled",
     "cmbType"},
    {"NoTimeUnit", With(Filled("R2"), [](ResourceFields& f) { f.unitTime.reset(); }), true, "",
     "MsgUnitTimeFilled", "cmbUnitTime"},
    {"ConsumableNeedsNoTimeUnit",
     With(Filled("R2"),
          [](ResourceFields& f) {
            f.unitTime.reset();
            f.consumable = true;
          }),
     true, "", "", ""},
    {"Complete", Filled("R2"), true, "", "", ""},
};

class ValidateResourceTable : public ResourceEditing, public testing::WithParamInterface<ValidateCase> {};

TEST_P(ValidateResourceTable, RefusesWithTheFirstFailingTest) {
  const ValidateCase& c = GetParam();
  const auto problem = VireoStudio::ValidateResource(list, c.fields, c.isNew, c.shownId);
  EXPECT_EQ(problem ? problem->key : "", c.key);
  EXPECT_EQ(problem ? problem->control : "", c.control);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidateResourceTable, testing::ValuesIn(kValidateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A consumable resource has no time unit, new or changed, whatever the hidden list still holds.
TEST_F(ResourceEditing, AConsumableResourceStoresTimeUnitZeroNewOrExisting) {
  ResourceFields fields = Filled(" Ink ");
  fields.unitTime = 4;
  fields.consumable = true;
  fields.cost = 2.5;
  VireoStudio::WriteResource(working, fields);
  VireoStudio::StoreResource(list, working, true, "");
  EXPECT_EQ(list.GetResource("Ink")->GetAmountUnitTime(), 0);
  EXPECT_EQ(list.GetResource("Ink")->GetConsumable(), 1);

  cResource existing;
  existing.SetResourceXML(list.GetResource("RES1")->GetXMLNode().cloneNode(true));
  fields.id = "RES1";
  VireoStudio::WriteResource(existing, fields);
  VireoStudio::StoreResource(list, existing, false, "RES1");
  EXPECT_EQ(list.GetResource("RES1")->GetAmountUnitTime(), 0);

  fields.consumable = false;
  VireoStudio::WriteResource(existing, fields);
  EXPECT_EQ(existing.GetAmountUnitTime(), 4);
}

// A changed resource replaces the one first shown and then stands last.
TEST_F(ResourceEditing, AStoredExistingResourceReplacesTheShownOneAtTheEnd) {
  cResource existing;
  existing.SetResourceXML(list.GetResource("RES1")->GetXMLNode().cloneNode(true));
  VireoStudio::WriteResource(existing, Filled(" Res1b "));
  VireoStudio::StoreResource(list, existing, false, " RES1 ");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Printer", "Res1b"}));
  EXPECT_EQ(list.GetResource("Res1b")->GetType(), "Human");
}

TEST_F(ResourceEditing, RefreshAppendsOnlyTheCatalogueIdsTheListLacksIgnoringCase) {
  xml::Document catalogueDom;
  ASSERT_TRUE(catalogueDom.loadXML(
      "<Resources><Resource><ResourceId><![CDATA[ res1 ]]></ResourceId><Quantity>9</Quantity></Resource>"
      "<Resource><ResourceId><![CDATA[Truck]]></ResourceId><Quantity>2</Quantity><Schedule><Type>1</Type>"
      "</Schedule></Resource><Resource><ResourceId><![CDATA[PRINTER]]></ResourceId></Resource></Resources>"));
  cResources catalogue;
  catalogue.SetResourcesXML(catalogueDom.documentElement());
  EXPECT_EQ(VireoStudio::RefreshResources(list, catalogue), 1);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"RES1", "Printer", "Truck"}));
  EXPECT_EQ(list.GetResource("Truck")->GetXMLNode().xml(),
            catalogue.GetResource("Truck")->GetXMLNode().xml());
  EXPECT_EQ(list.GetResource("RES1")->GetQuantity(), 1) << "a resource already listed stays unchanged";
  EXPECT_EQ(VireoStudio::RefreshResources(list, catalogue), 0);
  EXPECT_EQ(Ids().size(), 3u);
}

// A process whose activity 1 is assigned Clerk through S1, S2 (which hold it), S3 (which does
// not), S9 (no such structure) and a key naming no structure; activity 2 Printer through S1.
class AssignmentPruning : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/resources/assigned.xml")));
    process.SetBPXml(dom.documentElement());
  }
  std::vector<std::string> Keys(const char* activity) {
    std::vector<std::string> keys;
    for (const auto& assignment : process.GetActivities()
                                      ->GetActivity(activity)
                                      ->GetSimulation()
                                      ->oResources->GetResourcesAsCollection())
      keys.push_back(assignment->GetStructureKey());
    return keys;
  }
  std::shared_ptr<cResStructure> Structure(const char* key) {
    return process.GetResourceStructures()->GetStructureFromTree(key);
  }

  xml::Document dom;
  cBusinessProcess process;
};

TEST_F(AssignmentPruning, TheStructureIsTheKeyUpToItsLastBar) {
  EXPECT_EQ(VireoStudio::AssignedStructureKey("S1|S2|Clerk"), "S1|S2");
  EXPECT_EQ(VireoStudio::AssignedStructureKey("S1|Clerk"), "S1");
  EXPECT_EQ(VireoStudio::AssignedStructureKey("Clerk"), "");
  EXPECT_EQ(VireoStudio::AssignedStructureKey(""), "");
}

TEST_F(AssignmentPruning, AssignmentsWithoutTheirStructureOrResourceGoAndTheOthersStay) {
  EXPECT_EQ(VireoStudio::PruneResourceAssignments(process), 3);
  EXPECT_EQ(Keys("1"), (std::vector<std::string>{"S1|Clerk", "S2|Clerk"}));
  EXPECT_EQ(Keys("2"), (std::vector<std::string>{"S1|Printer"}));

  // The nested structure S2 deleted, Printer taken out of S1.
  Structure("S1")->oStructures->DeleteStructureByKey("S2");
  Structure("S1")->oResources->DeleteResource("Printer");
  EXPECT_EQ(VireoStudio::PruneResourceAssignments(process), 2);
  EXPECT_EQ(Keys("1"), (std::vector<std::string>{"S1|Clerk"}));
  EXPECT_TRUE(Keys("2").empty());
  EXPECT_EQ(VireoStudio::PruneResourceAssignments(process), 0);
}

}  // namespace
