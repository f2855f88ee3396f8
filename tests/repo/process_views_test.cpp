#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cProcess.h"
#include "cProcesses.h"
#include "cUser.h"
#include "cVersion.h"
#include "cVersions.h"
#include "testkit.h"

namespace {

// The process answer of the fixture: process 12 with versions "07", "7" and "08", process 13
// without versions.
class ProcessViews : public ::testing::Test {
 protected:
  void SetUp() override {
    processes.SetProcessesXML(testkit::ReadAll(testkit::Fixture("repo/processes.xml")));
    list = processes.GetProcessesAsCollection();
    ASSERT_EQ(list.size(), 2u);
    versions = list[0]->GetVersions();
  }

  std::shared_ptr<cVersion> versionAt(size_t index) const {
    return versions->GetVersionsAsCollection().at(index);
  }

  cProcesses processes;
  model::Collection<cProcess> list;
  std::shared_ptr<cVersions> versions;
};

TEST_F(ProcessViews, ListsProcessesAndVersionsInAnswerOrderWithNewViewsEachCall) {
  EXPECT_EQ(list[0]->GetPngId(), 12);
  EXPECT_EQ(list[1]->GetPngId(), 13);
  EXPECT_NE(processes.GetProcessesAsCollection()[0], list[0]);
  EXPECT_EQ(list[0]->GetVersions(), versions);

  model::Collection<cVersion> first = versions->GetVersionsAsCollection();
  model::Collection<cVersion> second = versions->GetVersionsAsCollection();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(first[1], second[1]);
  EXPECT_EQ(first[1]->GetVersionId(), 7);
  EXPECT_EQ(first[1]->GetUserProperties(), first[1]->GetUserProperties());
}

// The look-up compares the VersionId text with the plain decimal form of the number: the
// leading-zero "07" that comes first is passed over and "08" is not version 8.
TEST_F(ProcessViews, LooksUpVersionsByTheLiteralDecimalText) {
  std::shared_ptr<cVersion> seven = versions->GetVersion(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->GetDefaultDescription(), "Orders");
  EXPECT_EQ(versions->GetVersion(8), nullptr);
  EXPECT_FALSE(versions->GetVersionAsXML(8));
  EXPECT_EQ(versions->GetVersion(0), nullptr);

  // The element handed out is the live node: a change to it shows in a later read.
  xml::Node node = versions->GetVersionAsXML(7);
  ASSERT_TRUE(node);
  node.selectSingleNode("Active").setText("0");
  EXPECT_EQ(seven->GetActiveValue(), 0);
  EXPECT_EQ(versions->GetVersion(7)->GetActiveValue(), 0);
}

TEST_F(ProcessViews, ReadsDescriptionsByLanguageAsValues) {
  std::shared_ptr<cVersion> seven = versions->GetVersion(7);
  EXPECT_EQ(seven->GetDescriptionsWithLanguages(), (std::vector<std::string>{"1 - Pedidos", "2 - Orders"}));
  EXPECT_EQ(seven->GetDescriptionInLanguage("1"), "Pedidos");
  EXPECT_EQ(seven->GetDescriptionInLanguage("9"), "");
  EXPECT_EQ(seven->GetDescriptionInLanguage("1' or '1'='1"), "");
  // Without an entry marked default, the first entry's description is the default one.
  EXPECT_EQ(versionAt(0)->GetDefaultDescription(), "Primera");
  EXPECT_EQ(versionAt(2)->GetDescriptionsWithLanguages(), std::vector<std::string>{});
  EXPECT_COM_ERROR(versionAt(2)->GetDefaultDescription(), com::kObjectNotSet,
                   " cVersion.GetDefaultDescription() ");
}

TEST_F(ProcessViews, DefinitionIsTheProcessDocumentWithoutDeclaration) {
  std::string definition = versions->GetVersion(7)->GetDefinition();
  EXPECT_EQ(definition.find("<?xml"), std::string::npos);
  xml::Document reparsed;
  ASSERT_TRUE(reparsed.loadXML(definition)) << definition;
  EXPECT_EQ(reparsed.documentElement().nodeName(), "BPDefinition");
  EXPECT_EQ(reparsed.selectSingleNode("BPDefinition/Properties/Name").text(), "Orders");
  EXPECT_COM_ERROR(versionAt(0)->GetDefinition(), com::kObjectNotSet, " cVersion.GetDefinition() ");
}

// A server that writes its answer with Python's ElementTree declares every namespace once, on the
// answer's root: the definition still reads its pictures' bytes, typed in that namespace.
TEST(ProcessDefinition, KeepsTheNamespacesTheAnswerDeclaresAboveIt) {
  cProcesses answer;
  answer.SetProcessesXML(
      "<BusinessProcessGetAllResult "
      "xmlns:ns0=\"urn:schemas-microsoft-com:datatypes\"><Process><PngId>12</PngId>"
      "<Versions><Version><VersionId>1</VersionId><Definition><BPDefinition><Properties>"
      "<Graphic ns0:dt=\"bin.base64\">QUJD</Graphic></Properties></BPDefinition></Definition></Version>"
      "</Versions></Process></BusinessProcessGetAllResult>");
  const std::shared_ptr<cVersion> version =
      answer.GetProcessesAsCollection().at(0)->GetVersions()->GetVersion(1);
  ASSERT_TRUE(version);
  xml::Document definition;
  ASSERT_TRUE(definition.loadXML(version->GetDefinition())) << definition.parseError().reason;
  const xml::Node graphic = definition.selectSingleNode("/BPDefinition/Properties/Graphic");
  EXPECT_EQ(graphic.dataType(), "bin.base64");
  EXPECT_EQ(graphic.nodeTypedValue(), (std::vector<uint8_t>{'A', 'B', 'C'}));
}

TEST_F(ProcessViews, LastUpdateTextsKeepTheirDigitsAndReadBlankAsZero) {
  std::shared_ptr<cVersion> seven = versions->GetVersion(7);
  EXPECT_EQ(seven->GetLastUpdate(), "45000");
  EXPECT_EQ(seven->GetLastUpdateTime(), "05");
  EXPECT_EQ(versionAt(0)->GetLastUpdate(), "0");
  EXPECT_EQ(versionAt(0)->GetLastUpdateTime(), "0");
  EXPECT_COM_ERROR(versionAt(2)->GetLastUpdate(), com::kObjectNotSet, " cVersion.GetLastUpdate() ");
}

TEST_F(ProcessViews, PublishingUserAndOrganisationsAreLiveChildrenOfTheVersion) {
  std::shared_ptr<cVersion> seven = versions->GetVersion(7);
  EXPECT_EQ(seven->GetUserProperties()->GetCompleteUserName(), "Doe,Jane");
  EXPECT_EQ(seven->GetUserProperties()->GetEMail(), "jane@example.com");
  xml::Node organizations = seven->GetBPOrganizations();
  ASSERT_TRUE(organizations);
  EXPECT_EQ(organizations.selectSingleNode("Organization/OrgDescription").text(), "Acme");
  organizations.selectSingleNode("Organization/OrgId").setText("5");
  EXPECT_EQ(seven->GetBPOrganizations().selectSingleNode("Organization/OrgId").text(), "5");

  // A version without them: no organisations, and a user view without an element.
  std::shared_ptr<cVersion> bare = versionAt(2);
  EXPECT_FALSE(bare->GetBPOrganizations());
  ASSERT_NE(bare->GetUserProperties(), nullptr);
  EXPECT_COM_ERROR(bare->GetUserProperties()->GetUsrId(), com::kObjectNotSet, " cUser.GetUsrId() ");
}

TEST_F(ProcessViews, NumbersFailAsTheConversionDoes) {
  EXPECT_COM_ERROR(versionAt(0)->GetActiveValue(), com::kTypeMismatch, " cVersion.GetActiveValue() ");
  EXPECT_EQ(versionAt(0)->GetVersionId(), 7);  // "07" reads as the number 7, though it is not looked up by it
  // Process 13 has no versions: its version list fails every read.
  std::shared_ptr<cVersions> none = list[1]->GetVersions();
  ASSERT_NE(none, nullptr);
  EXPECT_COM_ERROR(none->GetVersion(1), com::kObjectNotSet, " cVersions.GetVersion() ");
  EXPECT_COM_ERROR(none->GetVersionsAsCollection(), com::kObjectNotSet,
                   " cVersions.GetVersionsAsCollection() ");

  cProcess unset;
  EXPECT_COM_ERROR(unset.SetProcessXML({}), com::kObjectNotSet, " cProcess.SetProcessXML() ");
}

}  // namespace
