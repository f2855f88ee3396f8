/*
 * Checks the elements that the Create methods build from the shipped templates, and that edits
 * made through the wrappers survive a save and reload. The first test compares each new element
 * with a list of paths, so a template that loses an element is caught here and not later as an
 * error in some accessor. The second edits the fixture document through profile and server
 * wrappers, writes it to a file and reads the values back through new wrappers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "access_fixture.h"
#include "cServers.h"

namespace {

using access_test::AccessTest;

// The elements every accessor of a class selects must be present in the element its Create makes.
struct SkeletonCase {
  // The expected name of the created element; the entries in `paths` are relative to it.
  const char* root;
  std::function<xml::Node()> create;
  std::vector<const char*> paths;
};

class TemplateSkeletons : public AccessTest {};

TEST_F(TemplateSkeletons, CreateGivesEveryElementTheAccessorsSelect) {
  // Each lambda calls Create on a temporary wrapper. The returned node is used after that wrapper
  // is gone, so the element must not depend on it.
  const SkeletonCase cases[] = {
      {"Function",
       [] { return cFunction().Create(); },
       {"Properties/Id", "Properties/Description", "Properties/TypeId", "Properties/Remarks",
        "Properties/Version", "Properties/Category", "Properties/Default"}},
      {"Filter", [] { return cFilter().Create(); }, {"FilterId", "AtrId", "AtrValue", "EvalType"}},
      {"MenuItem",
       [] { return cMenuItem().Create(); },
       {"MenuItemId", "Key", "Type", "Description/Languages", "BusinessProcessProperties/ActId",
        "BusinessProcessProperties/SubProId", "BusinessProcessProperties/Functions",
        "BusinessProcessProperties/Filters", "MenuItems"}},
      {"Entity", [] { return cEntity().Create(); }, {"Type", "NetId", "SubNetId", "EntityId", "Rights"}},
      {"Right", [] { return cRight().Create(); }, {"Type"}},
      {"Profile",
       [] { return cProfile().Create(); },
       {"PrfId", "MenuItems", "Entities", "Documentation/Languages", "ExtendedDocumentation/Languages"}},
      {"User", [] { return cBPUser().Create(); }, {"UsrId", "EMail", "FirstName", "LastName", "Gender"}},
      {"Organization",
       [] { return cBPOrganization().Create(); },
       {"OrgId", "UOId", "OrgDescription", "Profiles"}},
      {"Server",
       [] { return cServer().Create(); },
       {"ServerId", "PngId", "VersionId", "LastUpdate/DateValue", "LastUpdate/TimeValue", "User/UsrId",
        "Organizations"}},
  };
  for (const SkeletonCase& c : cases) {
    xml::Node made = c.create();
    EXPECT_EQ(made.nodeName(), c.root);
    // A non-fatal check, so that one run lists all the missing paths.
    for (const char* path : c.paths) EXPECT_TRUE(made.selectSingleNode(path)) << c.root << "/" << path;
  }
  // For these fields presence is not enough: the text must already be a number, because a getter
  // may raise a type mismatch on blank text.
  cMenuItem item;
  item.Create();
  EXPECT_EQ(item.GetActId(), 0);  // the designer reads both from every item
  EXPECT_EQ(item.GetSubProId(), 0);
  cFunction function;
  function.Create();
  EXPECT_EQ(function.GetDefaultValue(), 0);
}

TEST_F(TemplateSkeletons, EditsThroughTheWrappersSurviveSaveAndLoad) {
  cProfiles profiles;
  profiles.SetProfilesXML(AccessTest::profiles());
  auto clerk = profiles.GetProfile("Clerk");
  clerk->DeleteMenuItemsByAct(7);
  auto deep = clerk->GetMenuItemFromTree("1-2|2-9|3-1");
  deep->GetFilters()->GetFilter(2)->SetAtrValueAsKorvanAttribute("ORGID");
  // "]]>" ends a CDATA section, so this value cannot be written into a single one as it stands.
  // The check after the reload proves that it comes back unchanged.
  deep->GetFilters()->GetFilter(1)->SetAtrValue("x]]>y");
  deep->GetFunctions()->GetFunction(1)->SetDescription("Archive all");
  profiles.UpdateSubProIdToActivities(5, 6);

  cServers servers;
  servers.SetServersXML(AccessTest::servers());
  auto server = std::make_shared<cServer>();
  server->Create();
  server->SetServerId("http://new.example");
  server->GetUser()->SetLastName("Ortiz");
  // Added only when complete, so the test does not rely on later edits through `server` reaching
  // the list.
  servers.AddServer(server);

  const std::string path = home.file("saved.xml");
  doc.save(path);
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.load(path)) << reloaded.parseError().reason;
  // Compares the whole text, which also covers the parts no wrapper touched.
  EXPECT_EQ(reloaded.xml(), doc.xml());
  cProfiles again;
  again.SetProfilesXML(reloaded.selectSingleNode("/BusinessProcess/Profiles"));
  auto filters = again.GetProfile("Clerk")->GetMenuItemFromTree("1-2|2-9|3-1")->GetFilters();
  EXPECT_EQ(filters->GetFilter(1)->GetAtrValue(), "x]]>y");
  // A built-in attribute is stored as a child element around the name, whereas SetAtrValue takes a
  // literal.
  EXPECT_EQ(filters->GetFilter(2)->GetXMLNode().selectSingleNode("AtrValue").xml(),
            "<AtrValue><KORVANATTRIBUTES><![CDATA[ORGID]]></KORVANATTRIBUTES></AtrValue>");
  cServers reloadedServers;
  reloadedServers.SetServersXML(reloaded.selectSingleNode("//Servers"));
  // Only the last name was set. The blank first name must not leave a space in front of it.
  EXPECT_EQ(reloadedServers.GetServer("http://new.example")->GetUser()->GetCompleteUserName(), "Ortiz");
}

}  // namespace
