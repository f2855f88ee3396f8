/*
 * Brings the process model back in line with the drawn nets by removing sub-processes, activities,
 * states, pre-states, post-states and profile rights whose shape or link is no longer drawn. Run
 * compares the whole model with the nets, while RunFor looks only at ids gathered by the
 * constructor from a removal and from earlier leftovers. Both decide through queries on `graph_`
 * and share the removal helpers at the end. They go from sub-processes to activities to states,
 * then recheck the links of the remaining activities and finish with the rights, because each step
 * relies on the earlier ones being done. LeftOver makes the same decisions as Run but removes
 * nothing, and its result can feed a later RunFor.
 */
#include "delete_cascade.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cBusinessProcess.h"
#include "cConditions.h"
#include "cEntities.h"
#include "cEntity.h"
#include "cPosState.h"
#include "cPosStates.h"
#include "cPreState.h"
#include "cPreStates.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/convert.h"
#include "com/location.h"
#include "node_wrapper.h"

namespace VireoStudio {

DeleteCascade::DeleteCascade(const xml::Node& nets, cBusinessProcess& process)
    : process_(process), nets_(nets), graph_(std::make_unique<CascadeGraph>(nets)) {}

// Collects the ids RunFor will work on. The nodes in `removal` are read here, and so are the
// sub-processes in the model, whose states have to be noted before RunFor deletes anything.
DeleteCascade::DeleteCascade(const xml::Node& nets, cBusinessProcess& process, const Removal& removal,
                             const Leftovers& leftovers)
    : process_(process), nets_(nets), graph_(std::make_unique<KeyedGraph>(nets)) {
  NoteRemoval(removal);
  subProcesses_.insert(leftovers.subProcesses.begin(), leftovers.subProcesses.end());
  activities_.insert(leftovers.activities.begin(), leftovers.activities.end());
  // States go through NoteState, which drops ids that are not positive; the other leftovers are
  // taken as they are.
  for (int32_t sttId : leftovers.states) NoteState(sttId);
  rights_.insert(leftovers.rights.begin(), leftovers.rights.end());
}

// Sub-processes go first because a state that belongs to one is exempt from the state step. Once
// the sub-process is gone, its former state counts as undrawn wherever an activity still lists it.
void DeleteCascade::Run() {
  RemoveSubProcessesWithoutShape();
  RemoveActivitiesWithoutShape();
  RemoveStatesWithoutShape();
  // The list is fetched after the removals, so only activities that are still there have their
  // links checked.
  for (const auto& activity : Activities().GetActivitiesAsCollection()) {
    CheckPreStates(*activity);
    CheckPosStates(*activity);
  }
  RemoveRightsOnMissingShapes();
}

// Each step decides before it removes, so that what the steps find on a model nothing was removed
// from is what Run would remove, or would look at again in step 4.
DeleteCascade::Leftovers DeleteCascade::LeftOver() const {
  Leftovers found;
  for (const auto& [subProId, sttId] : SubProcessesWithoutShape()) found.subProcesses.insert(subProId);
  for (const auto& activity : ActivitiesWithoutShape()) found.activities.insert(activity->GetActId());
  for (int32_t sttId : StatesWithoutShape()) found.states.insert(sttId);
  // An activity with a shape but an outdated pre-state or post-state goes into the same set as one
  // without a shape. RunFor tests the shape again before deleting, so such an activity only has
  // its links checked.
  for (const auto& activity : Activities().GetActivitiesAsCollection())
    if (!PreStatesToCheck(*activity).empty() || !PosStatesToCheck(*activity).empty())
      found.activities.insert(activity->GetActId());
  // The profile is dropped from the result, since RemoveRightsOn searches all profiles for the net
  // and entity pair.
  for (const StaleRight& right : StaleRightsOnMissingShapes())
    found.rights.emplace(right.netId, right.entityId);
  return found;
}

// ---- The steps over what a removal concerns

namespace {

std::string Text(int32_t id) { return com::ToText(id); }

// A missing id, 0 and a negative id all give no value, so callers note only ids that can name an
// object.
std::optional<int32_t> PositiveId(const xml::Node& element, const char* path) {
  const std::optional<int32_t> id = Graph::OptionalId(element, path);
  return id && *id > 0 ? id : std::nullopt;
}

// The entity of `net` with the id, or null.
xml::Node EntityOfNet(const xml::Node& net, int32_t id) {
  // A null net or one without an Entities element gives a null entity, so callers need no check of
  // their own.
  const xml::Node entities = net ? net.selectSingleNode("Entities") : xml::Node();
  return entities ? xml::FindKeyed(entities, "Entity", "EntityId", Text(id)) : xml::Node();
}

}  // namespace

// The answers are thrown away and no id is noted. The queries matter only if they use the same
// containers, paths and keys as the real lookups of RunFor, so a change to either side has to be
// made to both.
void DeleteCascade::IndexLookups(const xml::Node& shown) const {
  // An id no object has: each query walks its whole container once, which leaves the index.
  constexpr int32_t kNone = -1;
  const std::string none = Text(kNone);
  graph_->Prepare();
  if (shown) {
    // `shown` may be null, in which case only the lookups not bound to one net are prepared.
    const int32_t netId = Graph::OptionalId(shown, "NetId").value_or(kNone);
    graph_->HoldsEntity(netId, kNone);
    for (const Object object : {Object::State, Object::SubProcess}) {
      graph_->EntityInNet(netId, object, kNone);
      graph_->InputConnector(shown, object, kNone);
    }
  }
  const xml::Node activities = model::Need(process_.GetBPXml().selectSingleNode("Activities"));
  // These are the two paths by which ActivitiesToCheck finds the activities that name a state.
  for (const char* path : {"PreStates/State/SttId", "PosStates/State/SttId"})
    xml::SelectKeyed(activities, "Activity", {{path, none}});
  Activities().GetActivity(none);
  States().GetState(none);
  model::Need(process_.GetSubProcesses()).GetSubProcess(none);
  // The same pair of keys as in RemoveRightsOn.
  if (const xml::Node profiles = process_.GetProfilesXML())
    xml::SelectKeyedAtPath(profiles, "Profile/Entities/Entity", {{"NetId", none}, {"EntityId", none}});
}

// Links and sub-processes may carry 0 for no state; the filter here keeps it out of the set
// whatever the caller passes.
void DeleteCascade::NoteState(int32_t sttId) {
  if (sttId > 0) states_.insert(sttId);
}

// What an entity shows or stands for: its activity, its state, its sub-process (and the state
// the sub-process has).
void DeleteCascade::NoteEntity(const xml::Node& entity) {
  // Null is accepted, so the result of a lookup can be passed on directly.
  if (!entity) return;
  if (const std::optional<int32_t> actId = PositiveId(entity, "ActId")) activities_.insert(*actId);
  if (const std::optional<int32_t> sttId = PositiveId(entity, "SttId")) NoteState(*sttId);
  if (const std::optional<int32_t> subProId = PositiveId(entity, "SubProId")) {
    subProcesses_.insert(*subProId);
    // If the model no longer has the sub-process, its id is still noted but there is no state to
    // add.
    if (const auto subProcess = model::Need(process_.GetSubProcesses()).GetSubProcess(Text(*subProId)))
      NoteState(subProcess->GetSubProcessStateId());
  }
}

// A link concerns the state it carries and both its ends; an entity, what it shows and the
// rights on it.
void DeleteCascade::NoteRemoval(const Removal& removal) {
  // The entities of the net the link went in: those taken out of it, then those still there.
  const auto noteTarget = [&](const xml::Node& link, const xml::Node& entities) {
    const std::optional<int32_t> target = Graph::OptionalId(link, "EntityDstId");
    if (!target || !entities) return;
    // An entity id counts only within its net, so the container the entity stood in is compared as
    // well. Entity 4 taken out of another net is not the target of this link.
    for (const auto& [other, stoodIn] : removal.entities)
      if (stoodIn == entities && Graph::OptionalId(other, "EntityId") == target) NoteEntity(other);
    NoteEntity(EntityOfNet(entities.parentNode(), *target));
  };
  const auto noteLink = [&](const xml::Node& link, const xml::Node& entities) {
    if (const std::optional<int32_t> sttId = PositiveId(link, "SttId")) NoteState(*sttId);
    noteTarget(link, entities);
  };
  for (const auto& [entity, entities] : removal.entities) {
    NoteEntity(entity);
    // The entity is already out of its net, so the net id comes from the container recorded with
    // it. Without a container there is no pair to look rights up by.
    const std::optional<int32_t> netId =
        entities ? Graph::OptionalId(entities.parentNode(), "NetId") : std::nullopt;
    const std::optional<int32_t> entityId = Graph::OptionalId(entity, "EntityId");
    if (netId && entityId) rights_.emplace(*netId, *entityId);
    // A removed entity still carries its outgoing links, and these are noted as if they had been
    // removed one by one.
    for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) noteLink(link, entities);
  }
  for (const auto& [link, origin] : removal.links) {
    // For a link taken out by itself both ends matter, since either may be the activity whose
    // pre-states or post-states have to be checked again.
    NoteEntity(origin);
    noteLink(link, origin.parentNode());
  }
}

std::vector<std::shared_ptr<cActivity>> DeleteCascade::ActivitiesToCheck() {
  // Starts from the noted activities and adds each one that names a noted state. If state 5 was
  // noted and activity 9 lists it as a pre-state, 9 is checked although its own shape was not
  // touched. The set keeps an activity found both ways from being checked twice.
  std::set<int32_t> ids(activities_.begin(), activities_.end());
  const xml::Node container = model::Need(process_.GetBPXml().selectSingleNode("Activities"));
  for (int32_t sttId : states_)
    for (const char* path : {"PreStates/State/SttId", "PosStates/State/SttId"})
      for (const xml::Node& activity : xml::SelectKeyed(container, "Activity", {{path, Text(sttId)}}))
        if (const std::optional<int32_t> actId = Graph::OptionalId(activity, "ActId")) ids.insert(*actId);
  std::vector<std::shared_ptr<cActivity>> found;
  // Activities deleted earlier in the run are no longer found by id and drop out here.
  for (int32_t actId : ids)
    if (std::shared_ptr<cActivity> activity = Activities().GetActivity(Text(actId)))
      found.push_back(activity);
  return found;
}

// The steps of Run in the same order, limited to the noted ids. The sets grow on the way: states
// met while removing sub-processes and activities are noted so that the later steps see them.
void DeleteCascade::RunFor() {
  cSubProcesses& subProcesses = model::Need(process_.GetSubProcesses());
  // Candidates are gathered before the first deletion, so each decision is made on the model as
  // the previous step left it.
  std::vector<std::pair<int32_t, int32_t>> goneSubProcesses;
  for (int32_t subProId : subProcesses_)
    if (const auto subProcess = subProcesses.GetSubProcess(Text(subProId)))
      if (!ExistDataInGraphic(subProId, -1, -1))
        goneSubProcesses.emplace_back(subProId, subProcess->GetSubProcessStateId());
  for (const auto& [subProId, sttId] : goneSubProcesses) {
    // Noting the state lets ActivitiesToCheck find the activities that still list it as a
    // pre-state or post-state after it is deleted.
    NoteState(sttId);
    States().DeleteState(sttId);
    subProcesses.DeleteSubProcess(subProId);
  }

  std::vector<std::shared_ptr<cActivity>> goneActivities;
  for (int32_t actId : activities_)
    if (std::shared_ptr<cActivity> activity = Activities().GetActivity(Text(actId)))
      if (!ExistDataInGraphic(-1, actId, -1)) goneActivities.push_back(activity);
  // The pre-states have to be read before RemoveActivities, which takes them away along with their
  // activities.
  for (const auto& activity : goneActivities)
    for (const auto& preState : activity->GetPreStatesAsCollection()) NoteState(preState->GetSttId());
  RemoveActivities(goneActivities);

  std::vector<int32_t> goneStates;
  // A state may already have gone with its sub-process or with an activity above, hence the test
  // that the model still has it.
  for (int32_t sttId : states_)
    if (States().GetState(Text(sttId)) && !HasStateShape(sttId) && !StateIsSubProcess(sttId))
      goneStates.push_back(sttId);
  for (int32_t sttId : goneStates) States().DeleteState(sttId);

  // This comes after all deletions, so pre-states and post-states left pointing at a deleted state
  // are caught as well.
  for (const auto& activity : ActivitiesToCheck()) {
    CheckPreStates(*activity);
    CheckPosStates(*activity);
  }
  RemoveRightsOn(rights_);
}

// ---- The queries

bool DeleteCascade::ExistDataInGraphic(int32_t pSubProId, int32_t pActId, int32_t pSttId) const {
  return com::WithLocation(" cDocument.ExistDataInGraphic() ", [&] {
    // An argument of -1 means that this kind is not asked about, while 0 is looked up. The results
    // overwrite one another instead of being combined, so with several ids the sub-process decides
    // over the state and the state over the activity. The callers here pass one id at a time.
    bool found = false;
    if (pActId > -1) found = !graph_->ActivityEntity(pActId).isNull();
    if (pSttId > -1) found = !graph_->StateEntity(pSttId).isNull();
    if (pSubProId > -1) found = !graph_->SubProcessEntity(pSubProId).isNull();
    return found;
  });
}

bool DeleteCascade::ExistLinkGraphic(int32_t pOrgId, std::string_view pOrgKind, int32_t pDstId,
                                     std::string_view pDstKind) const {
  // One end has to be an activity and the other a state or a sub-process; any other pair of kinds
  // gives false.
  return com::WithLocation(" cDocument.ExistLinkGraphic() ", [&] {
    if ((pOrgKind == kSubprocess || pOrgKind == kState) && pDstKind == kActivity)
      return LinkIntoActivity(pOrgId, pOrgKind == kState ? Object::State : Object::SubProcess, pDstId);
    if (pOrgKind == kActivity && (pDstKind == kSubprocess || pDstKind == kState))
      return LinkOutOfActivity(pOrgId, pDstId, pDstKind == kState ? Object::State : Object::SubProcess);
    return false;
  });
}

bool DeleteCascade::StateIsSubProcess(int32_t pSttId) const {
  return com::WithLocation(" cDocument.StateIsSubProcess() ",
                           [&] { return SubProcessOfState(pSttId).has_value(); });
}

namespace {

bool HasOutLinks(const xml::Node& entity) { return !entity.selectSingleNode("OutLinks/Link").isNull(); }

}  // namespace

// The origin and the activity may be drawn in different nets. If state 5 stands in an outer net
// and the activity in a sub-net, the link to look for starts at the input connector that stands
// for state 5 in that sub-net.
bool DeleteCascade::LinkIntoActivity(int32_t originId, Object origin, int32_t actId) const {
  const xml::Node from =
      origin == Object::State ? graph_->StateEntity(originId) : graph_->SubProcessEntity(originId);
  // An origin without outgoing links leads nowhere, so the remaining lookups are spared.
  if (!from || !HasOutLinks(from)) return false;
  const xml::Node to = graph_->ActivityEntity(actId);
  if (!to) return false;
  const int32_t toId = Graph::Id(to, "EntityId");
  const xml::Node net = Graph::NetOfEntity(to);
  // Entity ids can be compared directly only when both shapes stand in the same net.
  if (Graph::NetOfEntity(from) == net) return graph_->LinksTo(from, toId);
  // The flow comes into the activity's net through the connector that stands for the origin.
  const xml::Node connector = graph_->InputConnector(net, origin, originId);
  return connector && graph_->LinksTo(connector, toId);
}

// The destination is looked up within the activity's own net, so both ends share one net and no
// separate step through a connector is needed, unlike in LinkIntoActivity.
bool DeleteCascade::LinkOutOfActivity(int32_t actId, int32_t destinationId, Object destination) const {
  const xml::Node from = graph_->ActivityEntity(actId);
  if (!from || !HasOutLinks(from)) return false;
  const int32_t netId = Graph::Id(Graph::NetOfEntity(from), "NetId");
  const xml::Node to = graph_->EntityInNet(netId, destination, destinationId);
  return to && graph_->LinksTo(from, Graph::Id(to, "EntityId"));
}

// Also the test for whether a state belongs to a sub-process: no value means that the state stands
// on its own.
std::optional<int32_t> DeleteCascade::SubProcessOfState(int32_t sttId) const {
  const auto subProcess = model::Need(process_.GetSubProcesses()).GetSubProcessOfState(sttId);
  if (!subProcess) return std::nullopt;
  return subProcess->GetSubProId();
}

// ---- The five steps

std::vector<std::pair<int32_t, int32_t>> DeleteCascade::SubProcessesWithoutShape() const {
  // The state id is kept next to the sub-process id so that both can be deleted without asking the
  // sub-process again.
  std::vector<std::pair<int32_t, int32_t>> gone;
  for (const auto& subProcess : model::Need(process_.GetSubProcesses()).GetSubProcessesAsCollection()) {
    const int32_t subProId = subProcess->GetSubProId();
    if (!ExistDataInGraphic(subProId, -1, -1))
      gone.emplace_back(subProId, subProcess->GetSubProcessStateId());
  }
  return gone;
}

void DeleteCascade::RemoveSubProcessesWithoutShape() {
  cSubProcesses& subProcesses = model::Need(process_.GetSubProcesses());
  // The whole list is built before the first deletion, so removing entries does not disturb the
  // walk over the model.
  for (const auto& [subProId, sttId] : SubProcessesWithoutShape()) {
    States().DeleteState(sttId);
    subProcesses.DeleteSubProcess(subProId);
  }
}

std::vector<std::shared_ptr<cActivity>> DeleteCascade::ActivitiesWithoutShape() const {
  std::vector<std::shared_ptr<cActivity>> gone;
  for (const auto& activity : Activities().GetActivitiesAsCollection())
    if (!ExistDataInGraphic(-1, activity->GetActId(), -1)) gone.push_back(activity);
  return gone;
}

void DeleteCascade::RemoveActivitiesWithoutShape() { RemoveActivities(ActivitiesWithoutShape()); }

// Each activity's pre-states are cleaned first, while they can still be read, and the activities
// are then deleted in one call.
void DeleteCascade::RemoveActivities(const std::vector<std::shared_ptr<cActivity>>& gone) {
  cActivities& activities = Activities();
  std::vector<int32_t> goneIds;
  for (const auto& activity : gone) {
    for (const auto& preState : activity->GetPreStatesAsCollection()) {
      const int32_t sttId = preState->GetSttId();
      // A state that is still drawn, or that belongs to a sub-process, survives and loses only the
      // condition used for this activity. For pre-state 5 with condition 2, a drawn state 5 loses
      // condition 2, while an undrawn one is deleted whole.
      if (StateIsSubProcess(sttId) || HasStateShape(sttId))
        FullClean(*activity, sttId, preState->GetConditionId());
      else
        DropPreStateWithState(*activity, sttId);
    }
    goneIds.push_back(activity->GetActId());
  }
  // Together, so that each profile's menu tree is walked once for all of them; cleaning the
  // pre-states above reads neither the activities' list nor the menus.
  if (!goneIds.empty()) activities.DeleteActivities(goneIds);
}

std::vector<int32_t> DeleteCascade::StatesWithoutShape() const {
  std::vector<int32_t> gone;
  for (const auto& state : States().GetStatesAsCollection()) {
    const int32_t sttId = state->GetStateId();
    // A sub-process's state is kept even without a State shape of its own, since it goes only
    // together with the sub-process.
    if (!HasStateShape(sttId) && !StateIsSubProcess(sttId)) gone.push_back(sttId);
  }
  return gone;
}

void DeleteCascade::RemoveStatesWithoutShape() {
  for (int32_t sttId : StatesWithoutShape()) States().DeleteState(sttId);
}

// Sorts the pre-states that no longer hold into two groups: `unlinked`, whose state remains but
// has no link into the activity, and `undrawn`, whose state has no shape. It changes nothing, so
// LeftOver can use it too.
DeleteCascade::LinkChecks DeleteCascade::PreStatesToCheck(cActivity& activity) const {
  const int32_t actId = activity.GetActId();
  LinkChecks found;
  for (const auto& preState : activity.GetPreStatesAsCollection()) {
    const int32_t sttId = preState->GetSttId();
    // Starts as true so that a state put into `undrawn` is not reported as unlinked as well.
    bool drawn = true;
    // The sub-process is asked about first, because its state may have no State shape and would
    // otherwise be taken for undrawn and deleted.
    if (const std::optional<int32_t> subProId = SubProcessOfState(sttId))
      drawn = ExistLinkGraphic(*subProId, kSubprocess, actId, kActivity);
    else if (!HasStateShape(sttId))
      found.undrawn.push_back(sttId);
    else
      drawn = ExistLinkGraphic(sttId, kState, actId, kActivity);
    if (!drawn) found.unlinked.emplace_back(sttId, preState->GetConditionId());
  }
  return found;
}

// The check is complete before anything is removed, so cleaning one pre-state cannot change the
// verdict on another.
void DeleteCascade::CheckPreStates(cActivity& activity) {
  const LinkChecks found = PreStatesToCheck(activity);
  for (const auto& [sttId, conditionId] : found.unlinked) FullClean(activity, sttId, conditionId);
  for (int32_t sttId : found.undrawn) DropPreStateWithState(activity, sttId);
}

// Mirrors PreStatesToCheck with the link running the other way, from the activity to the state.
DeleteCascade::LinkChecks DeleteCascade::PosStatesToCheck(cActivity& activity) const {
  const int32_t actId = activity.GetActId();
  LinkChecks found;
  for (const auto& posState : activity.GetPosStatesAsCollection()) {
    const int32_t sttId = posState->GetSttId();
    if (const std::optional<int32_t> subProId = SubProcessOfState(sttId)) {
      // Conditions are handled with pre-states only, so a placeholder fills the condition's place
      // in the shared result type.
      if (!ExistLinkGraphic(actId, kActivity, *subProId, kSubprocess))
        found.unlinked.emplace_back(sttId, LinkChecks::kNoCondition);
    } else if (!HasStateShape(sttId)) {
      found.undrawn.push_back(sttId);
    } else if (!ExistLinkGraphic(actId, kActivity, sttId, kState)) {
      found.unlinked.emplace_back(sttId, LinkChecks::kNoCondition);
    }
  }
  return found;
}

void DeleteCascade::CheckPosStates(cActivity& activity) {
  const LinkChecks found = PosStatesToCheck(activity);
  cPosStates& posStates = model::Need(activity.GetPosStates());
  // Only the activity's reference goes here; the state is still drawn or belongs to a sub-process
  // and stays in the model.
  for (const auto& [sttId, unused] : found.unlinked) posStates.DeletePosState(sttId);
  // These states have neither a shape nor a sub-process, so they are deleted along with the
  // reference.
  for (int32_t sttId : found.undrawn) {
    posStates.DeletePosState(sttId);
    States().DeleteState(sttId);
  }
}

std::vector<DeleteCascade::StaleRight> DeleteCascade::StaleRightsOnMissingShapes() const {
  std::vector<StaleRight> stale;
  // A process without profiles has no rights to check, and GetProfiles is then not called.
  if (!process_.GetProfilesXML()) return stale;
  for (const auto& profile : model::Need(process_.GetProfiles()).GetProfilesAsCollection()) {
    if (!profile->GetEntitiesAsXML()) continue;
    for (const auto& right : profile->GetEntitiesAsCollection()) {
      const int32_t netId = right->GetNetId();
      const int32_t entityId = right->GetEntityId();
      // A right is stale when the net it names does not hold the entity it names; the profile id
      // is kept to find the right again for deletion.
      if (!graph_->HoldsEntity(netId, entityId)) stale.push_back({profile->GetProfileId(), netId, entityId});
    }
  }
  return stale;
}

void DeleteCascade::RemoveRightsOnMissingShapes() { DropRights(StaleRightsOnMissingShapes()); }

// The rights on the entities, in each profile that holds them, where no net holds the entity.
void DeleteCascade::RemoveRightsOn(const std::set<std::pair<int32_t, int32_t>>& entities) {
  const xml::Node profilesXml = process_.GetProfilesXML();
  if (!profilesXml || entities.empty()) return;
  std::vector<StaleRight> stale;
  for (const auto& [netId, entityId] : entities) {
    // Noting an entity does not condemn its rights: if a net holds the same net and entity pair at
    // this point, they stay.
    if (graph_->HoldsEntity(netId, entityId)) continue;
    for (const xml::Node& right :
         xml::SelectKeyedAtPath(profilesXml, "Profile/Entities/Entity",
                                {{"NetId", Text(netId)}, {"EntityId", Text(entityId)}})) {
      // The path is Profile/Entities/Entity, so the profile is two levels above the right.
      const xml::Node profile = right.parentNode().parentNode();
      // DropRights finds the profile by this id, so a right in a profile without one is left out.
      if (const xml::Node id = profile.selectSingleNode("PrfId"))
        stale.push_back({id.text(), netId, entityId});
    }
  }
  // Deletion waits until the search is over, so the profiles do not change while they are being
  // queried.
  DropRights(stale);
}

void DeleteCascade::DropRights(const std::vector<StaleRight>& stale) {
  if (stale.empty()) return;
  cProfiles& profiles = model::Need(process_.GetProfiles());
  // Each right is deleted through its own profile, so the same entity can lose its right in
  // several profiles. A profile that cannot be found is skipped.
  for (const StaleRight& right : stale)
    if (const std::shared_ptr<cProfile> profile = profiles.GetProfile(right.profileId))
      model::Need(profile->GetEntities()).DeleteEntity(right.netId, right.entityId);
}

// ---- Removals

void DeleteCascade::FullClean(cActivity& activity, int32_t sttId, int32_t conditionId) {
  // A state already gone took its conditions with it.
  if (const std::shared_ptr<cState> state = States().GetState(com::ToText(sttId)))
    if (const xml::Node conditionsXml = state->GetConditionsAsXML(false)) {
      cConditions conditions;
      conditions.SetConditionsXML(conditionsXml);
      conditions.DeleteCondition(conditionId);
    }
  // The pre-state goes even when the state or its conditions were not found above. The state
  // itself stays, with its other conditions.
  model::Need(activity.GetPreStates()).DeletePreState(sttId);
  // Drawn links that carry this state and condition are reset too, or they would go on naming a
  // condition that was just deleted.
  graph_->ResetLinksCarrying(sttId, conditionId);
}

// For a state with neither a shape nor a sub-process, which both callers establish first. Its
// conditions go with it, so they need no cleaning of their own as in FullClean.
void DeleteCascade::DropPreStateWithState(cActivity& activity, int32_t sttId) {
  model::Need(activity.GetPreStates()).DeletePreState(sttId);
  States().DeleteState(sttId);
}

cActivities& DeleteCascade::Activities() const { return model::Need(process_.GetActivities()); }

cStates& DeleteCascade::States() const { return model::Need(process_.GetStates()); }

}  // namespace VireoStudio
