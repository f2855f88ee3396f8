#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "net/net_values.h"
#include "xml/keyed.h"
#include "xml/xml.h"

// What must hold of a process document whatever the user did to it, each fault as a line that
// names where it lies, so that the faults of two moments compare as sets. A document may come
// with faults of its own (a shape that stands for no model object, say); an edit must add none.
// The tests and the random-edit harness share it.
namespace studio_test {

namespace faults_detail {

inline constexpr std::string_view kActivityKinds[] = {"Activity", "External_Process", "Initial_Activity",
                                                      "FinalActivity"};

inline bool IsActivityKind(std::string_view pKind) {
  for (std::string_view kind : kActivityKinds)
    if (kind == pKind) return true;
  return false;
}

// The text of the element at `pPath` below `pParent`; "" when there is none.
inline std::string TextAt(const xml::Node& pParent, std::string_view pPath) {
  const xml::Node found = pParent ? pParent.selectSingleNode(pPath) : xml::Node();
  return found ? found.text() : std::string();
}

// How many ids the checks below have looked at in this process, for the figures of a long run.
inline long idsMet = 0;

// Ids of one scope: each met twice is a fault, and so is each above the counter.
class IdScope {
 public:
  IdScope(std::string pWhere, std::optional<int32_t> pCounter)
      : where_(std::move(pWhere)), counter_(pCounter) {}

  void meet(const std::string& pWhat, const xml::Node& pItem, const char* pPath,
            std::set<std::string>& pFaults) {
    ++idsMet;
    const std::string text = com::Trim(TextAt(pItem, pPath));
    if (!seen_.insert(text).second) pFaults.insert(where_ + ": " + pWhat + " id " + text + " met twice");
    const std::optional<int32_t> id = VireoCanvas::NumberOrNone(pItem, pPath);
    if (id && counter_ && *id > *counter_)
      pFaults.insert(where_ + ": " + pWhat + " id " + text + " above the counter " +
                     std::to_string(*counter_));
  }

 private:
  std::string where_;
  std::optional<int32_t> counter_;
  std::set<std::string> seen_;
};

inline void NetFaults(const xml::Node& pNet, std::set<std::string>& pFaults) {
  const std::string where = "net " + com::Trim(TextAt(pNet, "NetId"));
  IdScope ids(where, VireoCanvas::NumberOrNone(pNet, "LastEntityId"));
  const xml::Node entities = pNet.selectSingleNode("Entities");
  if (!entities) return;
  std::set<std::string> entityIds;
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
    ids.meet("entity", entity, "EntityId", pFaults);
    entityIds.insert(com::Trim(TextAt(entity, "EntityId")));
  }
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity"))
    for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
      ids.meet("link", link, "LinkId", pFaults);
      const std::string destination = com::Trim(TextAt(link, "EntityDstId"));
      if (!entityIds.contains(destination))
        pFaults.insert(where + ": link " + com::Trim(TextAt(link, "LinkId")) + " leads to no entity " +
                       destination);
    }
}

// The model ids the shapes of every net stand for, by kind of model object.
struct StoodFor {
  std::set<std::string> activities;
  std::set<std::string> states;
  std::set<std::string> subProcesses;
};

inline void ModelFaults(const xml::Node& pNets, const xml::Node& pProcess, std::set<std::string>& pFaults) {
  IdScope ids("model", VireoCanvas::NumberOrNone(pProcess, "LastEntityId"));
  std::set<std::string> activities, states, subProcesses, subProcessStates;
  for (const xml::Node& activity : pProcess.selectNodes("Activities/Activity")) {
    ids.meet("activity", activity, "ActId", pFaults);
    activities.insert(com::Trim(TextAt(activity, "ActId")));
  }
  for (const xml::Node& state : pProcess.selectNodes("States/State")) {
    ids.meet("state", state, "SttId", pFaults);
    states.insert(com::Trim(TextAt(state, "SttId")));
  }
  for (const xml::Node& subProcess : pProcess.selectNodes("SubProcesses/SubProcess")) {
    ids.meet("sub-process", subProcess, "SubProId", pFaults);
    subProcesses.insert(com::Trim(TextAt(subProcess, "SubProId")));
    subProcessStates.insert(com::Trim(TextAt(subProcess, "SubProcessStateId")));
  }
  StoodFor stood;
  for (const xml::Node& net : pNets.selectNodes("Net")) {
    const std::string where = "net " + com::Trim(TextAt(net, "NetId"));
    for (const xml::Node& entity : net.selectNodes("Entities/Entity")) {
      const std::string kind = TextAt(entity, "Type");
      const std::string shape =
          where + ": shape " + com::Trim(TextAt(entity, "EntityId")) + " (" + kind + ")";
      auto standsFor = [&](const char* pPath, const std::set<std::string>& pModel,
                           std::set<std::string>& pStood, const char* pWhat) {
        const std::string id = com::Trim(TextAt(entity, pPath));
        pStood.insert(id);
        if (!pModel.contains(id)) pFaults.insert(shape + " stands for no " + pWhat + " (" + id + ")");
      };
      if (IsActivityKind(kind)) standsFor("ActId", activities, stood.activities, "activity");
      if (kind == "State") standsFor("SttId", states, stood.states, "state");
      if (kind == "Subprocess") standsFor("SubProId", subProcesses, stood.subProcesses, "sub-process");
    }
  }
  for (const std::string& id : activities)
    if (!stood.activities.contains(id)) pFaults.insert("model: activity " + id + " has no shape");
  for (const std::string& id : subProcesses)
    if (!stood.subProcesses.contains(id)) pFaults.insert("model: sub-process " + id + " has no shape");
  for (const std::string& id : states)
    if (!stood.states.contains(id) && !subProcessStates.contains(id))
      pFaults.insert("model: state " + id + " has no shape");
}

}  // namespace faults_detail

// The faults of the whole document:
//  - a net id met twice, or above `LastNetId`;
//  - in a net, an entity id or a link id met twice, or above the net's `LastEntityId`, and a
//    link to no entity of the net;
//  - in the model, an activity, state or sub-process id met twice, or above the process counter;
//  - a shape that should stand for a model object (an activity of any kind, a state, a
//    sub-process) and names none the model holds, and a model activity or sub-process that no
//    shape stands for, or a state that neither a state shape nor a sub-process stands for.
inline std::set<std::string> DocumentFaults(const xml::Document& pDocument) {
  std::set<std::string> faults;
  const xml::Node nets = pDocument.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  const xml::Node process = pDocument.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess");
  if (!nets || !process) return {"the document has no nets or no process"};
  faults_detail::IdScope netIds(
      "graph", VireoCanvas::NumberOrNone(pDocument.asNode(), "/BPDefinition/KorvanBPGraph/LastNetId"));
  for (const xml::Node& net : nets.selectNodes("Net")) {
    netIds.meet("net", net, "NetId", faults);
    faults_detail::NetFaults(net, faults);
  }
  faults_detail::ModelFaults(nets, process, faults);
  return faults;
}

// The faults between the net shown and its diagram: a shape or a link on the diagram that the
// net does not hold, and an entity or an out-link of the net (of an id met once) that the
// diagram does not show.
inline std::set<std::string> DiagramFaults(const xml::Node& pNet, const diagram::FlowDiagram& pDiagram) {
  std::set<std::string> faults;
  const xml::Node entities = pNet ? pNet.selectSingleNode("Entities") : xml::Node();
  if (!entities) return {"the net shown has no entities"};
  // The entities and the links of the net by the keys the diagram gives them; an id met twice
  // maps to nothing, as the drawing leaves the second one out.
  std::map<std::string, int> entityCount, linkCount;
  std::map<std::string, std::string> linkEnds;
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
    const std::string key = "K|" + com::Trim(faults_detail::TextAt(entity, "EntityId"));
    ++entityCount[key];
    for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
      const std::string linkKey = "K|" + com::Trim(faults_detail::TextAt(link, "LinkId"));
      ++linkCount[linkKey];
      linkEnds[linkKey] = key + " > K|" + com::Trim(faults_detail::TextAt(link, "EntityDstId"));
    }
  }
  std::set<std::string> shown;
  for (const diagram::FlowNode& node : pDiagram.nodes()) {
    shown.insert(node.Key());
    if (!entityCount.contains(node.Key()))
      faults.insert("the diagram shows a shape " + node.Key() + " (" + node.Tag() +
                    ") the net does not hold");
  }
  for (const diagram::FlowLink& link : pDiagram.links()) {
    const std::string ends = link.Org().Key() + " > " + link.Dst().Key();
    const auto held = linkEnds.find(link.Key());
    if (held == linkEnds.end() || held->second != ends)
      faults.insert("the diagram shows a link " + link.Key() + " " + ends + " the net does not hold");
    shown.insert("link " + link.Key());
  }
  for (const auto& [key, count] : entityCount)
    if (count == 1 && !shown.contains(key)) faults.insert("the diagram does not show the entity " + key);
  for (const auto& [key, count] : linkCount) {
    const std::string& ends = linkEnds[key];
    const size_t arrow = ends.find(" > ");
    const bool drawable = entityCount[ends.substr(0, arrow)] == 1 && entityCount[ends.substr(arrow + 3)] == 1;
    if (count == 1 && drawable && !shown.contains("link " + key))
      faults.insert("the diagram does not show the link " + key);
  }
  return faults;
}

}  // namespace studio_test
