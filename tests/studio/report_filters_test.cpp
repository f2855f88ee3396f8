#include "report_filters.h"

#include <string>
#include <vector>

#include "passes_fixture.h"

namespace {

using passes_test::PassesTest;
using Strings = std::vector<std::string>;

const std::string kFilter1 = "/BPDefinition/ReportsFilter/ReportFilter[ReportId='1']";
const std::string kFilter2 = "/BPDefinition/ReportsFilter/ReportFilter[ReportId='2']";

class ReportFiltersTest : public PassesTest {
 protected:
  void SetUp() override { Open("claims_walk.xml"); }
};

TEST_F(ReportFiltersTest, StaleRowsAreDroppedAndFiltersStay) {
  VireoStudio::VerifyReportsData(doc, process);
  // Net 9 does not exist (its shape rows go with it) and "x" names no net.
  EXPECT_EQ(Texts(kFilter1 + "/Nets/Net/NetId"), (Strings{"1", "2"}));
  // Rows of deleted activities, initial activities, external processes, states and sub-processes
  // go; the final activity's and the refined activity's rows stay whatever they name.
  EXPECT_EQ(Texts(kFilter1 + "/Nets/Net[NetId='1']/Entities/Entity/BPEntityId"),
            (Strings{"1", "3", "999", "7", "10", "0"}));
  // Profile ids are matched as they are written, apostrophe and case included.
  EXPECT_EQ(Texts(kFilter1 + "/Profiles/Profile/PfrId"), (Strings{"Clerk", "Boss's desk"}));
  // A filter whose rows are all gone is still there.
  EXPECT_EQ(Texts(kFilter2 + "/Description"), (Strings{"Nothing left"}));
  EXPECT_EQ(doc.selectNodes(kFilter2 + "/Nets/Net").size(), 0u);
  EXPECT_EQ(doc.selectNodes(kFilter2 + "/Profiles/Profile").size(), 0u);
}

// Ids are numbers: a row whose id is missing or no number names nothing and goes without
// failing the pass, and a number written with a leading zero still names its element.
TEST_F(ReportFiltersTest, RowsWithoutAUsableIdGoAndIdsCompareAsNumbers) {
  const std::string shapes = kFilter1 + "/Nets/Net[NetId='1']/Entities/Entity";
  SetText(shapes + "[Order='1']/BPEntityId", "one");
  SetText(shapes + "[Order='7']/BPEntityId", "07");
  xml::Node subProcess = At(shapes + "[Order='9']");
  subProcess.removeChild(subProcess.selectSingleNode("BPEntityId"));
  xml::Node net2 = At(kFilter1 + "/Nets/Net[NetId='2']");
  net2.removeChild(net2.selectSingleNode("NetId"));

  VireoStudio::VerifyReportsData(doc, process);
  EXPECT_EQ(Texts(shapes + "/BPEntityId"), (Strings{"3", "999", "07", "0"}));
  EXPECT_EQ(Texts(kFilter1 + "/Nets/Net/NetId"), (Strings{"1"}));
  EXPECT_EQ(doc.selectNodes(kFilter1 + "/Nets/Net").size(), 1u);
}

TEST_F(ReportFiltersTest, ADocumentWithoutFiltersHasNothingToDrop) {
  xml::Node definition = At("/BPDefinition");
  definition.removeChild(At("/BPDefinition/ReportsFilter"));
  std::string before = doc.xml();
  VireoStudio::VerifyReportsData(doc, process);
  EXPECT_EQ(doc.xml(), before);
  EXPECT_TRUE(VireoStudio::GetReportFilters(doc).isNull());
}

TEST_F(ReportFiltersTest, NetsAreACopyAndFiltersAreTheDocumentsOwn) {
  xml::Node nets = VireoStudio::GetNets(doc);
  nets.removeChild(nets.firstChild());
  EXPECT_EQ(doc.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size(), 2u);

  xml::Node filters = VireoStudio::GetReportFilters(doc);
  filters.removeChild(filters.firstChild());
  EXPECT_EQ(doc.selectNodes("/BPDefinition/ReportsFilter/ReportFilter").size(), 1u);
}

TEST_F(ReportFiltersTest, UpdatedFiltersReplaceTheOldOnesAndGoLast) {
  xml::Document edited;
  ASSERT_TRUE(
      edited.loadXML("<ReportsFilter><ReportFilter><ReportId>7</ReportId></ReportFilter></ReportsFilter>"));
  VireoStudio::UpdateReportsFilter(doc, edited.documentElement());
  EXPECT_EQ(At("/BPDefinition").lastChild().nodeName(), "ReportsFilter");
  EXPECT_EQ(Texts("/BPDefinition/ReportsFilter/ReportFilter/ReportId"), (Strings{"7"}));
  // The document holds a copy: later changes to the edited one do not reach it.
  edited.documentElement().removeChild(edited.documentElement().firstChild());
  EXPECT_EQ(Texts("/BPDefinition/ReportsFilter/ReportFilter/ReportId"), (Strings{"7"}));
  // Handing back the document's own filters keeps them.
  VireoStudio::UpdateReportsFilter(doc, VireoStudio::GetReportFilters(doc));
  EXPECT_EQ(Texts("/BPDefinition/ReportsFilter/ReportFilter/ReportId"), (Strings{"7"}));
}

}  // namespace
