#include <gtest/gtest.h>

#include <functional>

#include "access_fixture.h"
#include "cCustomize.h"
#include "cServers.h"

namespace {

using access_test::AccessTest;

// A detached element parsed from `text`; the handle keeps its document alive.
xml::Node Bare(const std::string& text) {
  xml::Document d;
  EXPECT_TRUE(d.loadXML(text)) << text;
  return d.documentElement();
}

template <class T, class Bind>
std::shared_ptr<T> Bound(Bind bind, const std::string& text) {
  auto object = std::make_shared<T>();
  ((*object).*bind)(Bare(text));
  return object;
}

std::string FunctionXml(const std::string& id, const std::string& mark = "0") {
  return "<Function><Properties><Id>" + id +
         "</Id><Description/><TypeId/><Remarks/><Version/><Category/><Default>" + mark +
         "</Default></Properties></Function>";
}

std::string MenuItemXml(const std::string& id) {
  return "<MenuItem><MenuItemId>" + id +
         "</MenuItemId><Key/><Type/><Description><Languages/></Description>"
         "<BusinessProcessProperties><ActId>0</ActId><SubProId>0</SubProId><Functions/><Filters/>"
         "</BusinessProcessProperties><MenuItems/></MenuItem>";
}

class AccessErrors;

struct ErrorCase {
  const char* name;
  std::function<void(AccessErrors&)> body;
  int32_t number;
  const char* tail;
};

class AccessErrors : public AccessTest, public ::testing::WithParamInterface<ErrorCase> {
 public:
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

TEST_P(AccessErrors, NumberAndChainOfLocations) {
  const ErrorCase& c = GetParam();
  EXPECT_COM_ERROR(c.body(*this), c.number, c.tail);
}

constexpr int32_t k91 = com::kObjectNotSet;
constexpr int32_t k13 = com::kTypeMismatch;
constexpr int32_t k6 = com::kOverflow;

const ErrorCase kMissing[] = {
    {"FunctionWithoutMark",
     [](AccessErrors&) {
       Bound<cFunction>(&cFunction::SetFunctionXML, "<Function><Properties/></Function>")->GetDefaultValue();
     },
     k91, " cFunction.GetDefaultValue() "},
    {"UnboundFunctions", [](AccessErrors&) { cFunctions().GetFunctionsAsCollection(); }, k91,
     " cFunctions.GetFunctionsAsCollection() "},
    {"AddNoFunction",
     [](AccessErrors&) {
       Bound<cFunctions>(&cFunctions::SetFunctionsXML, "<Functions/>")->AddFunction(nullptr);
     },
     k91, " cFunctions.AddFunction() "},
    {"FilterWithoutValueLiteral",
     [](AccessErrors&) { Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->SetAtrValue("x"); }, k91,
     " cFilter.SetAtrValue() "},
    {"FilterWithoutValueBuiltIn",
     [](AccessErrors&) {
       Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->SetAtrValueAsKorvanAttribute("NOW");
     },
     k91, " cFilter.SetAtrValue() "},
    {"FilterWithoutEvalType",
     [](AccessErrors&) { Bound<cFilter>(&cFilter::SetFilterXML, "<Filter/>")->GetEvalType(); }, k91,
     " cFilter.GetEvalType() "},
    {"MenuItemBoundToNothing", [](AccessErrors&) { cMenuItem().SetMenuItemXML(xml::Node()); }, k91,
     " cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML() "},
    {"MenuItemAbsentFromTree",
     [](AccessErrors& t) { t.fixtureProfiles().GetProfile("Clerk")->GetMenuItemFromTree("none"); }, k91,
     " cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML()  cProfile.GetMenuItemFromTree() "},
    {"ModifyAbsentMenuItem",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1") + "</MenuItems>")
           ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("2")));
     },
     k91, " cMenuItems.ModifyMenuItem() "},
    {"ModifyMenuItemWithoutDescription",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1") + "</MenuItems>")
           ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML,
                                             "<MenuItem><MenuItemId>1</MenuItemId><Type/></MenuItem>"));
     },
     k91, " cMenuItems.ModifyMenuItem() "},
    {"ChildMenusWithoutContainer",
     [](AccessErrors&) { Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->HasChildMenus(); }, k91,
     " cMenuItems.GetMenuItemsAsCollection()  cMenuItem.HasChildMenus() "},
    {"FunctionsWithoutContainer",
     [](AccessErrors&) { Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->HasFunctions(); }, k91,
     " cFunctions.GetFunctionsAsCollection()  cMenuItem.HasFunctions() "},
    {"FunctionsSetterWithoutProperties",
     [](AccessErrors&) {
       Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, "<MenuItem/>")->SetFunctionsXML(Bare("<Functions/>"));
     },
     k91, " cMenuItem.SetFunctionsXML() "},
    {"FiltersSetterWithNoNode",
     [](AccessErrors&) {
       Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("1"))->SetFiltersXML(xml::Node());
     },
     k91, " cMenuItem.SetFiltersXML() "},
    {"InsertUnboundMenuItem",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems/>")
           ->AddMenuItemBefore(std::make_shared<cMenuItem>(), 1);
     },
     k91, " cMenuItems.AddMenuItemBefore() "},
    {"EntityWithoutRights",
     [](AccessErrors&) { Bound<cEntity>(&cEntity::SetEntityXML, "<Entity/>")->GetRightsAsCollection(); }, k91,
     " cRights.GetRightsAsCollection()  cEntity.GetRightsAsCollection() "},
    {"EntityBoundToNothing", [](AccessErrors&) { cEntity().SetEntityXML(xml::Node()); }, k91,
     " cEntity.MakeCollections()  cEntity.SetEntityXML() "},
    {"ProfileBoundToNothing", [](AccessErrors&) { cProfile().SetProfileXML(xml::Node()); }, k91,
     " cProfile.MakeCollections()  cProfile.SetProfileXML() "},
    {"UnboundProfileReset", [](AccessErrors&) { cProfile().DeleteMenuItemsByAct(1); }, k91,
     " cProfile.DeleteMenuItemsByAct() "},
    {"SubProcessOfAnItemWithoutSubProId",
     [](AccessErrors&) {
       Bound<cProfiles>(&cProfiles::SetProfilesXML,
                        "<Profiles><Profile><MenuItems><MenuItem><BusinessProcessProperties><ActId>4</ActId>"
                        "</BusinessProcessProperties></MenuItem></MenuItems></Profile></Profiles>")
           ->UpdateSubProIdToActivities(4, 1);
     },
     k91, " cProfiles.UpdateSubProIdToActivities() "},
    {"OrganizationBoundToNothing", [](AccessErrors&) { cBPOrganization().SetOrganizationXML(xml::Node()); },
     k91, " cBPOrganization.MakeCollections()  cOrganization.SetOrganizationXML() "},
    {"OrganizationWithoutProfiles",
     [](AccessErrors&) {
       Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML, "<Organization/>")
           ->GetProfilesAsCollection();
     },
     k91, " cProfiles.GetProfilesAsCollection()  cBPOrganization.GetProfilesAsCollection() "},
    {"CopyOfMissingProfiles",
     [](AccessErrors&) {
       Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML, "<Organization/>")
           ->GetProfilesAsXML(true);
     },
     k91, " cBPOrganization.GetProfilesAsXML() "},
    {"AddUnboundOrganization",
     [](AccessErrors&) {
       Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
           ->AddOrganization(std::make_shared<cBPOrganization>());
     },
     k91, " cBPOrganizations.AddOrganization() "},
    {"ModifyUnboundOrganization",
     [](AccessErrors&) {
       Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
           ->ModifyOrganization(std::make_shared<cBPOrganization>());
     },
     k91, " cBPOrganization.GetOrgId()  cBPOrganizations.ModifyOrganization() "},
    {"ModifyOrganizationWithoutUnit",
     [](AccessErrors&) {
       Bound<cBPOrganizations>(&cBPOrganizations::SetOrganizationsXML, "<Organizations/>")
           ->ModifyOrganization(Bound<cBPOrganization>(&cBPOrganization::SetOrganizationXML,
                                                       "<Organization><OrgId>1</OrgId></Organization>"));
     },
     k91, " cBPOrganization.GetUoId()  cBPOrganizations.ModifyOrganization() "},
    {"UserWithoutLastName",
     [](AccessErrors&) {
       Bound<cBPUser>(&cBPUser::SetUserXML, "<User><FirstName/></User>")->GetCompleteUserName();
     },
     k91, " cBPUser.GetLastName()  cBPUser.GetCompleteUserName() "},
    {"UserWithoutFirstName",
     [](AccessErrors&) {
       Bound<cBPUser>(&cBPUser::SetUserXML, "<User><LastName/></User>")->GetCompleteUserName();
     },
     k91, " cBPUser.GetFirstName()  cBPUser.GetCompleteUserName() "},
    {"UnboundUser", [](AccessErrors&) { cBPUser().SetGender("F"); }, k91, " cBPUser.SetGender() "},
    {"ServerBoundToNothing", [](AccessErrors&) { cServer().SetServerXML(xml::Node()); }, k91,
     " cServer.SetServerXML() "},
    {"AddNoServer", [](AccessErrors& t) { t.fixtureServers().AddServer(nullptr); }, k91,
     " cServers.AddServer() "},
    {"AddUnboundServer", [](AccessErrors& t) { t.fixtureServers().AddServer(std::make_shared<cServer>()); },
     k91, " cServers.AddServer() "},
    {"ModifyServerWithoutId",
     [](AccessErrors& t) {
       t.fixtureServers().ModifyServer(Bound<cServer>(&cServer::SetServerXML, "<Server/>"));
     },
     k91, " cServer.GetServerId()  cServers.ModifyServer() "},
    {"DateOfARecordWithoutIt",
     [](AccessErrors& t) { t.fixtureServers().GetServer("http://bare.example")->SetDate("1"); }, k91,
     " cServer.SetDate() "},
    {"OrganizationsSetterWithNoNode",
     [](AccessErrors& t) {
       t.fixtureServers().GetServer("http://bare.example")->SetOrganizationsXML(xml::Node());
     },
     k91, " cServer.SetOrganizationsXML() "},
};

const ErrorCase kNotANumber[] = {
    {"MarkNotANumber",
     [](AccessErrors&) {
       Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("1", "yes"))->GetDefaultValue();
     },
     k13, " cFunction.GetDefaultValue() "},
    {"FunctionIdNotANumber",
     [](AccessErrors&) { Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("x"))->GetFunctionId(); },
     k13, " cFunction.GetFunctionId() "},
    {"NewFunctionIdOverText",
     [](AccessErrors&) {
       Bound<cFunctions>(&cFunctions::SetFunctionsXML,
                         "<Functions>" + FunctionXml("2") + FunctionXml("x") + "</Functions>")
           ->GetNewFunctionId();
     },
     k13, " cFunctions.GetNewFunctionId() "},
    {"ModifyFunctionWithTextId",
     [](AccessErrors&) {
       Bound<cFunctions>(&cFunctions::SetFunctionsXML, "<Functions/>")
           ->ModifyFunction(Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("")));
     },
     k13, " cFunction.GetFunctionId()  cFunctions.ModifyFunction() "},
    {"FilterIdNotANumber",
     [](AccessErrors&) {
       Bound<cFilter>(&cFilter::SetFilterXML, "<Filter><FilterId>a</FilterId></Filter>")->GetFilterId();
     },
     k13, " cFilter.GetFilterId() "},
    {"NewFilterIdOverText",
     [](AccessErrors&) {
       Bound<cFilters>(&cFilters::SetFiltersXML, "<Filters><Filter><FilterId>a</FilterId></Filter></Filters>")
           ->GetNewFilterId();
     },
     k13, " cFilters.GetNewFilterId() "},
    {"ModifyFilterWithTextId",
     [](AccessErrors&) {
       Bound<cFilters>(&cFilters::SetFiltersXML, "<Filters/>")
           ->ModifyFilter(Bound<cFilter>(&cFilter::SetFilterXML, "<Filter><FilterId/></Filter>"));
     },
     k13, " cFilter.GetFilterId()  cFilters.ModifyFilter() "},
    {"NewMenuItemIdOverText",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems>" + MenuItemXml("1-2") + "</MenuItems>")
           ->GetNewMenuItemId();
     },
     k13, " cMenuItems.GetNewMenuItemId() "},
    {"ModifyMenuItemWithTextId",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML, "<MenuItems/>")
           ->ModifyMenuItem(Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("")));
     },
     k13, " cMenuItem.GetMenuItemId()  cMenuItems.ModifyMenuItem() "},
    {"BlankNetIdOfANewEntity",
     [](AccessErrors&) {
       cEntity made;
       made.Create();
       made.GetNetId();
     },
     k13, " cEntity.GetNetId() "},
    {"BlankPngId", [](AccessErrors& t) { t.fixtureServers().GetServer("http://bare.example")->GetPngId(); },
     k13, " cServer.GetPngId() "},
    {"VersionIdNotANumber",
     [](AccessErrors& t) { t.fixtureServers().GetServer("http://bare.example")->GetVersionId(); }, k13,
     " cServer.GetVersionId() "},
};

const ErrorCase kOverflow[] = {
    {"NewFunctionIdPastTheLargest",
     [](AccessErrors&) {
       Bound<cFunctions>(&cFunctions::SetFunctionsXML,
                         "<Functions>" + FunctionXml("2147483647") + "</Functions>")
           ->GetNewFunctionId();
     },
     k6, " cFunctions.GetNewFunctionId() "},
    {"NewFilterIdPastTheLargest",
     [](AccessErrors&) {
       Bound<cFilters>(&cFilters::SetFiltersXML,
                       "<Filters><Filter><FilterId>2147483647</FilterId></Filter></Filters>")
           ->GetNewFilterId();
     },
     k6, " cFilters.GetNewFilterId() "},
    {"NewMenuItemIdPastTheLargest",
     [](AccessErrors&) {
       Bound<cMenuItems>(&cMenuItems::SetMenuItemsXML,
                         "<MenuItems>" + MenuItemXml("2147483647") + "</MenuItems>")
           ->GetNewMenuItemId();
     },
     k6, " cMenuItems.GetNewMenuItemId() "},
    {"FunctionIdTooLarge",
     [](AccessErrors&) {
       Bound<cFunction>(&cFunction::SetFunctionXML, FunctionXml("2147483648"))->GetFunctionId();
     },
     k6, " cFunction.GetFunctionId() "},
};

std::string CaseName(const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Missing, AccessErrors, ::testing::ValuesIn(kMissing), CaseName);
INSTANTIATE_TEST_SUITE_P(NotANumber, AccessErrors, ::testing::ValuesIn(kNotANumber), CaseName);
INSTANTIATE_TEST_SUITE_P(Overflow, AccessErrors, ::testing::ValuesIn(kOverflow), CaseName);

// What a failure leaves behind: nothing is undone, nothing after the failing step happens.
class AccessFailureState : public AccessTest {};

TEST_F(AccessFailureState, ClearDefaultStopsAtTheFunctionWithoutMark) {
  xml::Node container = Bare("<Functions>" + FunctionXml("1", "1") + "<Function><Properties/></Function>" +
                             FunctionXml("3", "1") + "</Functions>");
  cFunctions functions;
  functions.SetFunctionsXML(container);
  EXPECT_COM_ERROR(functions.ClearDefaultFunction(), k91, " cFunctions.ClearDefaultFunction() ");
  std::vector<std::string> marks;
  for (const xml::Node& n : container.selectNodes("Function/Properties/Default")) marks.push_back(n.text());
  EXPECT_EQ(marks, (std::vector<std::string>{"0", "1"}));
}

TEST_F(AccessFailureState, SetterFailuresLeaveTheContainersInPlace) {
  auto item = Bound<cMenuItem>(&cMenuItem::SetMenuItemXML, MenuItemXml("1"));
  std::shared_ptr<cFunctions> functions = item->GetFunctions();
  std::string before = item->GetXMLNode().xml();
  EXPECT_COM_ERROR(item->SetFunctionsXML(xml::Node()), k91, " cMenuItem.SetFunctionsXML() ");
  EXPECT_EQ(item->GetXMLNode().xml(), before);
  EXPECT_EQ(item->GetFunctions(), functions);
  EXPECT_TRUE(functions->GetFunctionsAsCollection().empty());
}

TEST_F(AccessFailureState, ServerCreateWithoutUserInTheTemplateKeepsTheBinding) {
  testkit::TempDir templates;
  testkit::CopyTree(testkit::DataPath("templates"), templates.path() + "/t");
  testkit::WriteAll(templates.path() + "/t/Server.xml",
                    "<Server><ServerId/><PngId/><VersionId/><LastUpdate><DateValue/><TimeValue/></LastUpdate>"
                    "<Organizations/></Server>");
  cServers list;
  list.SetServersXML(servers());
  auto stored = list.GetServer("http://repo.example/bp");
  xml::Node record = stored->GetXMLNode();
  cCustomize().SetTemplatesPath(templates.path() + "/t");
  com::ComError e = testkit::Catch([&] { stored->Create(); });
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cServer.Create() ")) << e.source();
  EXPECT_EQ(stored->GetXMLNode(), record);
  EXPECT_EQ(stored->GetUser()->GetFirstName(), "Ana");
}

TEST_F(AccessFailureState, MissingTemplateReachesTheCallerOfCreate) {
  testkit::TempDir empty;
  cCustomize().SetTemplatesPath(empty.path());
  struct Case {
    const char* tail;
    std::function<xml::Node()> create;
  };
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
