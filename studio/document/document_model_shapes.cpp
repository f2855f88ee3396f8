// The model objects of new shapes: an activity, a state or a sub-process for a shape drawn or
// pasted on the current net, and the whole model side of a paste.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "General.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cState.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "carried_restore.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "model_ids.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace {

using VireoStudio::ModelIds::TakeEntityId;

// The activity kinds and the codes their activities get; a final activity is made without events.
struct ActivityKind {
  std::string_view kind;
  const char* type;
  const char* executionType;
  bool final;
};

constexpr std::array<ActivityKind, 4> kActivityKinds{{
    {"Activity", "N", "M", false},
    {"External_Process", "R", "M", false},
    {"Initial_Activity", "I", "A", false},
    {"FinalActivity", "N", "A", true},
}};

const ActivityKind* ActivityKindOf(std::string_view pKind) {
  for (const ActivityKind& kind : kActivityKinds)
    if (kind.kind == pKind) return &kind;
  return nullptr;
}

// The model ids a shape stands for; -1 is not written on the entity.
struct ShapeIds {
  int32_t subProId = -1;
  int32_t actId = -1;
  int32_t sttId = -1;
};

int32_t AddActivity(cBusinessProcess& pProcess, const ActivityKind& pKind) {
  cActivities& activities = model::Need(pProcess.GetActivities());
  auto activity = std::make_shared<cActivity>();
  if (pKind.final)
    activity->CreateFinalActivity();
  else
    activity->Create();
  activity->SetActId(TakeEntityId(pProcess));
  activity->SetExecutionType(pKind.executionType);
  activity->SetType(pKind.type);
  activity->SetDefaultDueTime(0);
  activities.AddActivity(activity);
  return activity->GetActId();
}

int32_t AddState(cBusinessProcess& pProcess) {
  cStates& states = model::Need(pProcess.GetStates());
  auto state = std::make_shared<cState>();
  state->Create();
  state->SetStateId(TakeEntityId(pProcess));
  states.AddState(state);
  return state->GetStateId();
}

// The state that stands for the sub-process takes the first of two ids in a row, the
// sub-process the second. Both ids are checked first, so a full counter adds neither.
int32_t AddSubProcess(cBusinessProcess& pProcess) {
  cSubProcesses& subProcesses = model::Need(pProcess.GetSubProcesses());
  VireoStudio::ModelIds::Following(
      VireoStudio::ModelIds::Following(VireoStudio::ModelIds::RaiseLastEntityId(pProcess)));
  const int32_t stateId = AddState(pProcess);
  auto subProcess = std::make_shared<cSubProcess>();
  subProcess->Create();
  subProcess->SetSubProId(TakeEntityId(pProcess));
  subProcess->SetSubProcessStateId(stateId);
  subProcess->AddState(stateId);
  subProcesses.AddSubProcess(subProcess);
  return subProcess->GetSubProId();
}

// Adds the model objects of a shape of `pKind`; none for the kinds that stand for no model object.
ShapeIds AddModelObjects(cBusinessProcess& pProcess, const std::string& pKind) {
  ShapeIds ids;
  if (const ActivityKind* activity = ActivityKindOf(pKind))
    ids.actId = AddActivity(pProcess, *activity);
  else if (pKind == "State")
    ids.sttId = AddState(pProcess);
  else if (pKind == "Subprocess")
    ids.subProId = AddSubProcess(pProcess);
  return ids;
}

}  // namespace

void cDocument::AddEntityToBusinessProcess(xml::Node& pNet, const std::string& pEntityKey,
                                           const std::string& pEntityType) {
  com::WithLocation(" cDocument.AddEntityToBusinessProcess() ", [&] {
    const ShapeIds ids = AddModelObjects(model::Need(process_), pEntityType);
    if (ids.subProId < 0 && ids.actId < 0 && ids.sttId < 0) return;
    cNet().SetEntityBusinessProcessData(pNet, pEntityType, pEntityKey, ids.subProId, ids.actId, ids.sttId);
  });
}

void cDocument::AddSelectionToBusinessProcess() {
  com::WithLocation(" cDocument.AddSelectionToBusinessProcess() ", [&] { AddMissingModelSide(nullptr); });
}

namespace {

// The element of a link of the current net, found by its key.
xml::Node LinkElement(const xml::Node& pNet, const diagram::FlowLink& pLink) {
  const xml::Node origin = VireoCanvas::EntityOfKey(pNet, pLink.Org().Key());
  const xml::Node links = origin ? origin.selectSingleNode("OutLinks") : xml::Node();
  return links ? xml::FindKeyed(links, "Link", "LinkId",
                                com::ToText(VireoCanvas::General::gIdFromKey(pLink.Key())))
               : xml::Node();
}

}  // namespace

void cDocument::AddMissingModelSide(const VireoStudio::CarriedRestore* pRestored) {
  const std::vector<diagram::FlowNode*> shapes = Window().Diagram().SelNodes();
  const auto entity = [&](const diagram::FlowNode& shape) {
    return VireoCanvas::EntityOfKey(net_, shape.Key());
  };
  const auto given = [&](const diagram::FlowNode& shape,
                         bool (VireoStudio::CarriedRestore::*pGiven)(const xml::Node&)
                             const) { return pRestored && (pRestored->*pGiven)(entity(shape)); };
  std::vector<diagram::FlowNode*> refined;
  for (diagram::FlowNode* shape : shapes) {
    if (!given(*shape, &VireoStudio::CarriedRestore::Restored))
      AddEntityToBusinessProcess(net_, shape->Key(), shape->Tag());
    if (shape->Tag() == "Refined_Activity") refined.push_back(shape);
  }
  // The shapes of the nets a paste gave back that came without their model objects get new
  // ones, and the connectors there stand for what the pasted shapes stand for now.
  if (pRestored) {
    for (const xml::Node& inNet : pRestored->UntiedInNets()) {
      xml::Node subNet = inNet.parentNode().parentNode();
      AddEntityToBusinessProcess(subNet,
                                 VireoStudio::General::MakeKey(VireoCanvas::ReadNumber(inNet, "EntityId")),
                                 VireoCanvas::ReadText(inNet, "Type"));
    }
    pRestored->RetieConnectors();
  }
  const cNet net;
  bool newNets = false;
  for (diagram::FlowNode* shape : refined) {
    if (given(*shape, &VireoStudio::CarriedRestore::SubNetRestored)) continue;
    int32_t subNetId = 0;
    AddNet(dom_, currentNetId_, com::Trim(shape->Text()), subNetId);
    net.EntitySetSubNetId(net_, shape->Key(), shape->Tag(), subNetId);
    newNets = true;
  }
  const auto connect = [&](const diagram::FlowLink& link) {
    if (!pRestored || !pRestored->ConnectorRestored(entity(link.Org()), entity(link.Dst())))
      AddEntitiesToSubnet(link.Org().Key(), link.Dst().Key());
  };
  for (diagram::FlowNode* shape : refined) {
    for (diagram::FlowLink& link : shape->InLinks()) connect(link);
    for (diagram::FlowLink& link : shape->OutLinks()) connect(link);
  }
  const std::string patterns = EntitiesPatternPath();
  // A second link between the same two shapes (copied from a process that already held one)
  // gets no model side of its own: the model keys pre-states and post-states by the two ends,
  // so a second pass would give the activity a second entry for the same state.
  for (diagram::FlowNode* shape : shapes) {
    std::set<std::string> reached;
    for (diagram::FlowLink& link : shape->OutLinks())
      if (reached.insert(link.Dst().Key()).second &&
          !(pRestored && pRestored->LinkRestored(LinkElement(net_, link))))
        AddLinkToBusinessProcess(link.Org().Key(), link.Dst().Key(), patterns);
  }
  if (newNets || (pRestored && pRestored->AddedNets())) Window().RefreshNets(nets_, currentNetId_);
}
