#include "state_editor_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cConditions.h"
#include "cState.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "com/com_error.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ParseSimulation;
using VireoStudio::SimulationBox;
using VireoStudio::StateEditorCore;
using VireoStudio::StateSimulationFigures;
using VireoStudio::StateSimulationTexts;

TEST(StateSimulationParse, EveryBoxIsReadAndTheFirstThatHoldsNoNumberIsNamed) {
  struct Case {
    StateSimulationTexts texts;
    std::optional<SimulationBox> bad;
  };
  const Case cases[] = {
      {{"1.5", "2", "40.25", 3}, std::nullopt},    {{" 7 ", "0", "1,5", 0}, std::nullopt},
      {{"abc", "x", "y", 1}, SimulationBox::Load}, {{"1", "abc", "y", 1}, SimulationBox::Quantity},
      {{"1", "2", "abc", 1}, SimulationBox::Cost}, {{"1", "", "3", 1}, SimulationBox::Quantity},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSimulation(c.texts);
    if (c.bad) {
      ASSERT_TRUE(std::holds_alternative<SimulationBox>(parsed)) << c.texts.load;
      EXPECT_EQ(std::get<SimulationBox>(parsed), *c.bad);
    } else {
      ASSERT_TRUE(std::holds_alternative<StateSimulationFigures>(parsed)) << c.texts.load;
    }
  }
  const auto figures = std::get<StateSimulationFigures>(ParseSimulation({" 7 ", "0", "1,5", 6}));
  EXPECT_EQ(figures.load, 7);
  EXPECT_EQ(figures.cost, 1.5);
  EXPECT_EQ(figures.unit, 6);
  EXPECT_FALSE(std::get<StateSimulationFigures>(ParseSimulation({"1", "2", "3", -1})).unit)
      << "no unit chosen keeps the stored one";
}

// The example's states and sub-process as the openers hand them to the editors.
class StateEditorCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dom.load(testkit::DataPath("examples/Claims.wfz")));
    const xml::Node process = dom.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess");
    states->SetStatesXML(process.selectSingleNode("States"));
    subProcesses->SetSubProcessesXML(process.selectSingleNode("SubProcesses"));
    request.oStates = states;
    request.oSubProcesses = subProcesses;
    request.StateId = 6;
    request.SubprocessId = 5;
  }
  std::string Process() const { return dom.documentElement().xml(); }

  xml::Document dom;
  std::shared_ptr<cStates> states = std::make_shared<cStates>();
  std::shared_ptr<cSubProcesses> subProcesses = std::make_shared<cSubProcesses>();
  VireoStudio::SubProcessEditing request;
};

TEST_F(StateEditorCoreTest, TheWorkingCopiesReachTheProcessOnlyByWriteBack) {
  StateEditorCore core(request);
  core.Load();
  EXPECT_EQ(core.ShownId(), 5);
  const std::string before = Process();
  core.WorkingConditions()->GetCondition(1)->SetEvalCode("Billed");
  EXPECT_EQ(Process(), before) << "the condition is edited on the copy";
  core.WriteBack({50, 4, 2.5, 3});
  const std::shared_ptr<cState> state = states->GetState("6");
  EXPECT_EQ(state->oSimulation->GetCapacityLoad(), 50);
  EXPECT_EQ(state->oSimulation->GetCostUnitTime(), 3);
  EXPECT_EQ(state->GetConditionsAsCollection()[0]->GetEvalCode(), "Billed");
  EXPECT_EQ(states->GetStatesAsCollection().back()->GetStateId(), 6);
}

TEST_F(StateEditorCoreTest, AStateOrSubProcessTheProcessLacksRaises91) {
  for (const auto& [stateId, subProcessId] : {std::pair{99, 5}, std::pair{6, 99}}) {
    request.StateId = stateId;
    request.SubprocessId = subProcessId;
    StateEditorCore core(request);
    try {
      core.Load();
      FAIL() << stateId << " " << subProcessId;
    } catch (const com::ComError& error) {
      EXPECT_EQ(error.number(), com::kObjectNotSet);
    }
  }
}

// A unit of none leaves the stored unit; the state editor writes no sub-process.
TEST_F(StateEditorCoreTest, TheStateEditorWritesTheStateAlone) {
  request.StateId = 1;
  const std::string subProcessBefore = subProcesses->GetSubProcess("5")->GetXMLNode().xml();
  StateEditorCore core(static_cast<const VireoStudio::StateEditing&>(request));
  core.Load();
  EXPECT_EQ(core.ShownId(), 1);
  EXPECT_EQ(core.Conditions("English").size(), 2u);
  core.WriteBack({1, 2, 3, std::nullopt});
  EXPECT_EQ(states->GetState("1")->oSimulation->GetCostUnitTime(), 1);
  EXPECT_EQ(states->GetState("1")->oSimulation->GetCostValue(), 3);
  EXPECT_EQ(subProcesses->GetSubProcess("5")->GetXMLNode().xml(), subProcessBefore);
}

}  // namespace
