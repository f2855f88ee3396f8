/*
 * Checks what AddSelectionToBusinessProcess makes in the model for a pasted selection. SetUp draws
 * four shapes and four links, pastes copies of them and has the net create entities for the
 * copies, which stay selected. The test then makes its one call and reads the ids, pre-states,
 * post-states, condition and sub-net that result.
 */
#include <gtest/gtest.h>

#include <string>

#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

// Shapes and links copied and pasted on the diagram: the net gives the pasted items their
// entities, then the document gives them their model side.
class PastedSelection : public ModelDrawing {
 protected:
  void SetUp() override {
    ModelDrawing::SetUp();
    const std::string state = Shape("State", 100, 100);
    const std::string activity = Shape("Activity", 300, 100);
    const std::string refined = Shape("Refined_Activity", 300, 300);
    const std::string later = Shape("State", 500, 100);
    // The blanks around the text must not reach the sub-net, whose description is expected to be
    // exactly "Review".
    Flow().nodes().Item(refined).setText("  Review ");
    for (const auto& [from, to] :
         {std::pair{state, activity}, {state, refined}, {refined, later}, {activity, later}})
      NetLink(from, to);
    Flow().selectAll();
    ASSERT_TRUE(Flow().copy());
    ASSERT_TRUE(Flow().paste());
    cNet().AddEntitiesLinksByPaste(Net(), Patterns(), Flow(), document->GetLanguagesAvailablesforDoc());
    // The test picks shapes by position, so the selection has to list the copies in the order the
    // originals were drawn.
    for (diagram::FlowNode* node : Flow().SelNodes()) pasted.push_back(node->Key());
    ASSERT_EQ(pasted.size(), 4u);
    // Forgets the requests made while pasting, so that "RefreshNets 1" can only come from the call
    // under test.
    window->calls.clear();
  }

  // The pasted state, activity, refined activity and later state.
  std::vector<std::string> pasted;
};

TEST_F(PastedSelection, GetsModelObjectsSubNetConnectorsAndConditions) {
  document->AddSelectionToBusinessProcess();

  // Ids are given in selection order from 41. The refined activity takes none, so the later state
  // gets 43 and the counter stops there.
  EXPECT_EQ(IdsOn(Entity(pasted[0])), "0/0/41");
  EXPECT_EQ(IdsOn(Entity(pasted[1])), "0/42/0");
  EXPECT_EQ(IdsOn(Entity(pasted[3])), "0/0/43");
  EXPECT_EQ(LastEntityId(), 43);
  EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='42']"), "PreStates/State/SttId"), "41");
  EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='42']"), "PreStates/State/ConditionId"), "1");
  EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='42']"), "PosStates/State/SttId"), "43");
  EXPECT_EQ(Text(ModelItem("States/State[SttId='41']"), "Conditions/Condition/NotifyEntity/Type"), "L");
  // A key is "K|" plus the entity's number; substr(2) leaves the number that EntityDstId holds.
  EXPECT_EQ(Text(Entity(pasted[0]), "OutLinks/Link[EntityDstId='" + pasted[1].substr(2) + "']/ConditionId"),
            "1");

  // The refined activity's sub-net, below the current net, titled with the shape's text.
  EXPECT_EQ(Text(Entity(pasted[2]), "SubNetId"), "2");
  const xml::Node subNet = document->Nets().selectSingleNode("Net[NetId='2']");
  ASSERT_TRUE(subNet);
  EXPECT_EQ(Text(subNet, "NetParentId"), "1");
  EXPECT_EQ(Text(subNet, "Description"), "Review");
  std::string connectors;
  // Without its title the sub-net holds one connector for each link at the refined activity: an
  // input for the state leading in, an output for the state leading out.
  for (const xml::Node& entity : subNet.selectNodes("Entities/Entity[Type!='TitleEntity']"))
    connectors += Text(entity, "Type") + " " + Text(entity, "EntityParentId") + " " + IdsOn(entity) + "; ";
  EXPECT_EQ(connectors, "InputEntity " + pasted[0].substr(2) + " 0/0/41; OutputEntity " +
                            pasted[3].substr(2) + " 0/0/43; ");
  EXPECT_TRUE(window->WasAsked("RefreshNets 1"));

  // The pasted items stay selected.
  EXPECT_EQ(Flow().SelNodes().size(), 4u);
  EXPECT_EQ(Flow().SelLinks().size(), 4u);
}

}  // namespace
