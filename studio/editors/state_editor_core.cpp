#include "state_editor_core.h"

#include <utility>

#include "cCondition.h"
#include "cConditions.h"
#include "cState.h"
#include "cStateSimulation.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "node_wrapper.h"
#include "unchanged_copy.h"

namespace VireoStudio {

namespace {

// The number a box holds; none when its text is no number. A figure too large for a double is
// no number either.
std::optional<double> Figure(const std::string& pText) {
  try {
    return com::ToDouble(pText);
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

// A new wrapper over a detached deep copy of the process's element `pStored`; 91 when the
// process has no element of that id.
template <class Wrapper>
std::shared_ptr<Wrapper> WorkingCopy(const std::shared_ptr<Wrapper>& pStored,
                                     void (Wrapper::*pBind)(const xml::Node&), const char* pWhat,
                                     int32_t pId) {
  if (!pStored)
    throw com::ComError(com::kObjectNotSet,
                        std::string("The process has no ") + pWhat + " " + com::ToText(pId));
  auto working = std::make_shared<Wrapper>();
  ((*working).*pBind)(model::Need(pStored->GetXMLNode()).cloneNode(true));
  return working;
}

}  // namespace

std::variant<StateSimulationFigures, SimulationBox> ParseSimulation(const StateSimulationTexts& pTexts) {
  StateSimulationFigures figures;
  const std::pair<const std::string*, double*> boxes[] = {
      {&pTexts.load, &figures.load}, {&pTexts.quantity, &figures.quantity}, {&pTexts.cost, &figures.cost}};
  const SimulationBox names[] = {SimulationBox::Load, SimulationBox::Quantity, SimulationBox::Cost};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    const std::optional<double> value = Figure(*boxes[i].first);
    if (!value) return names[i];
    *boxes[i].second = *value;
  }
  if (pTexts.unit >= 0) figures.unit = pTexts.unit;
  return figures;
}

StateEditorCore::StateEditorCore(const StateEditing& pRequest) : subProcess_(false) {
  static_cast<StateEditing&>(request_) = pRequest;
}

StateEditorCore::StateEditorCore(const SubProcessEditing& pRequest) : request_(pRequest), subProcess_(true) {}

StateEditorCore::~StateEditorCore() = default;

const char* StateEditorCore::FormName() const { return subProcess_ ? "frmEditSubProcess" : "frmEditState"; }

std::string StateEditorCore::At(const char* pRoutine) const {
  return std::string(" ") + FormName() + "." + pRoutine + "() ";
}

void StateEditorCore::Load() {
  const int32_t stateId = request_.StateId;
  oState_ = WorkingCopy(model::Need(request_.oStates).GetState(com::ToText(stateId)), &cState::SetStateXML,
                        "state", stateId);
  if (!subProcess_) return;
  const int32_t subProcessId = request_.SubprocessId;
  oSubProcess_ = WorkingCopy(model::Need(request_.oSubProcesses).GetSubProcess(com::ToText(subProcessId)),
                             &cSubProcess::SetSubProcessXML, "sub-process", subProcessId);
}

cState& StateEditorCore::State() { return model::Need(oState_); }

int32_t StateEditorCore::ShownId() {
  return subProcess_ ? model::Need(oSubProcess_).GetSubProId() : State().GetStateId();
}

xml::Node StateEditorCore::ExtendedPropertiesXML() {
  return subProcess_ ? model::Need(oSubProcess_).GetExtendedPropertiesAsXML(false)
                     : State().GetExtendedPropertiesAsXML(false);
}

std::vector<StateConditionRow> StateEditorCore::Conditions(const std::string& pLanguage) {
  return com::WithLocation(At("FillConditions").c_str(), [&] {
    std::vector<StateConditionRow> rows;
    for (const std::shared_ptr<cCondition>& condition : State().GetConditionsAsCollection())
      rows.push_back({condition->GetConditionId(), condition->GetDescriptionInLanguage(pLanguage)});
    return rows;
  });
}

std::string StateEditorCore::ConditionDescription(int32_t pConditionId, const std::string& pLanguage) {
  return com::WithLocation(At("ChangeConditionsDescriptionLanguage").c_str(), [&] {
    const std::shared_ptr<cCondition> condition = WorkingConditions()->GetCondition(pConditionId);
    return condition ? condition->GetDescriptionInLanguage(pLanguage) : std::string();
  });
}

std::shared_ptr<cConditions> StateEditorCore::WorkingConditions() {
  auto conditions = std::make_shared<cConditions>();
  conditions->SetConditionsXML(model::Need(State().GetConditionsAsXML(false)));
  return conditions;
}

StateSimulationFigures StateEditorCore::Simulation() {
  cStateSimulation& simulation = model::Need(State().oSimulation);
  return {simulation.GetCapacityLoad(), simulation.GetCapacityQuantity(), simulation.GetCostValue(),
          simulation.GetCostUnitTime()};
}

// A copy the user did not change is not written back, so that the process stays as it was.
void StateEditorCore::WriteBack(const StateSimulationFigures& pFigures) {
  cStates& states = model::Need(request_.oStates);
  cStateSimulation& simulation = model::Need(State().oSimulation);
  if (subProcess_) {
    cSubProcesses& subProcesses = model::Need(request_.oSubProcesses);
    const std::shared_ptr<cSubProcess> stored =
        subProcesses.GetSubProcess(com::ToText(model::Need(oSubProcess_).GetSubProId()));
    if (!stored || !SameElement(oSubProcess_->GetXMLNode(), stored->GetXMLNode()))
      subProcesses.ModifySubProcess(oSubProcess_);
  }
  simulation.SetCapacityLoad(pFigures.load);
  simulation.SetCapacityQuantity(pFigures.quantity);
  simulation.SetCostValue(pFigures.cost);
  if (pFigures.unit) simulation.SetCostUnitTime(*pFigures.unit);
  const std::shared_ptr<cState> stored = states.GetState(com::ToText(State().GetStateId()));
  if (!stored || !SameElement(oState_->GetXMLNode(), stored->GetXMLNode())) states.ModifyState(oState_);
}

}  // namespace VireoStudio
