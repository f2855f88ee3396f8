#include "subprocess_membership.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "cBusinessProcess.h"
#include "com/convert.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using Graph::Id;
using Graph::TypeOf;

// One entry of the work queue: an entity with its id and the net that holds it, and the type it
// is walked as.
struct Visit {
  xml::Node entity;
  int32_t entityId;
  xml::Node net;
  std::string type;
};

bool IsFlowNode(const std::string& type) {
  return type == "Activity" || type == "External_Process" || type == "Initial_Activity" || type == "State";
}

// The walk from one "Subprocess" entity: rebuilds the lists of its sub-process. It starts on
// nets whose marks are all "0" and leaves them so: the entities it queued are kept here rather
// than marked in the document, where each mark would be written three times to end as it began.
class MembershipWalk {
 public:
  MembershipWalk(const xml::Node& nets, cBusinessProcess& process, Graph::LinkSources& sources,
                 const xml::Node& start)
      : nets_(nets), process_(process), sources_(sources), subProId_(Id(start, "SubProId")) {
    subProcess_ = model::Need(process_.GetSubProcesses()).GetSubProcess(com::ToText(subProId_));
    model::Need(subProcess_);
    queue(start, Graph::NetOfEntity(start), "Subprocess");
  }

  void Run() {
    subProcess_->RemoveAllActivities();
    subProcess_->RemoveAllStates();
    while (!queue_.empty()) {
      Visit visit = queue_.front();
      queue_.pop_front();
      AddMember(visit);
      WalkForward(visit);
      WalkBackward(visit);
    }
  }

 private:
  // Queues the entity unless it was queued before in this walk.
  void Enqueue(const xml::Node& entity, const xml::Node& net, const std::string& type) {
    if (queued_.contains(entity.raw())) return;
    queue(entity, net, type);
  }

  void queue(const xml::Node& entity, const xml::Node& net, const std::string& type) {
    queued_.insert(entity.raw());
    queue_.push_back({entity, Id(entity, "EntityId"), net, type});
  }

  // Adds the model object the entity stands for to the sub-process; a shape that stands for
  // none the model holds makes no member.
  void AddMember(const Visit& visit) {
    const xml::Node& entity = visit.entity;
    if (visit.type == "Activity" || visit.type == "External_Process" || visit.type == "Initial_Activity") {
      int32_t actId = Id(entity, "ActId");
      const std::shared_ptr<cActivity> activity =
          model::Need(process_.GetActivities()).GetActivity(com::ToText(actId));
      if (!activity || subProcess_->ExistActivity(actId)) return;
      subProcess_->AddActivity(actId);
      if (visit.type == "Initial_Activity") activity->SetSubProId(subProId_);
    } else if (visit.type == "State") {
      int32_t sttId = Id(entity, "SttId");
      if (!model::Need(process_.GetStates()).GetState(com::ToText(sttId))) return;
      if (!subProcess_->ExistState(sttId)) subProcess_->AddState(sttId);
    }
  }

  // A connector of the parent net's side: queues it, then the parent-net entity it stands for,
  // unless that entity begins another sub-process (or the parent net does not hold it).
  void LeaveSubNet(const xml::Node& net, const xml::Node& connector, const std::string& connectorType) {
    Enqueue(connector, net, connectorType);
    xml::Node parent = VireoCanvas::NetById(nets_, Id(net, "NetParentId"));
    xml::Node outer = parent ? VireoCanvas::EntityById(parent, Id(connector, "EntityParentId")) : xml::Node();
    if (!outer) return;
    std::string outerType = TypeOf(outer);
    if (outerType != "Subprocess") Enqueue(outer, parent, outerType);
  }

  // Queues the connector of the refined activity's sub-net that stands for `visitId`; a refined
  // activity without its sub-net, or a sub-net without that connector, leads nowhere.
  void EnterSubNet(const xml::Node& refined, int32_t visitId, const char* connectorType) {
    xml::Node subNet = VireoCanvas::NetById(nets_, Id(refined, "SubNetId"));
    xml::Node entities = subNet ? subNet.selectSingleNode("Entities") : xml::Node();
    xml::Node connector =
        entities ? xml::FindKeyed(entities, "Entity", "EntityParentId", com::ToText(visitId)) : xml::Node();
    if (connector) Enqueue(connector, subNet, connectorType);
  }

  void WalkForward(const Visit& visit) {
    const xml::Node& net = visit.net;
    for (const xml::Node& link : visit.entity.selectNodes("OutLinks/Link")) {
      xml::Node target = Graph::NeedEntity(net, Id(link, "EntityDstId"));
      std::string type = TypeOf(target);
      if (IsFlowNode(type))
        Enqueue(target, net, type);
      else if (type == "Refined_Activity")
        EnterSubNet(target, visit.entityId, "InputEntity");
      else if (type == "OutputEntity")
        LeaveSubNet(net, target, "OutputEntity");
    }
  }

  void WalkBackward(const Visit& visit) {
    const xml::Node& net = visit.net;
    for (const xml::Node& source : sources_.Of(net, visit.entityId)) {
      std::string type = TypeOf(source);
      if (visit.type == "Subprocess") {
        // From the sub-process itself only the initial activities that open it are members.
        if (type == "Initial_Activity") Enqueue(source, net, type);
      } else if (IsFlowNode(type)) {
        Enqueue(source, net, type);
      } else if (type == "Refined_Activity") {
        EnterSubNet(source, visit.entityId, "OutputEntity");
      } else if (type == "InputEntity") {
        LeaveSubNet(net, source, "InputEntity");
      }
    }
  }

  xml::Node nets_;
  cBusinessProcess& process_;
  Graph::LinkSources& sources_;
  int32_t subProId_;
  std::shared_ptr<cSubProcess> subProcess_;
  std::deque<Visit> queue_;
  std::unordered_set<const void*> queued_;
};

// The `Mark` of every entity of the nets, collected once; 91 for an entity without one.
class Marks {
 public:
  explicit Marks(const xml::Node& nets) {
    for (const xml::Node& entity : Graph::AllEntities(nets))
      marks_.push_back(VireoCanvas::Field(entity, "Mark"));
  }
  void Clear() const {
    for (const xml::Node& mark : marks_) mark.setText("0");
  }

 private:
  std::vector<xml::Node> marks_;
};

}  // namespace

void ClearMarksInEntities(const xml::Node& nets) {
  com::WithLocation(" cDocument.ClearMarksInEntities() ", [&] { Marks(nets).Clear(); });
}

void UpdateSubproIdByQueues(const xml::Node& nets, cBusinessProcess& process) {
  com::WithLocation(" cDocument.UpdateSubproIdByQueues() ", [&] {
    // The walks change no entity and no link: the links are read once for all. Every mark is
    // cleared once, and no walk sets one.
    ClearMarksInEntities(nets);
    Graph::LinkSources sources;
    for (const xml::Node& start : model::Need(nets).selectNodes("Net/Entities/Entity[Type='Subprocess']")) {
      // A shape that stands for no sub-process of the model has no lists to rebuild.
      if (!model::Need(process.GetSubProcesses()).GetSubProcess(com::ToText(Id(start, "SubProId")))) continue;
      MembershipWalk(nets, process, sources, start).Run();
    }
  });
}

}  // namespace VireoStudio
