#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "answer_document.h"
#include "cCategories.h"
#include "cCategory.h"
#include "cConnector.h"
#include "cConnectorType.h"
#include "cConnectors.h"
#include "cConnectorsTypes.h"
#include "cOrganization.h"
#include "cOrganizations.h"
#include "cProcesses.h"
#include "cUser.h"
#include "testkit.h"

namespace {

std::string FixtureText(const std::string& name) {
  return testkit::ReadAll(testkit::Fixture("repo/" + name));
}

cUser UserOf(const std::string& text) {
  cUser user;
  user.SetUsrXML(repo::AnswerRoot(text));
  return user;
}

TEST(UserView, CompleteNameJoinsLastAndFirstWithoutStrayCommas) {
  struct Case {
    const char* user;
    const char* expected;
  };
  const Case cases[] = {
      {"<U><LastName>X</LastName><FirstName>Y</FirstName></U>", "X,Y"},
      {"<U><LastName></LastName><FirstName>Y</FirstName></U>", "Y"},
      {"<U><LastName>X</LastName><FirstName/></U>", "X"},
      {"<U><LastName/><FirstName/></U>", ""},
      {"<U/>", ""},
      {"<U><LastName>de la Cruz</LastName><FirstName>Ana</FirstName></U>", "de la Cruz,Ana"},
  };
  for (const Case& c : cases) EXPECT_EQ(UserOf(c.user).GetCompleteUserName(), c.expected) << c.user;
}

TEST(UserView, MissingFieldsFailWithTheChainOfOperations) {
  cUser empty = UserOf("<U/>");
  EXPECT_EQ(empty.GetFirstName(), "");
  EXPECT_EQ(empty.GetLastName(), "");
  EXPECT_COM_ERROR(empty.GetUsrId(), com::kObjectNotSet, " cUser.GetUsrId() ");
  EXPECT_COM_ERROR(empty.GetGender(), com::kObjectNotSet, " cUser.GetGender() ");
  EXPECT_COM_ERROR(empty.GetEMail(), com::kObjectNotSet, " cUser.GetEMail() ");

  // A user with child nodes but no last name: the inner operation comes first in the source.
  cUser firstOnly = UserOf("<U><FirstName>Y</FirstName></U>");
  EXPECT_COM_ERROR(firstOnly.GetCompleteUserName(), com::kObjectNotSet,
                   " cUser.GetLastName()  cUser.GetCompleteUserName() ");

  cUser none;
  EXPECT_COM_ERROR(none.GetFirstName(), com::kObjectNotSet, " cUser.GetFirstName() ");
}

TEST(OrganizationViews, ListInAnswerOrderWithIdsTakenLiterally) {
  cOrganizations organizations;
  organizations.SetOrganizationsXML(FixtureText("organizations.xml"));
  model::Collection<cOrganization> list = organizations.GetOrganizationsAsCollection();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetDescription(), "Acme");
  EXPECT_EQ(list[0]->GetOrgId(), "1");
  EXPECT_EQ(list[0]->GetUoId(), "2");
  EXPECT_EQ(list[1]->GetOrgId(), "O'Brien's");
  EXPECT_EQ(list[1]->GetDescription(), "O'Brien & Sons");
  EXPECT_EQ(list[1]->GetUoId(), "x']|//*['");
  EXPECT_NE(organizations.GetOrganizationsAsCollection()[0], list[0]);

  cOrganization bare;
  bare.SetOrganizationXML(repo::AnswerRoot("<Organization><OrgId>1</OrgId></Organization>"));
  EXPECT_COM_ERROR(bare.GetUoId(), com::kObjectNotSet, " cOrganization.GetUoId() ");
}

TEST(ConnectorViews, FunctionIdIsANumberAndItsOtherFieldsTexts) {
  cConnectors connectors;
  connectors.SetConnectorsXML(FixtureText("functions.xml"));
  model::Collection<cConnector> list = connectors.GetConnectorsAsCollection();
  ASSERT_EQ(list.size(), 2u);
  const cConnector& mail = *list[0];
  EXPECT_EQ(mail.GetId(), 12);
  EXPECT_EQ(mail.GetDescription(), "Send mail");
  EXPECT_EQ(mail.GetType(), "07");
  EXPECT_EQ(mail.GetRemarks(), "SMTP");
  EXPECT_EQ(mail.GetVersion(), "1.2");
  EXPECT_EQ(mail.GetCategory(), "Mail");
  EXPECT_COM_ERROR(list[1]->GetId(), com::kTypeMismatch, " cConnector.GetId() ");
  EXPECT_COM_ERROR(list[1]->GetCategory(), com::kObjectNotSet, " cConnector.GetCategory() ");
}

// The function library keeps this text as its cache file: it must be the whole answer.
TEST(ConnectorViews, AsStringIsTheWholeAnswerWithoutDeclaration) {
  cConnectors connectors;
  connectors.SetConnectorsXML(FixtureText("functions.xml"));
  std::string text = connectors.GetConnectorsAsString();
  EXPECT_EQ(text.find("<?xml"), std::string::npos);
  xml::Document original;
  ASSERT_TRUE(original.loadXML(FixtureText("functions.xml")));
  EXPECT_EQ(text, original.documentElement().xml());

  cConnectors empty;
  empty.SetConnectorsXML("<Functions/>");
  EXPECT_EQ(empty.GetConnectorsAsString(), "<Functions/>");
  EXPECT_TRUE(empty.GetConnectorsAsCollection().empty());
}

TEST(ConnectorTypeViews, TypeIdStaysText) {
  cConnectorsTypes types;
  types.SetConnectorsTypesXML(FixtureText("connector_types.xml"));
  model::Collection<cConnectorType> list = types.GetConnectorsTypesAsCollection();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetId(), "07");
  EXPECT_EQ(list[0]->GetDescription(), "Web service");
  EXPECT_EQ(list[1]->GetId(), "COM");
}

TEST(CategoryViews, TheElementTextIsTheCategory) {
  cCategories categories;
  categories.SetCategoriesXML(FixtureText("categories.xml"));
  std::vector<std::string> names;
  for (const auto& category : categories.GetCategoriesAsCollection())
    names.push_back(category->GetDescription());
  EXPECT_EQ(names, (std::vector<std::string>{"Mail", "Files", "Accounts"}));
}

// Loads an answer text into a new list view of kind `View` and reads it through `Read`.
template <class View, void (View::*Load)(const std::string&), auto Read>
std::function<void(const std::string&)> LoadAndRead() {
  return [](const std::string& text) {
    View view;
    (view.*Load)(text);
    (view.*Read)();
  };
}

// Every list view over an answer that did not parse fails its reads with 91 and its own
// location as the whole source.
TEST(ListViews, AnswerThatIsNoXmlFailsEveryReadWith91) {
  struct Case {
    const char* source;
    std::function<void(const std::string&)> read;
  };
  const std::vector<Case> cases = {
      {" cOrganizations.GetOrganizationsAsCollection() ",
       LoadAndRead<cOrganizations, &cOrganizations::SetOrganizationsXML,
                   &cOrganizations::GetOrganizationsAsCollection>()},
      {" cConnectors.GetConnectorsAsCollection() ",
       LoadAndRead<cConnectors, &cConnectors::SetConnectorsXML, &cConnectors::GetConnectorsAsCollection>()},
      {" cConnectors.GetConnectorsAsString() ",
       LoadAndRead<cConnectors, &cConnectors::SetConnectorsXML, &cConnectors::GetConnectorsAsString>()},
      {" cConnectorsTypes.GetConnectorsTypesAsCollection() ",
       LoadAndRead<cConnectorsTypes, &cConnectorsTypes::SetConnectorsTypesXML,
                   &cConnectorsTypes::GetConnectorsTypesAsCollection>()},
      {" cCategories.GetCategoriesAsCollection() ",
       LoadAndRead<cCategories, &cCategories::SetCategoriesXML, &cCategories::GetCategoriesAsCollection>()},
      {" cProcesses.GetProcessesAsCollection() ",
       LoadAndRead<cProcesses, &cProcesses::SetProcessesXML, &cProcesses::GetProcessesAsCollection>()},
  };
  for (const Case& c : cases) {
    for (const char* text : {"", "not xml", "<html><body>Service Unavailable</html>"}) {
      com::ComError e = testkit::Catch([&] { c.read(text); });
      EXPECT_EQ(e.number(), com::kObjectNotSet) << c.source << text;
      EXPECT_EQ(e.source(), c.source) << text;
    }
  }
}

}  // namespace
