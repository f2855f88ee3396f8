/*
 * Checks how the list of process types is read from an XML file and how the chosen type is handed
 * back. ListProcessTypes turns each type into an id, a description and two icon paths, and
 * SetTypeProcess returns the XML of the type with a given id. Both work from the same root
 * element.
 */
#include "new_process_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

namespace {

class NewProcessTypes : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(types.load(testkit::Fixture("studio/verticals/dialog/Verticals.xml")));
  }
  xml::Node Root() const { return types.documentElement(); }

  xml::Document types;
};

// Entries keep the order of the file. With "/icons" as the folder, a type "Insurance" without
// icons gets "/icons/Insurance 16.ico"; icons named in the file are taken as written.
TEST_F(NewProcessTypes, ChildrenAreReadByPositionAndIconsFallBackOnTheIconsFolder) {
  const std::vector<VireoStudio::ProcessTypeEntry> entries = VireoStudio::ListProcessTypes(Root(), "/icons");
  ASSERT_EQ(entries.size(), 4u);
  struct Expected {
    const char* id;
    const char* description;
    const char* icon16;
    const char* icon32;
  };
  const Expected expected[] = {
      {"KORVAN BPM Suite", "Generic business process", "/nowhere/KORVAN BPM Suite 16.ico",
       "/nowhere/KORVAN BPM Suite 32.ico"},
      // Only an id and a text: the icons are the id's files in the icons folder.
      {"Insurance", "Claims and policies", "/icons/Insurance 16.ico", "/icons/Insurance 32.ico"},
      {"Retail", "Shops", "/r/16.ico", "/r/32.ico"},
      {"retail", "Shops, in small letters", "/s/16.ico", "/s/32.ico"},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].id, expected[i].id);
    EXPECT_EQ(entries[i].description, expected[i].description);
    EXPECT_EQ(entries[i].icon16, expected[i].icon16);
    EXPECT_EQ(entries[i].icon32, expected[i].icon32);
  }
}

// "Retail" stands before "retail" in the file, so a match that ignored letter case would return
// the wrong type.
TEST_F(NewProcessTypes, TheChosenTypeIsTheFirstExactMatch) {
  EXPECT_EQ(VireoStudio::SetTypeProcess(Root(), "retail"),
            "<Vertical><Id>retail</Id><Text>Shops, in small letters</Text><Icon16>/s/16.ico</Icon16>"
            "<Icon32>/s/32.ico</Icon32></Vertical>");
  // The stored XML comes back without the fallback icons, which exist only in the listed entries.
  EXPECT_EQ(VireoStudio::SetTypeProcess(Root(), "Insurance"),
            "<Vertical><Id>Insurance</Id><Text>Claims and policies</Text></Vertical>");
  // Other letter case, a trailing space and an empty id each find nothing, which is answered with
  // empty text and not with an error.
  for (const char* id : {"RETAIL", "Insurance ", ""})
    EXPECT_EQ(VireoStudio::SetTypeProcess(Root(), id), "") << id;
}

}  // namespace
