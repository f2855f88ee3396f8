/*
 * Checks ProfileRightsEditing where there is little to edit: with no catalogue of rights in the
 * settings, and with no profile selected. In both cases marks handed to WriteShown must be
 * dropped, so the right already stored for the profile stays. Show picks the profile that
 * WriteShown writes to, and Commit reports through a callback whether anything is to be updated.
 */
#include "profile_rights_editing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cProfiles.h"
#include "com/com_error.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ProfileRightsEditing;
using VireoStudio::RightsView;

// One profile, Clerk, with the single right ViewInTrace on one activity.
constexpr const char* kProfiles =
    "<Profiles><Profile><PrfId><![CDATA[Clerk]]></PrfId><MenuItems/><Entities>"
    "<Entity><Type><![CDATA[Refined_Activity]]></Type><NetId>1</NetId><SubNetId>2</SubNetId>"
    "<EntityId>3</EntityId><Rights><Right><Type><![CDATA[ViewInTrace]]></Type></Right></Rights></Entity>"
    "</Entities></Profile></Profiles>";

// Settings with the shipped catalogue (the one right "ViewInTrace"), or without one.
class ProfileRightsLogic : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(source.loadXML(kProfiles));
    profiles->SetProfilesXML(source.documentElement());
  }
  void DropCatalogue() {
    const std::string file = home.file("BPSettings.xml");
    std::string text = testkit::ReadAll(file);
    const size_t from = text.find("<Rights>");
    const size_t to = text.find("</Rights>");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    // The 9 is the length of the closing tag, so the cut runs from the start of the opening tag to
    // the end of the closing one.
    text.erase(from, to + 9 - from);
    testkit::WriteAll(file, text);
  }
  ProfileRightsEditing Editing() {
    // The ids follow the order net, entity, subnet, so 1, 3, 2 matches NetId 1, EntityId 3 and
    // SubNetId 2 in kProfiles.
    return ProfileRightsEditing("frmEditExpActivity", "Refined_Activity", profiles, 1, 3, 2);
  }

  xml::Document source;
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
};

// Without a catalogue the error names the routine, no profile is shown and no mark is written:
// the stored right survives an OK.
TEST_F(ProfileRightsLogic, WithoutACatalogueNothingIsShownOrWritten) {
  DropCatalogue();
  ProfileRightsEditing editing = Editing();
  try {
    editing.Show("Clerk");
    FAIL() << "no catalogue to show";
  } catch (const com::ComError& error) {
    EXPECT_NE(error.source().find(" frmEditExpActivity.FillRights() "), std::string::npos) << error.source();
  }
  editing.WriteShown({});
  int updates = 0;
  editing.Commit([&](const std::shared_ptr<cProfiles>&) { ++updates; });
  // Commit must not call back when nothing was written.
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(profiles->GetProfilesXML().xml() == source.documentElement().xml());
}

// No profile selected (a process without profiles): the catalogue without marks, nothing written.
TEST_F(ProfileRightsLogic, NoProfileShowsTheCatalogueUnmarked) {
  ProfileRightsEditing editing = Editing();
  const RightsView view = editing.Show("");
  EXPECT_EQ(view.rights, std::vector<std::string>{"ViewInTrace"});
  EXPECT_EQ(view.granted, std::vector<bool>{false});
  editing.WriteShown({true});
  EXPECT_TRUE(editing.Written().empty());
  // A fresh editing reads the profiles again and still finds Clerk's right granted.
  EXPECT_TRUE(Editing().Show("Clerk").granted == std::vector<bool>{true});
}

}  // namespace
