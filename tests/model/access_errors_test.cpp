/*
 * Drives the model wrappers into failure and checks both the error code and the source text, a
 * trail of method names with the innermost first. The first three tests are tables, one per error
 * code, whose rows bind small detached XML through Bare and Bound, or use the loaded fixture
 * document, and go to model_test::ExpectErrors. The later tests look at what a failed call leaves
 * behind: they keep a handle on the element or the wrapper, provoke the error, then read the same
 * object again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "access_fixture.h"
#include "cServers.h"

namespace {

using access_test::AccessTest;

// A detached element parsed from `text`; the handle keeps its document alive.
xml::Node Bare(const std::string& text) {
  // EXPECT is used because the fatal ASSERT form returns without a value and does not compile in a
  // function that returns a node. A literal that does not parse is therefore reported here, and
  // the case still runs on with whatever root is left.
  xml::Document d;
  EXPECT_TRUE(d.loadXML(text)) << text;
  return d.documentElement();
}

// Makes a T and binds it to the root of `text` through the setter passed as a member pointer; the
// setter's own result is dropped. An error raised while binding is not caught here, so it reaches
// the case as if the tested call had raised it, and only the source text tells the two apart. The
// shared pointer lets the result be passed on to the Add and Modify methods, and as a temporary it
// lives to the end of the full expression.
template <class T, class Bind>
std::shared_ptr<T> Bound(Bind bind, const std::string& text) {
  auto object = std::make_shared<T>();
  ((*object).*bind)(Bare(text));
  return object;
}

// Both arguments are pasted in unescaped, so they must be valid XML text. Only the two values
// vary, so a case fails for one reason: FunctionXml("x") has a bad Id and a good Default of 0,
// FunctionXml("1", "yes") the reverse.
std::string FunctionXml(const std::string& id, const std::string& mark = "0") {
  return "<Function><Properties><Id>" + id +
         "</Id><Description/><TypeId/><Remarks/><Version/><Category/><Default>" + mark +
         "</Default></Properties></Function>";
}

// A menu item with its containers present but empty and both process ids set to 0, so that only
// MenuItemId can be at fault. An empty `id` still produces the element, with blank text.
std::string MenuItemXml(const std::string& id) {
  return "<MenuItem><MenuItemId>" + id +
         "</MenuItemId><Key/><Type/><Description><Languages/></Description>"
         "<BusinessProcessProperties><ActId>0</ActId><SubProId>0</SubProId><Functions/><Filters/>"
         "</BusinessProcessProperties><MenuItems/></MenuItem>";
}

// The rows of one table share the document loaded in SetUp, so a row that changed it would be seen
// by the rows after it.
class AccessErrors : public AccessTest {
 protected:
  // Returned by value and used as a temporary in the rows. The elements it is bound to belong to
  // `doc`, which the test object holds for the whole test.
  cProfiles fixtureProfiles() {
    cProfiles p;
    p.SetProfilesXML(profiles());
    return p;
  }
  cServers fixtureServers() {
    cServers s;
    s.SetServersXML(servers());
    return s;
  }
};

// Expected codes in the order of the three tables: an element or object that is not there, text
// that is not a number, and a number beyond the 32-bit range.
constexpr int32_t k91 = com::kObjectNotSet;
constexpr int32_t k13 = com::kTypeMismatch;
constexpr int32_t k6 = com::kOverflow;

// A row is a name, the action, the code and the full source text. Every entry in that text has a
// space on both sides, so two joined entries are parted by two spaces, as in "
// cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML() ". An edit to the expected strings must
// keep both spaces.
TEST_F(AccessErrors, MissingElementsAndObjects) {
  model_test::ExpectErrors({
      {"FunctionWithoutMark",
       [&] {
         // Properties is there but holds no Default. Binding accepts that, and the error comes
         // only when the value is read, which is why the source names the getter alone.
         Bound<cFunction>(&cFunction::SetFunctionXML, "<Function><Properties/></Function>")
             ->GetDefaultValue();
       },
       k91, " cFunction.GetDefaultValue() "},
      {"UnboundFunctions", [&] { cFunctions().GetFunctionsAsCollection(); }, k91,
       " cFunctions.GetFunctionsAsCollection() "},
      {"AddNoFunction",
       [&] { Bound<cFunctions>(&cFunctions::SetFunctionsXML, "<Functions/>")->AddFunction(nullptr); }, k91,
       " cFunctions.AddFunction() "},
      {"FilterWithoutValueLiteral",
       [&] { Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->SetAtrValue("x"); }, k91,
       " cFilter.SetAtrValue() "},
      {"FilterWithoutValueBuiltIn",
       [&] { Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->SetAtrValueAsKorvanAttribute("NOW"); }, k91,
       " cFilter.SetAtrValue() "},
      {"FilterWithoutEvalType", [&] { Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->GetEvalType(); },
       k91, " cFilter.GetEvalType() "},
      {"MenuItemBoundToNothing", [&] { cMenuItem().SetMenuItemXML(xml::Node()); }, k91,
       " cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML() "},
      {"MenuItemAbsentFromTree", [&] { fixtureProfiles().GetProfile("Clerk")->GetMenuItemFromTree("none"); },
       k91, " cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML()  cProfile.GetMenuItemFromTree() "},
      {"ModifyAbsentMenuItem",
       [&] {
         // The list holds id 1 and the replacement has id 2. With nothing to replace the call
         // raises, whereas ModifyActivity on cActivities adds an item it does not find.
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1") + "</MenuItems>")
             ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("2")));
       },
       k91, " cMenuItems.ModifyMenuItem() "},
      {"ModifyMenuItemWithoutDescription",
       [&] {
         // Both ids are 1 here, so a missing target cannot be the cause as in the row before. The
         // replacement itself is incomplete, with neither Key nor Description.
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1") + "</MenuItems>")
             ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML,
                                               "<MenuItem><MenuItemId>1</MenuItemId><Type/></MenuItem>"));
       },
       k91, " cMenuItems.ModifyMenuItem() "},
      {"ChildMenusWithoutContainer",
       [&] { Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->HasChildMenus(); }, k91,
       " cMenuItems.GetMenuItemsAsCollection()  cMenuItem.HasChildMenus() "},
      {"FunctionsWithoutContainer",
       [&] { Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->HasFunctions(); }, k91,
       " cFunctions.GetFunctionsAsCollection()  cMenuItem.HasFunctions() "},
      {"FunctionsSetterWithoutProperties",
       [&] {
         // The node passed in is valid; what is missing is BusinessProcessProperties, the parent
         // under which Functions belongs. The next row turns this round, with a complete item and
         // no node.
         Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->SetFunctionsXML(Bare("<Functions/>"));
       },
       k91, " cMenuItem.SetFunctionsXML() "},
      {"FiltersSetterWithNoNode",
       [&] { Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("1"))->SetFiltersXML(xml::Node()); },
       k91, " cMenuItem.SetFiltersXML() "},
      {"InsertUnboundMenuItem",
       [&] {
         // The new item was never bound or created, so it has no element that could be inserted.
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems/>")
             ->AddMenuItemBefore(std::make_shared<cMenuItem>(), 1);
       },
       k91, " cMenuItems.AddMenuItemBefore() "},
      {"EntityWithoutRights",
       [&] { Bound<cEntity>(&cEntity::SetEntityXML, "<Entity/>")->GetRightsAsCollection(); }, k91,
       " cRights.GetRightsAsCollection()  cEntity.GetRightsAsCollection() "},
      {"EntityBoundToNothing", [&] { cEntity().SetEntityXML(xml::Node()); }, k91,
       " cEntity.MakeCollections()  cEntity.SetEntityXML() "},
      {"ProfileBoundToNothing", [&] { cProfile().SetProfileXML(xml::Node()); }, k91,
       " cProfile.MakeCollections()  cProfile.SetProfileXML() "},
      {"UnboundProfileReset", [&] { cProfile().DeleteMenuItemsByAct(1); }, k91,
       " cProfile.DeleteMenuItemsByAct() "},
      {"UnboundProfileBatchReset",
       [&] {
         // The source holds only the name of the list form, with no entry from
         // DeleteMenuItemsByAct, so a caller can tell which of the two was used.
         cProfile().DeleteMenuItemsByActs({1, 2});
       },
       k91, " cProfile.DeleteMenuItemsByActs() "},
      {"SubProcessOfAnItemWithoutSubProId",
       [&] {
         // The item matches because its ActId is 4, but there is no SubProId element to take the
         // value 1. The update raises instead of adding the element or passing over the item.
         Bound<cProfiles>(
             &cProfiles::SetProfilesXML,
             "<Profiles><Profile><MenuItems><MenuItem><BusinessProcessProperties><ActId>4</ActId>"
             "</BusinessProcessProperties></MenuItem></MenuItems></Profile></Profiles>")
             ->UpdateSubProIdToActivities(4, 1);
       },
       k91, " cProfiles.UpdateSubProIdToActivities() "},
      {"OrganizationBoundToNothing", [&] { cBPOrganization().SetOrganizationXML(xml::Node()); }, k91,
       " cBPOrganization.MakeCollections()  cOrganization.SetOrganizationXML() "},
      {"OrganizationWithoutProfiles",
       [&] {
         // An organization can be bound without a Profiles element. The gap shows when the
         // collection is read, first in cProfiles and then in the organization, hence the two
         // entries.
         Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML, "<Organization/>")
             ->GetProfilesAsCollection();
       },
       k91, " cProfiles.GetProfilesAsCollection()  cBPOrganization.GetProfilesAsCollection() "},
      {"CopyOfMissingProfiles",
       [&] {
         // With `true` a copy is asked for, and a missing element cannot be copied. The
         // organization detects this itself, so cProfiles does not appear in the source.
         Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML, "<Organization/>")
             ->GetProfilesAsXML(true);
       },
       k91, " cBPOrganization.GetProfilesAsXML() "},
      {"AddUnboundOrganization",
       [&] {
         // Adding needs the element of the new organization, and this one has none. No getter is
         // named in the source, unlike in the Modify rows that follow.
         Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
             ->AddOrganization(std::make_shared<cBPOrganization>());
       },
       k91, " cBPOrganizations.AddOrganization() "},
      {"ModifyUnboundOrganization",
       [&] {
         // Modify begins by reading the id of the organization it is given, so an unbound one
         // already fails in GetOrgId.
         Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
             ->ModifyOrganization(std::make_shared<cBPOrganization>());
       },
       k91, " cBPOrganization.GetOrgId()  cBPOrganizations.ModifyOrganization() "},
      {"ModifyOrganizationWithoutUnit",
       [&] {
         // OrgId is present this time, so the failure moves on to the read of the unit id.
         // Together with the row above this pins the order of the two reads.
         Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
             ->ModifyOrganization(Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML,
                                                         "<Organization><OrgId>1</OrgId></Organization>"));
       },
       k91, " cBPOrganization.GetUoId()  cBPOrganizations.ModifyOrganization() "},
      {"UserWithoutLastName",
       [&] { Bound<cBPUser>(&cBPUser::SetUserXML, "<User><FirstName/></User>")->GetCompleteUserName(); }, k91,
       " cBPUser.GetLastName()  cBPUser.GetCompleteUserName() "},
      {"UserWithoutFirstName",
       [&] { Bound<cBPUser>(&cBPUser::SetUserXML, "<User><LastName/></User>")->GetCompleteUserName(); }, k91,
       " cBPUser.GetFirstName()  cBPUser.GetCompleteUserName() "},
      {"UnboundUser", [&] { cBPUser().SetGender("F"); }, k91, " cBPUser.SetGender() "},
      {"ServerBoundToNothing", [&] { cServer().SetServerXML(xml::Node()); }, k91, " cServer.SetServerXML() "},
      {"AddNoServer", [&] { fixtureServers().AddServer(nullptr); }, k91, " cServers.AddServer() "},
      {"AddUnboundServer", [&] { fixtureServers().AddServer(std::make_shared<cServer>()); }, k91,
       " cServers.AddServer() "},
      {"ModifyServerWithoutId",
       [&] { fixtureServers().ModifyServer(Bound<cServer>(&cServer::SetServerXML, "<Server/>")); }, k91,
       " cServer.GetServerId()  cServers.ModifyServer() "},
      {"DateOfARecordWithoutIt", [&] { fixtureServers().GetServer("http://bare.example")->SetDate("1"); },
       k91, " cServer.SetDate() "},
      {"OrganizationsSetterWithNoNode",
       [&] { fixtureServers().GetServer("http://bare.example")->SetOrganizationsXML(xml::Node()); }, k91,
       " cServer.SetOrganizationsXML() "},
  });
}

// Here the elements exist but their text is no whole number, which gives kTypeMismatch instead of
// kObjectNotSet. Blank text counts as no number too: these getters do not read it as 0, while
// cActivity.GetSubProId does.
TEST_F(AccessErrors, TextThatIsNoNumber) {
  model_test::ExpectErrors({
      {"MarkNotANumber",
       [&] { Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("1", "yes"))->GetDefaultValue(); }, k13,
       " cFunction.GetDefaultValue() "},
      {"FunctionIdNotANumber",
       [&] { Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("x"))->GetFunctionId(); }, k13,
       " cFunction.GetFunctionId() "},
      {"NewFunctionIdOverText",
       [&] {
         // The valid id 2 does not help. The search for a new id does not skip an entry it cannot
         // read, so one bad id makes the whole call fail.
         Bound<cFunctions>(&cFunctions::SetFunctionsXML,
                           "<Functions>" + FunctionXml("2") + FunctionXml("x") + "</Functions>")
             ->GetNewFunctionId();
       },
       k13, " cFunctions.GetNewFunctionId() "},
      {"ModifyFunctionWithTextId",
       [&] {
         // The list is empty, yet the call fails, because the id of the given function is read
         // before an empty list could matter. The blank Id gives the inner entry for
         // GetFunctionId.
         Bound<cFunctions>(&cFunctions::SetFunctionsXML, "<Functions/>")
             ->ModifyFunction(Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("")));
       },
       k13, " cFunction.GetFunctionId()  cFunctions.ModifyFunction() "},
      {"FilterIdNotANumber",
       [&] {
         Bound<cFilter>(&cFilter::SetFilterXML, "<Filter><FilterId>a</FilterId></Filter>")->GetFilterId();
       },
       k13, " cFilter.GetFilterId() "},
      {"NewFilterIdOverText",
       [&] {
         Bound<cFilters>(&cFilters::SetFiltersXML,
                         "<Filters><Filter><FilterId>a</FilterId></Filter></Filters>")
             ->GetNewFilterId();
       },
       k13, " cFilters.GetNewFilterId() "},
      {"ModifyFilterWithTextId",
       [&] {
         // The FilterId element is present but blank, hence a type mismatch; without the element
         // the code would be the one for a missing object.
         Bound<cFilters>(&cFilters::SetFiltersXML, "<Filters/>")
             ->ModifyFilter(Bound<cFilter>(&cFilter::SetFilterXML, "<Filter><FilterId/></Filter>"));
       },
       k13, " cFilter.GetFilterId()  cFilters.ModifyFilter() "},
      {"NewMenuItemIdOverText",
       [&] {
         // The text must be a number as a whole. "1-2" is neither cut down to its leading 1 nor
         // worked out as a difference.
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1-2") + "</MenuItems>")
             ->GetNewMenuItemId();
       },
       k13, " cMenuItems.GetNewMenuItemId() "},
      {"ModifyMenuItemWithTextId",
       [&] {
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems/>")
             ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("")));
       },
       k13, " cMenuItem.GetMenuItemId()  cMenuItems.ModifyMenuItem() "},
      {"BlankNetIdOfANewEntity",
       [&] {
         // Create binds the entity to a new element whose NetId is there but blank, so the id has
         // to be set before it can be read as a number.
         cEntity made;
         made.Create();
         made.GetNetId();
       },
       k13, " cEntity.GetNetId() "},
      {"BlankPngId", [&] { fixtureServers().GetServer("http://bare.example")->GetPngId(); }, k13,
       " cServer.GetPngId() "},
      {"VersionIdNotANumber", [&] { fixtureServers().GetServer("http://bare.example")->GetVersionId(); }, k13,
       " cServer.GetVersionId() "},
  });
}

// 2147483647 is the largest value of a signed 32-bit integer. It can be read as an id, but the
// next id, 2147483648, does not fit, and the methods must raise kOverflow instead of wrapping
// round to a negative id. The last row has the larger number in the text itself, so there the
// plain getter fails.
TEST_F(AccessErrors, IdentifiersPastTheLargest) {
  model_test::ExpectErrors({
      {"NewFunctionIdPastTheLargest",
       [&] {
         Bound<cFunctions>(&cFunctions::SetFunctionsXML,
                           "<Functions>" + FunctionXml("2147483647") + "</Functions>")
             ->GetNewFunctionId();
       },
       k6, " cFunctions.GetNewFunctionId() "},
      {"NewFilterIdPastTheLargest",
       [&] {
         Bound<cFilters>(&cFilters::SetFiltersXML,
                         "<Filters><Filter><FilterId>2147483647</FilterId></Filter></Filters>")
             ->GetNewFilterId();
       },
       k6, " cFilters.GetNewFilterId() "},
      {"NewMenuItemIdPastTheLargest",
       [&] {
         Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML,
                           "<MenuItems>" + MenuItemXml("2147483647") + "</MenuItems>")
             ->GetNewMenuItemId();
       },
       k6, " cMenuItems.GetNewMenuItemId() "},
      {"FunctionIdTooLarge",
       [&] { Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("2147483648"))->GetFunctionId(); }, k6,
       " cFunction.GetFunctionId() "},
  });
}

// What a failure leaves behind: nothing is undone, nothing after the failing step happens.
class AccessFailureState : public AccessTest {};

// The marks are cleared one by one in document order and the error ends the loop, with no rollback
// of what was already written.
TEST_F(AccessFailureState, ClearDefaultStopsAtTheFunctionWithoutMark) {
  // The first and third functions are marked 1 and the one between has no Default. This handle and
  // the wrapper share the same element, so partial changes can be read from it afterwards.
  xml::Node container = Bare("<Functions>" + FunctionXml("1", "1") + "<Function><Properties/></Function>" +
                             FunctionXml("3", "1") + "</Functions>");
  cFunctions functions;
  functions.SetFunctionsXML(container);
  EXPECT_COM_ERROR(functions.ClearDefaultFunction(), k91, " cFunctions.ClearDefaultFunction() ");
  std::vector<std::string> marks;
  // The path matches only functions that have a Default, so the middle one adds nothing and two
  // marks are expected from three functions.
  for (const xml::Node& n : container.selectNodes("Function/Properties/Default")) marks.push_back(n.text());
  // "0" is the first function, cleared before the error, and "1" is the third, which was never
  // reached.
  EXPECT_EQ(marks, (std::vector<std::string>{"0", "1"}));
}

// The node has to be checked before the old container is taken out; in the reverse order a refused
// call would leave the item without its Functions element.
TEST_F(AccessFailureState, SetterFailuresLeaveTheContainersInPlace) {
  auto item = Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("1"));
  std::shared_ptr<cFunctions> functions = item->GetFunctions();
  // Kept as text because the node is a live handle: comparing it with itself later would hide a
  // change.
  std::string before = item->GetXMLNode().xml();
  EXPECT_COM_ERROR(item->SetFunctionsXML(xml::Node()), k91, " cMenuItem.SetFunctionsXML() ");
  EXPECT_EQ(item->GetXMLNode().xml(), before);
  // Compares pointers, so the item must still hold the very same wrapper and not an equal one made
  // anew.
  EXPECT_EQ(item->GetFunctions(), functions);
  EXPECT_TRUE(functions->GetFunctionsAsCollection().empty());
}

// Create on a server that is already bound must finish building the new record before it lets go
// of the old one. The template lacks only User, so the failure comes while the record is being put
// together, not while the file is read.
TEST_F(AccessFailureState, ServerCreateWithoutUserInTheTemplateKeepsTheBinding) {
  testkit::TempDir templates;
  // The whole tree is copied first and then one file is overwritten, so the other templates stay
  // available and Server.xml is the only difference.
  testkit::CopyTree(testkit::DataPath("templates"), templates.path() + "/t");
  testkit::WriteAll(templates.path() + "/t/Server.xml",
                    "<Server><ServerId/><PngId/><VersionId/><LastUpdate><DateValue/><TimeValue/></LastUpdate>"
                    "<Organizations/></Server>");
  cServers list;
  list.SetServersXML(servers());
  auto stored = list.GetServer("http://repo.example/bp");
  xml::Node record = stored->GetXMLNode();
  // Switched only now, after the stored record has been bound, and it affects the template lookups
  // from here on.
  home.useTemplates(templates.path() + "/t");
  com::ComError e = testkit::Catch([&] { stored->Create(); });
  // Only the end of the source is compared, since inner steps may put their own entries before it.
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cServer.Create() ")) << e.source();
  // Node equality means the same element, not equal text. The next line checks that the child
  // wrapper for the user also still belongs to the old record.
  EXPECT_EQ(stored->GetXMLNode(), record);
  EXPECT_EQ(stored->GetUser()->GetFirstName(), "Ana");
}

// With an empty template folder each Create must fail, add its own name last in the source and
// leave the new object unbound.
TEST_F(AccessFailureState, MissingTemplateReachesTheCallerOfCreate) {
  testkit::TempDir empty;
  home.useTemplates(empty.path());
  struct Case {
    const char* tail;
    std::function<xml::Node()> create;
  };
  // The objects are declared outside the loop because the lambdas hold them by reference and their
  // state is read again after it.
  cFunction function;
  cFilter filter;
  cMenuItem item;
  cEntity entity;
  cRight right;
  cProfile profile;
  cBPUser user;
  cBPOrganization organization;
  cServer server;
  for (const Case& c : {Case{" cFunction.Create() ", [&] { return function.Create(); }},
                        Case{" cFilter.Create() ", [&] { return filter.Create(); }},
                        Case{" cMenuItem.Create() ", [&] { return item.Create(); }},
                        Case{" cEntity.Create() ", [&] { return entity.Create(); }},
                        Case{" cRight.Create() ", [&] { return right.Create(); }},
                        Case{" cProfile.Create() ", [&] { return profile.Create(); }},
                        Case{" cBPUser.Create() ", [&] { return user.Create(); }},
                        Case{" cBPOrganization.Create() ", [&] { return organization.Create(); }},
                        Case{" cServer.Create() ", [&] { return server.Create(); }}}) {
    com::ComError e = testkit::Catch([&] { c.create(); });
    EXPECT_TRUE(testkit::EndsWith(e.source(), c.tail)) << e.source();
    EXPECT_NE(e.description().find("DOM : "), std::string::npos) << e.description();
  }
  EXPECT_FALSE(function.GetXMLNode());  // a new object stays unbound
  EXPECT_FALSE(server.GetXMLNode());
  EXPECT_FALSE(user.GetUserXML());
}

}  // namespace
