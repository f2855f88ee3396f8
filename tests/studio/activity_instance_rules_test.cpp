/*
 * Checks the rules behind an activity's in-box settings: which attributes can be picked, how the
 * picked ones are written, and which parts are shown. The fixture loads one XML document for each
 * test and hands its nodes to the attribute collection and the activity. What the rules write
 * through the activity is therefore read back from that document by path. The in-box templates lie
 * in the same document, as input for the merge and store tests.
 */
#include "activity_instance_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cActivity.h"
#include "cAttributes.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "xml/xml.h"

namespace {

using VireoStudio::AttributeRow;
using VireoStudio::InBoxFlags;

// A process with the engine's reserved attributes among its own, one activity whose in-box
// shows "Customer", the reserved "ReturnData", an attribute the process no longer has and the
// empty template, and in-box templates of every kind of description.
const char* const kProcess = R"(<Process>
  <Attributes>
    <Attribute><AtrId>Amount</AtrId><Description><Languages>
      <Language><LanguageId>English</LanguageId><Description><![CDATA[The amount]]></Description><Default>1</Default></Language>
      <Language><LanguageId>Spanish</LanguageId><Description><![CDATA[El importe]]></Description><Default>0</Default></Language>
    </Languages></Description></Attribute>
    <Attribute><AtrId>ReturnData</AtrId><Description><Languages/></Description></Attribute>
    <Attribute><AtrId> PathFilesUpload </AtrId><Description><Languages/></Description></Attribute>
    <Attribute><AtrId>DataFilesUpload</AtrId><Description><Languages/></Description></Attribute>
    <Attribute><AtrId>datafilesupload</AtrId><Description><Languages/></Description></Attribute>
    <Attribute><AtrId>Customer</AtrId><Description><Languages>
      <Language><LanguageId>Spanish</LanguageId><Description><![CDATA[Cliente]]></Description><Default>1</Default></Language>
    </Languages></Description></Attribute>
    <Attribute><AtrId>Region</AtrId><Description><Languages/></Description></Attribute>
  </Attributes>
  <Activity>
    <ActId>2</ActId>
    <PreStates/><PosStates/><PosSubProcesses/><Due><WorkDays/></Due><Events/><ExtendedPropertiesGroups/>
    <Simulation/><DeepView/>
    <InsAttributes>
      <Attribute><AtrId><![CDATA[Customer]]></AtrId><Description><Languages/></Description></Attribute>
      <Attribute><AtrId><![CDATA[ReturnData]]></AtrId><Description><Languages/></Description></Attribute>
      <Attribute><AtrId><![CDATA[Gone]]></AtrId><Description><Languages/></Description></Attribute>
      <Attribute><AtrId/><Description><Languages/></Description></Attribute>
    </InsAttributes>
    <InBoxConfig><Items><Item>
      <MonoInstanceBotton><Visible>True</Visible></MonoInstanceBotton>
      <Instance><Visible>False</Visible></Instance>
      <From><Visible>1</Visible></From>
      <Due><Visible>True</Visible></Due>
    </Item></Items></InBoxConfig>
  </Activity>
  <Templates>
    <Attribute case="blank"><AtrId/><Description><Languages/></Description></Attribute>
    <Attribute case="undecided"><AtrId/><Description><Languages>
      <Language><LanguageId><![CDATA[English]]></LanguageId><Description><![CDATA[kept]]></Description><Default>0</Default></Language>
    </Languages></Description></Attribute>
    <Attribute case="decided"><AtrId><![CDATA[Amount]]></AtrId><Description><Languages>
      <Language><LanguageId><![CDATA[Spanish]]></LanguageId><Description><![CDATA[Importe]]></Description><Default>1</Default></Language>
    </Languages></Description></Attribute>
  </Templates>
</Process>)";

// The order matters: merged entries are expected as English, then Spanish, and the store test uses
// a language's position here as the column of its expected texts.
const std::vector<std::string> kLanguages = {"English", "Spanish"};

class InstanceRules : public testing::Test {
 protected:
  void SetUp() override {
    prefs::PrepareConfigFolder();  // the shipped "DocLanguage" template
    // A fatal failure here ends the setup and skips the test body, so no test runs on nodes of a
    // document that did not load.
    ASSERT_TRUE(doc.loadXML(kProcess));
    attributes.SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
    activity.SetActivityXML(doc.selectSingleNode("/Process/Activity"));
  }

  // The node still belongs to doc, so a merge into it changes the document. The name is placed
  // between single quotes in the path and must not hold one itself.
  xml::Node inBoxTemplate(const std::string& name) const {
    return doc.selectSingleNode("/Process/Templates/Attribute[@case='" + name + "']");
  }
  // The query runs again at each call, so the result shows what has been stored up to then, in
  // document order.
  std::vector<xml::Node> stored() const {
    return doc.selectNodes("/Process/Activity/InsAttributes/Attribute");
  }

  // Each entry of a description block as "<id>=<default>".
  static std::vector<std::string> entries(const xml::Node& inBox) {
    // An empty default leaves nothing after the equals sign, as in "Spanish=", which keeps it
    // apart from an explicit "=0".
    std::vector<std::string> out;
    for (const xml::Node& entry : inBox.selectNodes("Description/Languages/Language"))
      out.push_back(entry.selectSingleNode("LanguageId").text() + "=" +
                    entry.selectSingleNode("Default").text());
    return out;
  }

  // Declared before the two objects that are given its nodes, so it is destroyed after them.
  xml::Document doc;
  cAttributes attributes;
  cActivity activity;
};

// Of the seven process attributes, three are reserved and Customer is already chosen, which leaves
// Amount, datafilesupload and Region. Descriptions are taken in Spanish, and one that is missing
// becomes an empty string.
TEST_F(InstanceRules, TheInBoxNeverOffersTheReservedAttributes) {
  const VireoStudio::InBoxLists lists = VireoStudio::FillInBoxLists(activity, attributes, "Spanish");
  // The ids are compared trimmed and case-sensitively; the chosen ones are not offered again.
  EXPECT_EQ(lists.available,
            (std::vector<AttributeRow>{{"Amount", "El importe"}, {"datafilesupload", ""}, {"Region", ""}}));
  // A reserved id the activity already shows stays chosen; an id the process lost and the
  // empty template are dropped.
  EXPECT_EQ(lists.chosen, (std::vector<AttributeRow>{{"Customer", "Cliente"}, {"ReturnData", ""}}));

  // The id with blanks around it shows that the check trims its argument itself, so callers need
  // not do so.
  for (const char* reserved : {"DataFilesUpload", " PathFilesUpload ", "ReturnData"})
    EXPECT_TRUE(VireoStudio::IsReservedInBoxAttribute(reserved)) << reserved;
  // Only outer blanks are ignored: a blank inside the id or a different letter case makes it an
  // ordinary attribute, and so does an empty id.
  for (const char* own : {"returndata", "Return Data", ""})
    EXPECT_FALSE(VireoStudio::IsReservedInBoxAttribute(own)) << own;
}

// The inBox value is matched against the "case" mark of a template, while name only labels the
// test.
struct MergeCase {
  const char* name;
  const char* inBox;
  std::vector<std::string> entries;
};

// GoogleTest finds this function through the namespace of MergeCase, so it has to stay beside the
// type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const MergeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class InBoxMerge : public InstanceRules, public testing::WithParamInterface<MergeCase> {};

// The in-box description takes the document's languages and default only while it has no
// default: one it already has stays the only one.
TEST_P(InBoxMerge, GivesADefaultOnlyToAnUndecidedDescription) {
  // The const covers only the handle: the merge changes the tree behind it, and the checks below
  // read the result through the same node.
  const xml::Node inBox = inBoxTemplate(GetParam().inBox);
  VireoStudio::MergeInBoxLanguages(inBox, kLanguages, "English");
  EXPECT_EQ(entries(inBox), GetParam().entries);
  EXPECT_EQ(inBox.selectNodes("Description/Languages/Language[Default='1']").size(), 1u);
}

// The undecided template already has English with default 0. The merge turns that entry into the
// default instead of adding a second one, and Spanish follows with an empty default. Test names
// must be unique and free of blanks, hence WithoutDefault.
INSTANTIATE_TEST_SUITE_P(Cases, InBoxMerge,
                         testing::Values(MergeCase{"Blank", "blank", {"English=1", "Spanish="}},
                                         MergeCase{"WithoutDefault", "undecided", {"English=1", "Spanish="}},
                                         MergeCase{"WithItsOwnDefault", "decided", {"Spanish=1"}}),
                         [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

TEST_F(InstanceRules, NoChosenColumnLeavesOneEmptyTemplate) {
  // The four stored entries are replaced by one. The template passed in names Amount and has a
  // Spanish entry, and neither may show up in the result.
  VireoStudio::StoreInBoxAttributes(activity, inBoxTemplate("decided"), attributes, {}, kLanguages);
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].selectSingleNode("AtrId").text(), "");
  EXPECT_TRUE(stored()[0].selectNodes("Description/Languages/Language").empty());
}

TEST_F(InstanceRules, EachChosenColumnIsDescribedInEveryLanguage) {
  const xml::Node inBox = inBoxTemplate("decided");
  // Both columns are built from this one template, so it must come out unchanged for the second
  // column and for later calls.
  const std::string before = inBox.xml();
  // The language list may mark its entries with "|", which is no part of the code.
  VireoStudio::StoreInBoxAttributes(activity, inBox, attributes, {"Customer", "Amount"},
                                    {"English|", "Spa|nish"});

  ASSERT_EQ(stored().size(), 2u);
  // Rows follow the order of the chosen ids, columns the order of kLanguages. Customer is
  // described only in Spanish, so its English text is empty.
  const std::vector<std::vector<std::string>> expected = {{"", "Cliente"}, {"The amount", "El importe"}};
  for (size_t i = 0; i < 2; ++i) {
    const xml::Node written = stored()[i];
    EXPECT_EQ(written.selectSingleNode("AtrId").firstChild().nodeType(), xml::NodeType::CData);
    EXPECT_EQ(written.selectSingleNode("AtrId").text(), i == 0 ? "Customer" : "Amount");
    // The template's Spanish default is kept; the English entry it lacked is added.
    EXPECT_EQ(entries(written), (std::vector<std::string>{"Spanish=1", "English="})) << i;
    for (size_t l = 0; l < kLanguages.size(); ++l) {
      const xml::Node description = written.selectSingleNode("Description/Languages/Language[LanguageId='" +
                                                             kLanguages[l] + "']/Description");
      // An empty description still has its one CDATA child, as for Customer in English.
      ASSERT_EQ(description.childNodes().size(), 1u);
      EXPECT_EQ(description.firstChild().nodeType(), xml::NodeType::CData);
      EXPECT_EQ(description.text(), expected[i][l]) << i << " " << kLanguages[l];
    }
  }
  // Merging in place would have left an English entry in the template.
  EXPECT_EQ(inBox.xml(), before);
}

TEST_F(InstanceRules, AColumnTheProcessLostChangesNothing) {
  const std::string before = doc.selectSingleNode("/Process/Activity/InsAttributes").xml();
  // The valid Customer comes before the lost Gone, so writing column by column until the error
  // would already have changed the stored list.
  EXPECT_THROW(VireoStudio::StoreInBoxAttributes(activity, inBoxTemplate("blank"), attributes,
                                                 {"Customer", "Gone"}, kLanguages),
               com::ComError);
  EXPECT_EQ(doc.selectSingleNode("/Process/Activity/InsAttributes").xml(), before);
}

TEST_F(InstanceRules, TheFlagsAreStoredAsTrueOrFalse) {
  // "1" reads as shown, a missing flag (Started) as hidden.
  EXPECT_EQ(VireoStudio::ReadInBoxFlags(activity), (InBoxFlags{false, true, false, true, true}));

  // The values stand for Started, MonoInstanceBotton, Instance, From and Due, in that order.
  // Started is passed as true here, but the activity has no such element and none is created, so
  // it reads back as false.
  VireoStudio::StoreInBoxFlags(activity, {true, false, true, false, false});
  const xml::Node item = doc.selectSingleNode("/Process/Activity/InBoxConfig/Items/Item");
  EXPECT_EQ(item.selectSingleNode("MonoInstanceBotton/Visible").text(), "False");
  EXPECT_EQ(item.selectSingleNode("Instance/Visible").text(), "True");
  EXPECT_EQ(item.selectSingleNode("From/Visible").text(), "False");
  EXPECT_EQ(item.selectSingleNode("Due/Visible").text(), "False");
  EXPECT_FALSE(item.selectSingleNode("Started"));
  EXPECT_EQ(VireoStudio::ReadInBoxFlags(activity), (InBoxFlags{false, false, true, false, false}));
}

}  // namespace
