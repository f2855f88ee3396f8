#include "save_passes.h"

#include <string>
#include <vector>

#include "passes_fixture.h"

namespace {

using passes_test::PassesTest;
using Strings = std::vector<std::string>;

const std::string kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";

class SavePassTest : public PassesTest {
 protected:
  void SetUp() override { Open("claims_walk.xml"); }
  void Pass() { VireoStudio::UpdateBPForSave(doc, process); }

  std::string Activity(int id) const {
    return kProcess + "/Activities/Activity[ActId='" + std::to_string(id) + "']";
  }
  std::string State(int id) const { return kProcess + "/States/State[SttId='" + std::to_string(id) + "']"; }
  std::string SubProcess(int id) const {
    return kProcess + "/SubProcesses/SubProcess[SubProId='" + std::to_string(id) + "']";
  }
  std::string DescriptionOf(const std::string& item) const {
    std::vector<std::string> texts = Texts(item + "/Description/Languages/Language/Description");
    return texts.empty() ? std::string() : texts.front();
  }
  Strings Following(int actId) const {
    return Texts(Activity(actId) + "/PosSubProcesses/SubProcess/SubProId");
  }
};

TEST_F(SavePassTest, SubProcessIdsLiveOnlyInTheListsExceptForInitialActivities) {
  Pass();
  for (int id : {1, 2, 4, 5, 6, 50}) EXPECT_EQ(Text(Activity(id) + "/SubProId"), "0") << id;
  for (int id : {7, 8, 9, 19, 30, 39}) EXPECT_EQ(Text(State(id) + "/SubProId"), "0") << id;
  EXPECT_EQ(Text(Activity(3) + "/SubProId"), "10");
  EXPECT_EQ(Texts(SubProcess(10) + "/Activities/Activity/ActId"), (Strings{"1", "3", "4"}));
}

TEST_F(SavePassTest, MenuItemsTakeTheSubProcessFoundByThisSave) {
  Pass();
  const std::string items = kProcess + "/Profiles/Profile[PrfId='Clerk']//MenuItem";
  // The initial activity's item shows the sub-process just found (it held the old 77), the
  // ordinary activity's item shows 0.
  EXPECT_EQ(Text(items + "[BusinessProcessProperties/ActId='3']/BusinessProcessProperties/SubProId"), "10");
  EXPECT_EQ(Text(items + "[BusinessProcessProperties/ActId='1']/BusinessProcessProperties/SubProId"), "0");
}

TEST_F(SavePassTest, DescriptionsComeFromTheFirstShape) {
  // The same activity drawn again later in the nets: the first shape is the source.
  xml::Node again = At(EntityPath(2, 2)).cloneNode(true);
  again.selectSingleNode("ActId").setText("1");
  again.selectSingleNode("EntityId").setText("6");
  At("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='2']/Entities").appendChild(again);
  Pass();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {SubProcess(10), "Assessment"},
      {SubProcess(20), "Payment"},
      {SubProcess(40), "Undrawn"},
      {Activity(1), "Check claim"},
      {Activity(3), "Claim arrives"},
      {Activity(4), "Estimate damage"},
      {Activity(6), "Closed"},
      {Activity(50), "Undrawn"},
      {State(7), "Checked"},
      {State(8), "Estimated"},
      {State(9), ""},
  };
  for (const auto& [item, text] : expected) EXPECT_EQ(DescriptionOf(item), text) << item;
}

// An object already holding its shape's description, but not as its last child, ends as a copy
// would leave it: the description last, the markup unchanged otherwise; one whose description
// differs takes the copy.
TEST_F(SavePassTest, AHeldDescriptionMovesLastAsACopyWould) {
  Pass();
  const std::string held = Activity(1), changed = State(7);
  const std::string settled[] = {At(held).xml(), At(changed).xml()};
  for (const std::string& path : {held, changed}) {
    const xml::Node object = At(path);
    object.insertBefore(At(path + "/Description"), object.firstChild());
  }
  SetText(changed + "/Description/Languages/Language/Description", "Stale");
  ASSERT_NE(At(held).xml(), settled[0]);
  Pass();
  EXPECT_EQ(At(held).xml(), settled[0]);
  EXPECT_EQ(At(changed).xml(), settled[1]);
}

TEST_F(SavePassTest, AStateTakesItsDescriptionFromAStateShapeNotFromAConnector) {
  // The sub-net's input connector stands for state 7 and carries an old copy of its description;
  // the sub-net now comes first among the nets.
  const std::string connector = EntityPath(2, 1);
  SetText(connector + "/SttId", "7");
  At(connector).appendChild(At(EntityPath(1, 4) + "/Properties").cloneNode(true));
  SetText(connector + "/Properties/Description/Languages/Language/Description", "Old name");
  xml::Node nets = At("/BPDefinition/KorvanBPGraph/Nets");
  nets.insertBefore(nets.lastChild(), nets.firstChild());
  Pass();
  EXPECT_EQ(DescriptionOf(State(7)), "Checked");
}

TEST_F(SavePassTest, PostSubProcessesFollowTheLinks) {
  Pass();
  EXPECT_EQ(Following(5), (Strings{"10"}));   // a link straight into a sub-process
  EXPECT_EQ(Following(4), (Strings{"20"}));   // out of the sub-net through an output connector
  EXPECT_EQ(Following(1), Strings{});         // no longer leads into one
  EXPECT_EQ(Following(3), (Strings{"77"}));   // initial activities keep theirs
  EXPECT_EQ(Following(50), (Strings{"10"}));  // so do activities without a shape
}

TEST_F(SavePassTest, StateEntriesListTheStatesConditions) {
  Pass();
  const std::string states = SubProcess(10) + "/States/State";
  EXPECT_EQ(Texts(states + "[SttId='7']/Conditions/Condition/ConditionId"), (Strings{"1", "2"}));
  EXPECT_EQ(Texts(states + "[SttId='8']/Conditions/Condition/ConditionId"), (Strings{"4"}));
  EXPECT_EQ(Texts(states + "[SttId='9']/Conditions/Condition/ConditionId"), (Strings{"3"}));
}

TEST_F(SavePassTest, TheProcessTakesTheRootNetsDocumentationAndFiltersAreVerified) {
  Pass();
  EXPECT_EQ(Texts(kProcess + "/Documentation/Languages/Language/Description"),
            (Strings{"How claims travel"}));
  EXPECT_EQ(Texts("/BPDefinition/ReportsFilter/ReportFilter[ReportId='1']/Nets/Net/NetId"),
            (Strings{"1", "2"}));
  for (const std::string& mark : Texts("//Nets/Net/Entities/Entity/Mark")) EXPECT_EQ(mark, "0");
}

TEST_F(SavePassTest, DeepIdsRootNetFoundByParentAndMissingDocumentationIsEmpty) {
  Open("deep_ids.xml");
  Pass();
  // Out through two nested sub-nets into the root net's sub-process.
  EXPECT_EQ(Following(33001), (Strings{"33000"}));
  EXPECT_EQ(Text(Activity(33002) + "/SubProId"), "33000");
  // The root net (id 40000) has no Documentation: the process's becomes empty.
  EXPECT_EQ(At(kProcess + "/Documentation").xml(), "<Documentation><Languages/></Documentation>");
  EXPECT_EQ(Texts(kProcess + "/ExtendedDocumentation/Languages/Language/Description"),
            (Strings{"Top notes"}));
}

TEST_F(SavePassTest, LoopingParentNetsAreRefused) {
  Open("deep_ids.xml");
  // The root net becomes a sub-net of the deepest one and its sub-process shape an output
  // connector, so climbing out of net 40002 would come back to it.
  SetText("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='40000']/NetParentId", "40002");
  SetText(EntityPath(40000, 70001) + "/Type", "OutputEntity");
  SetText(EntityPath(40000, 70001) + "/EntityParentId", "70001");
  com::ComError e = testkit::Catch([&] { Pass(); });
  EXPECT_EQ(e.number(), com::kInvalidProcedureCall);
  EXPECT_NE(e.description().find("loop"), std::string::npos) << e.description();
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cDocument.UpdateBPForSave() ")) << e.source();
}

TEST_F(SavePassTest, BrokenDocumentsRaiseWithTheLocation) {
  // A shape that the pass copies a description from has none.
  At(EntityPath(1, 9)).removeChild(At(EntityPath(1, 9) + "/Properties"));
  EXPECT_COM_ERROR(Pass(), com::kObjectNotSet, " cDocument.UpdateBPForSave() ");
}

// The rights pass over the profiles of deep_ids.xml.
class RightsPassTest : public PassesTest {
 protected:
  void SetUp() override { Open("deep_ids.xml"); }
  Strings Rights(const std::string& profile) const {
    Strings out;
    for (const xml::Node& right :
         doc.selectNodes(kProcess + "/Profiles/Profile[PrfId=\"" + profile + "\"]/Entities/Entity"))
      out.push_back(right.selectSingleNode("NetId").text() + ":" + right.selectSingleNode("EntityId").text());
    return out;
  }
};

TEST_F(RightsPassTest, DropsRightsOfDeletedShapesAndKeepsThoseOfMissingNets) {
  VireoStudio::ActualizarEntidades(doc);
  // 70099 and 70050 were deleted from their nets; net 99999 does not exist, so its right stays.
  EXPECT_EQ(Rights("Boss's desk"), (Strings{"40000:70001", "40002:70001", "99999:5"}));
  EXPECT_EQ(Rights("Clerk"), (Strings{"40001:70001"}));
}

TEST_F(RightsPassTest, ANetWithoutEntitiesHoldsNoShape) {
  xml::Node net = At("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='40001']");
  net.removeChild(net.selectSingleNode("Entities"));
  VireoStudio::ActualizarEntidades(doc);
  EXPECT_EQ(Rights("Clerk"), Strings{});
}

TEST_F(RightsPassTest, ARightWithoutAShapeIdRaises) {
  xml::Node right = At(kProcess + "/Profiles/Profile[PrfId='Clerk']/Entities/Entity");
  right.removeChild(right.selectSingleNode("EntityId"));
  EXPECT_COM_ERROR(VireoStudio::ActualizarEntidades(doc), com::kObjectNotSet,
                   " cDocument.ActualizarEntidades() ");
}

// The shipped example goes through both passes, and a second save finds nothing more to change.
TEST_F(PassesTest, TheExampleIsStableUnderThePasses) {
  ASSERT_TRUE(doc.load(testkit::DataPath("examples/Claims.wfz"))) << doc.parseError().reason;
  process.SetBPXml(doc.selectSingleNode(kProcess));
  auto passes = [&] {
    VireoStudio::ActualizarEntidades(doc);
    VireoStudio::UpdateBPForSave(doc, process);
  };
  passes();
  const std::string saved = home.file("claims.wfz");
  doc.save(saved);
  ASSERT_TRUE(doc.load(saved));
  process.SetBPXml(doc.selectSingleNode(kProcess));
  const std::string first = doc.xml();
  passes();
  EXPECT_EQ(doc.xml(), first);
  // The net 1 shape of sub-process 5 drawn last has no links: the list holds only its own state.
  EXPECT_EQ(Texts(kProcess + "/SubProcesses/SubProcess[SubProId='5']/States/State/SttId"), (Strings{"6"}));
}

}  // namespace
