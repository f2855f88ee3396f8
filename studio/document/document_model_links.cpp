// The model side of new links: post-states, pre-states guarded by a default condition, the
// membership of an initial activity in a sub-process, and the connectors that the sub-net of a
// refined activity gets for the links at it.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "General.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cCondition.h"
#include "cConditions.h"
#include "cDocument.h"
#include "cPreStates.h"
#include "cState.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "graph_lookup.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "node_wrapper.h"
#include "parent_links.h"

namespace {

using VireoStudio::General::GetNumberFromKey;

// The script of a new condition: it lets the flow pass.
constexpr const char* kDefaultConditionScript =
    "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

bool IsOneOf(std::string_view pKind, std::initializer_list<std::string_view> pKinds) {
  for (std::string_view kind : pKinds)
    if (kind == pKind) return true;
  return false;
}

bool IsActivityOrExternal(std::string_view pKind) { return IsOneOf(pKind, {"Activity", "External_Process"}); }

// The model objects a shape stands for; null when the model holds none of the id (a shape of a
// document whose shapes stand for no model object), and a link at it then joins nothing.
std::shared_ptr<cActivity> ActivityOf(cBusinessProcess& pProcess, int32_t pActId) {
  return model::Need(pProcess.GetActivities()).GetActivity(com::ToText(pActId));
}

std::shared_ptr<cSubProcess> SubProcessOf(cBusinessProcess& pProcess, int32_t pSubProId) {
  return model::Need(pProcess.GetSubProcesses()).GetSubProcess(com::ToText(pSubProId));
}

std::shared_ptr<cState> StateOf(cBusinessProcess& pProcess, int32_t pSttId) {
  return model::Need(pProcess.GetStates()).GetState(com::ToText(pSttId));
}

// The state that stands for the sub-process; none when the model holds no such sub-process.
std::optional<int32_t> StateOfSubProcess(cBusinessProcess& pProcess, int32_t pSubProId) {
  const std::shared_ptr<cSubProcess> subProcess = SubProcessOf(pProcess, pSubProId);
  if (!subProcess) return std::nullopt;
  return subProcess->GetSubProcessStateId();
}

// The model ids of a shape of the current net, read through the shape of its kind.
struct Shape {
  int32_t entityId;
  std::string kind;

  int32_t ActId(const xml::Node& pNet) const { return cNet().GetEntityActId(pNet, entityId, kind); }
  int32_t SttId(const xml::Node& pNet) const { return cNet().GetEntityStateId(pNet, entityId, kind); }
  int32_t SubProId(const xml::Node& pNet) const { return cNet().GetEntitySubProId(pNet, entityId, kind); }
};

// The state that guards a link from `pOrigin` to an activity: a state's own, the state that
// stands for a sub-process, or that of what an input connector stands for (a state before a
// sub-process); none for a connector that stands for nothing and for a sub-process the model
// does not hold.
std::optional<int32_t> GuardingState(cBusinessProcess& pProcess, const xml::Node& pNet,
                                     const Shape& pOrigin) {
  if (pOrigin.kind == "State") return pOrigin.SttId(pNet);
  if (pOrigin.kind == "Subprocess") return StateOfSubProcess(pProcess, pOrigin.SubProId(pNet));
  if (const int32_t state = pOrigin.SttId(pNet); state != 0) return state;
  if (const int32_t subProcess = pOrigin.SubProId(pNet); subProcess != 0)
    return StateOfSubProcess(pProcess, subProcess);
  return std::nullopt;
}

// Whether a link of these kinds is a branch to an activity guarded by a condition.
bool IsGuardedBranch(std::string_view pOrigin, std::string_view pDestination) {
  if (IsOneOf(pOrigin, {"State", "Subprocess"}))
    return IsOneOf(pDestination, {"Activity", "External_Process", "FinalActivity"});
  return pOrigin == "InputEntity" && IsActivityOrExternal(pDestination);
}

// The out-links of a shape that lead to an activity of any kind, in their order.
std::vector<diagram::FlowLink*> BranchesToActivities(diagram::FlowNode& pShape) {
  std::vector<diagram::FlowLink*> branches;
  for (diagram::FlowLink& link : pShape.OutLinks())
    if (IsOneOf(link.Dst().Tag(), {"Activity", "External_Process", "FinalActivity"}))
      branches.push_back(&link);
  return branches;
}

// Shows or hides the texts of `pLinks` in the net and on the diagram; the diagram's selection
// is put back as it was, so a paste keeps its pasted shapes selected.
void ShowLinkTexts(const xml::Node& pNet, diagram::FlowDiagram& pFlow,
                   const std::vector<diagram::FlowLink*>& pLinks, bool pShow) {
  const std::vector<diagram::FlowNode*> nodes = pFlow.SelNodes();
  const std::vector<diagram::FlowLink*> links = pFlow.SelLinks();
  pFlow.deselectAll();
  for (diagram::FlowLink* link : pLinks) link->setSelected(true);
  cNet().ChangeShowTextStatus(pNet, pFlow, pShow ? 1 : 0);
  pFlow.deselectAll();
  for (diagram::FlowNode* node : nodes) node->setSelected(true);
  for (diagram::FlowLink* link : links) link->setSelected(true);
}

}  // namespace

void cDocument::AddLinkToBusinessProcess(const std::string& pKeyOrg, const std::string& pKeyDst,
                                         const std::string& /*pPatternPath*/) {
  com::WithLocation(" cDocument.AddLinkToBusinessProcess() ", [&] {
    const diagram::FlowDiagram& flow = Window().Diagram();
    const Shape origin{GetNumberFromKey(pKeyOrg), flow.nodes().Item(pKeyOrg).Tag()};
    const Shape destination{GetNumberFromKey(pKeyDst), flow.nodes().Item(pKeyDst).Tag()};
    cBusinessProcess& process = model::Need(process_);

    // A shape that stands for no model object has nothing of the model to join: the link is the
    // graph's alone.
    if (IsActivityOrExternal(origin.kind) && IsOneOf(destination.kind, {"State", "OutputEntity"})) {
      // An output connector that stands for no state leads to no post-state.
      const int32_t state = destination.SttId(net_);
      const std::shared_ptr<cActivity> activity = ActivityOf(process, origin.ActId(net_));
      const bool known = destination.kind == "OutputEntity" || StateOf(process, state);
      if ((destination.kind == "State" || state != 0) && activity && known) activity->AddPosState(state);
    } else if (origin.kind == "Initial_Activity" && destination.kind == "Subprocess") {
      const std::shared_ptr<cActivity> activity = ActivityOf(process, origin.ActId(net_));
      const std::shared_ptr<cSubProcess> subProcess = SubProcessOf(process, destination.SubProId(net_));
      if (!activity || !subProcess) return;
      activity->AddPosState(subProcess->GetSubProcessStateId());
      subProcess->AddActivity(activity->GetActId());
    } else if (IsGuardedBranch(origin.kind, destination.kind)) {
      const std::optional<int32_t> state = GuardingState(process, net_, origin);
      if (!state) return;
      const int32_t activityId = destination.ActId(net_);
      const std::shared_ptr<cActivity> activity = ActivityOf(process, activityId);
      const std::shared_ptr<cState> guard = StateOf(process, *state);
      if (!activity || !guard) return;
      // The parent-net links are found before the first change, so a damaged chain of nets
      // leaves the model as it was.
      if (origin.kind == "InputEntity") VireoStudio::Graph::ParentLinks(nets_, net_, origin.entityId);
      cConditions conditions;
      conditions.SetConditionsXML(model::Need(guard->GetConditionsAsXML(false)));
      const int32_t conditionId = conditions.GetNewConditionId();

      activity->AddPreState(*state);
      model::Need(model::Need(activity->GetPreStates()).GetPreState(*state)).SetConditionId(conditionId);
      auto condition = std::make_shared<cCondition>();
      condition->Create();
      condition->SetConditionId(conditionId);
      condition->SetEvalCode(kDefaultConditionScript);
      condition->AddNotifyEntity(destination.kind == "Activity" ? "L" : "R", activityId);
      condition->AddFirstDescription(GetLanguagesAvailablesforDoc());
      conditions.AddCondition(condition);
      AddDataConditionToLinks(*state, condition->GetConditionId(), pKeyOrg, pKeyDst,
                              condition->GetDescription().cloneNode(true));
    }
  });
}

void cDocument::AddDataConditionToLinks(int32_t pSttId, int32_t pConditionId, const std::string& pKeyOrg,
                                        const std::string& pKeyDst, const xml::Node& pDescription) {
  com::WithLocation(" cDocument.AddDataConditionToLinks() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    diagram::FlowNode& origin = flow.nodes().Item(pKeyOrg);
    diagram::FlowLink* link = nullptr;
    for (diagram::FlowLink& candidate : origin.OutLinks())
      if (candidate.Dst().Key() == pKeyDst) {
        link = &candidate;
        break;
      }
    if (!link) return;
    std::vector<VireoStudio::Graph::ParentLink> parents;
    if (origin.Tag() == "InputEntity")
      parents = VireoStudio::Graph::ParentLinks(nets_, net_, GetNumberFromKey(pKeyOrg));

    const cNet net;
    net.SetLinkBusinessProcessData(net_, origin.Tag(), origin.Key(), link->Key(), link->Tag(), pSttId,
                                   pConditionId);
    for (const VireoStudio::Graph::ParentLink& parent : parents)
      net.SetLinkBusinessProcessData(parent.net, parent.entityType, parent.entityKey, parent.linkKey,
                                     parent.linkType, pSttId, pConditionId);
    net.ChangeLinkText(nets_, net_, pDescription, pSttId, pConditionId, link);

    // A state's only branch to an activity carries no label; with two, both show theirs.
    const std::vector<diagram::FlowLink*> branches = BranchesToActivities(origin);
    if (branches.size() == 1) ShowLinkTexts(net_, flow, {link}, false);
    if (branches.size() == 2) ShowLinkTexts(net_, flow, branches, true);
    flow.Refresh();
  });
}

void cDocument::AddEntitiesToSubnet(const std::string& pKeyOrg, const std::string& pKeyDst) {
  com::WithLocation(" cDocument.AddEntitiesToSubnet() ", [&] {
    const diagram::FlowDiagram& flow = Window().Diagram();
    const diagram::FlowNode& origin = flow.nodes().Item(pKeyOrg);
    const diagram::FlowNode& destination = flow.nodes().Item(pKeyDst);
    const bool fromRefined = origin.Tag() == "Refined_Activity";
    if (!fromRefined && destination.Tag() != "Refined_Activity") return;
    const diagram::FlowNode& refined = fromRefined ? origin : destination;
    const diagram::FlowNode& other = fromRefined ? destination : origin;
    const char* connectorKind = fromRefined ? "OutputEntity" : "InputEntity";

    const cNet net;
    // A refined activity without a sub-net (none named, or one the document no longer has) has
    // no connector to get.
    const xml::Node subNet =
        VireoCanvas::NetById(nets_, net.EntityGetSubNetId(net_, refined.Key(), refined.Tag()));
    if (!subNet) return;
    // The centre of the other shape, in whole diagram units, halves to the even number.
    const double x = std::nearbyint(other.Left() + other.Width() / 2);
    const double y = std::nearbyint(other.Top() + other.Height() / 2);
    const Shape standsFor{GetNumberFromKey(other.Key()), other.Tag()};
    const int32_t subProId = standsFor.SubProId(net_);
    const int32_t sttId = standsFor.SttId(net_);
    const xml::Node languages =
        model::Need(model::Need(net.GetEntityDescription(net_, standsFor.entityId, standsFor.kind))
                        .selectSingleNode("Languages"));
    const xml::Node documentLanguages = model::Need(dom_.selectSingleNode("/BPDefinition/Languages"));

    net.AddEntityToSubnet(subNet, float(x), float(y), connectorKind, EntitiesPatternPath(),
                          documentLanguages.cloneNode(true), false, standsFor.entityId);
    const int32_t connectorId = net.GetLastEntityId(subNet);
    net.SetEntityBusinessProcessData(subNet, connectorKind, VireoStudio::General::MakeKey(connectorId),
                                     subProId, -1, sttId);
    const xml::Node connectorLanguages =
        model::Need(VireoStudio::Graph::NeedEntity(subNet, connectorId)
                        .selectSingleNode("Properties/Description/Languages"));
    model::Need(connectorLanguages.parentNode()).replaceChild(languages.cloneNode(true), connectorLanguages);
  });
}
