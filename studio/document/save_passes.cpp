#include "save_passes.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cBusinessProcess.h"
#include "cPosSubProcess.h"
#include "cPosSubProcesses.h"
#include "com/convert.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_values.h"
#include "report_filters.h"
#include "subprocess_membership.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using Graph::Id;
using Graph::TypeOf;

using Activities = model::Collection<cActivity>;

bool IsInitial(cActivity& activity) { return activity.GetType() == "I"; }

// The activities of the process, read once for all the passes: none of them adds or removes one.
Activities ActivitiesOf(cBusinessProcess& process) {
  return model::Need(process.GetActivities()).GetActivitiesAsCollection();
}

void ResetSubProIds(const Activities& activities, cBusinessProcess& process) {
  for (const auto& activity : activities)
    if (!IsInitial(*activity)) activity->SetSubProId(0);
  for (const auto& state : model::Need(process.GetStates()).GetStatesAsCollection()) state->SetSubProId(0);
}

// Every menu item of an activity shows the activity's sub-process as the walk left it.
void UpdateMenuItems(const Activities& activities, cBusinessProcess& process) {
  cProfiles& profiles = model::Need(process.GetProfiles());
  for (const auto& activity : activities)
    profiles.UpdateSubProIdToActivities(activity->GetActId(), activity->GetSubProId());
}

// The model object takes the description of the entity that shows it, when there is one: a copy
// of it goes last in the object. An object that holds it already, as its one description, only
// has that one moved last (most objects gain fields after it as they are read), which leaves
// the same markup as a copy would without copying the text again.
template <class Item>
void CopyDescription(const xml::Node& entity, Item& item) {
  if (!entity) return;
  const xml::Node description = VireoCanvas::Field(entity, "Properties/Description");
  const xml::Node object = item.GetXMLNode();
  const std::vector<xml::Node> held = xml::ChildElements(object, "Description");
  if (held.size() != 1 || !xml::SameMarkup(held.front(), description)) {
    item.SetDescription(description);
  } else if (object.lastChild() != held.front()) {
    object.appendChild(held.front());
  }
}

// The shapes the model objects take their descriptions and links from: for each id, the first
// entity that shows it. Sub-processes and states are shown only by shapes of their own type (the
// connectors of sub-nets carry their ids too, with a copy of the description taken when they were
// made, which must not win over the shape itself).
using Shapes = Graph::FirstEntities;

void CopyDescriptions(const Shapes& shapes, const Activities& activities, cBusinessProcess& process) {
  for (const auto& subProcess : model::Need(process.GetSubProcesses()).GetSubProcessesAsCollection())
    CopyDescription(shapes.SubProcess(subProcess->GetSubProId()), *subProcess);
  for (const auto& activity : activities) CopyDescription(shapes.Activity(activity->GetActId()), *activity);
}

void CopyStateDescriptions(const Shapes& shapes, cBusinessProcess& process) {
  for (const auto& state : model::Need(process.GetStates()).GetStatesAsCollection())
    CopyDescription(shapes.State(state->GetStateId()), *state);
}

// The sub-process a link of an activity leads into: a "Subprocess" target, or the one that the
// output connector of a sub-net stands for in an outer net. None for any other target.
std::optional<int32_t> FollowingSubProcess(const xml::Node& nets, const xml::Node& net,
                                           const xml::Node& link) {
  xml::Node target = Graph::NeedEntity(net, Id(link, "EntityDstId"));
  std::string type = TypeOf(target);
  if (type == "OutputEntity") {
    target = Graph::ClimbOutOf(nets, net, target);
    type = TypeOf(target);
  }
  if (type != "Subprocess") return std::nullopt;
  return Id(target, "SubProId");
}

void UpdatePosSubProcesses(const xml::Node& nets, cActivity& activity, const xml::Node& entity) {
  cPosSubProcesses following;
  following.SetPosSubProcessesXML(activity.GetPosSubProcessesAsXML(false));
  following.DeleteAllPosSubProcess();
  xml::Node net = Graph::NetOfEntity(entity);
  for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
    std::optional<int32_t> subProId = FollowingSubProcess(nets, net, link);
    if (!subProId || following.ExistSubProcess(*subProId)) continue;
    auto item = std::make_shared<cPosSubProcess>();
    item->Create();
    item->SetSubProId(*subProId);
    following.AddPosSubProcess(item);
  }
}

void UpdatePosSubProcesses(const xml::Node& nets, const Shapes& shapes, const Activities& activities) {
  for (const auto& activity : activities) {
    if (IsInitial(*activity)) continue;
    if (xml::Node entity = shapes.Activity(activity->GetActId()))
      UpdatePosSubProcesses(nets, *activity, entity);
  }
}

// Each state entry of a sub-process lists the conditions its state has now.
void UpdateSubProcessConditions(cBusinessProcess& process) {
  std::unordered_map<int32_t, std::shared_ptr<cState>> states;
  for (const auto& state : model::Need(process.GetStates()).GetStatesAsCollection())
    states.emplace(state->GetStateId(), state);
  for (const auto& subProcess : model::Need(process.GetSubProcesses()).GetSubProcessesAsCollection())
    for (int32_t sttId : subProcess->GetStatesAsCollection()) {
      auto state = states.find(sttId);
      if (state == states.end()) com::Raise(com::kObjectNotSet);
      subProcess->UpdateConditionsForState(sttId, state->second->GetConditionsAsXML(true));
    }
}

// The root net's block of that name, or an empty one (`<name><Languages/></name>`).
xml::Node RootNetBlock(const xml::Document& document, const xml::Node& root, const char* name) {
  if (root)
    if (xml::Node block = root.selectSingleNode(name)) return block;
  xml::Document owner = document;
  xml::Node empty = owner.createElement(name);
  empty.appendChild(owner.createElement("Languages"));
  return empty;
}

void CopyProcessDocumentation(const xml::Document& document, const xml::Node& nets,
                              cBusinessProcess& process) {
  xml::Node root = Graph::RootNet(nets);
  process.SetDocumentation(RootNetBlock(document, root, "Documentation"));
  process.SetExtendedDocumentation(RootNetBlock(document, root, "ExtendedDocumentation"));
}

}  // namespace

void CopyShapeDescriptions(const xml::Document& document, cBusinessProcess& process) {
  const Shapes shapes(Graph::NetsOf(document));
  CopyDescriptions(shapes, ActivitiesOf(process), process);
  CopyStateDescriptions(shapes, process);
}

void UpdateBPForSave(const xml::Document& document, cBusinessProcess& process) {
  com::WithLocation(" cDocument.UpdateBPForSave() ", [&] {
    xml::Node nets = Graph::NetsOf(document);
    const Activities activities = ActivitiesOf(process);
    ResetSubProIds(activities, process);
    UpdateSubproIdByQueues(nets, process);
    UpdateMenuItems(activities, process);
    const Shapes shapes(nets);
    CopyDescriptions(shapes, activities, process);
    UpdatePosSubProcesses(nets, shapes, activities);
    CopyStateDescriptions(shapes, process);
    UpdateSubProcessConditions(process);
    CopyProcessDocumentation(document, nets, process);
    VerifyReportsData(document, process);
  });
}

}  // namespace VireoStudio
