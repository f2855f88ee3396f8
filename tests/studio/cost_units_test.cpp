/*
 * Checks how cost unit texts are read from an XML list and how the import records keep their
 * properties. The cost unit tests take a list node, mostly from a fixture document loaded anew for
 * each test, hand it over with SetCostUnitsXML and compare the collection read back. That order is
 * required: reading with no list set raises error 91.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DatosEntityAris.h"
#include "DatosLinkAris.h"
#include "cCostUnits.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;

class CostUnitsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/grid_data/definitions.xml"))) << doc.parseError().reason;
  }
  // The name goes between single quotes in the XPath, so it must hold no apostrophe itself.
  xml::Node list(const std::string& name) const {
    return doc.selectSingleNode("/Fixtures/CostUnits[@case='" + name + "']");
  }

  xml::Document doc;
};

TEST_F(CostUnitsTest, TheUnitTextsComeTrimmedInDocumentOrder) {
  struct Case {
    const char* list;
    Names names;
  };
  // A unit with no text keeps its place as "", here the third name, while the list "none" gives no
  // names at all.
  for (const Case& c : {Case{"units", {"Hours", "Euro", "", "O'Neil's day"}}, Case{"none", {}}}) {
    cCostUnits units;
    units.SetCostUnitsXML(list(c.list));
    EXPECT_EQ(units.GetCostUnitsAsCollection(), c.names) << c.list;
  }
}

TEST_F(CostUnitsTest, TheListIsReadWhereItStandsEachTime) {
  cCostUnits units;
  units.SetCostUnitsXML(list("none"));
  xml::Node unit = doc.createElement("Unit");
  unit.setText(" Days ");
  // This finds the same element again, so the unit arrives after the list was handed over; reading
  // "Days" below shows that the texts were not copied earlier.
  list("none").appendChild(unit);
  EXPECT_EQ(units.GetCostUnitsAsCollection(), Names{"Days"});
}

TEST_F(CostUnitsTest, TheSettingsListOfAFreshInstallIsEmpty) {
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  prefs::PrepareConfigFolder();
  cCostUnits units;
  units.SetCostUnitsXML(cCustomize().GetCostUnits());
  EXPECT_TRUE(units.GetCostUnitsAsCollection().empty());
}

TEST_F(CostUnitsTest, ReadingBeforeAListWasGivenRaisesNinetyOne) {
  cCostUnits units;
  EXPECT_COM_ERROR(units.GetCostUnitsAsCollection(), 91, " cCostUnits.GetCostUnitsAsCollection() ");
  units.SetCostUnitsXML(xml::Node());
  EXPECT_COM_ERROR(units.GetCostUnitsAsCollection(), 91, " cCostUnits.GetCostUnitsAsCollection() ");
}

TEST(ImportRecords, EachPropertyStartsEmptyAndHoldsItsOwnValue) {
  DatosEntityAris entity;
  DatosLinkAris link;
  struct Property {
    const char* name;
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
  };
  const std::vector<Property> properties = {
      {"ObjOccId", [&](const std::string& v) { entity.SetObjOccId(v); }, [&] { return entity.ObjOccId(); }},
      {"FlowKey", [&](const std::string& v) { entity.SetFlowKey(v); }, [&] { return entity.FlowKey(); }},
      {"FlowType", [&](const std::string& v) { entity.SetFlowType(v); }, [&] { return entity.FlowType(); }},
      {"SrcId", [&](const std::string& v) { link.SetSrcId(v); }, [&] { return link.SrcId(); }},
      {"DstId", [&](const std::string& v) { link.SetDstId(v); }, [&] { return link.DstId(); }},
  };
  for (const Property& p : properties) EXPECT_EQ(p.get(), "") << p.name;
  // Every value is set before the first is read back, so a mixed-up setter shows: were SetDstId to
  // write SrcId, SrcId would read "DstId of O'Brien".
  for (const Property& p : properties) p.set(std::string(p.name) + " of O'Brien");
  for (const Property& p : properties) EXPECT_EQ(p.get(), std::string(p.name) + " of O'Brien") << p.name;
}

}  // namespace
