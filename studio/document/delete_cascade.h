#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "delete_cascade_graph.h"
#include "xml/xml.h"

class cActivities;
class cActivity;
class cBusinessProcess;
class cStates;

namespace VireoStudio {

// Model objects by id (DeleteCascade::LeftOver); rights as net and entity ids.
struct CascadeLeftovers {
  std::set<int32_t> subProcesses, activities, states;
  std::set<std::pair<int32_t, int32_t>> rights;
};

// Brings the process model back in step with the graph after shapes or links were deleted
// from the nets. The pass does not know what was deleted: it compares every model object with
// every net and removes what no longer has its counterpart there, in five steps, each deciding
// first and removing after:
//  1. sub-processes without a "Subprocess" shape, with the state that stands for them;
//  2. activities without a shape: a pre-state from a state that is still drawn (or that stands
//     for a sub-process) is cleaned (below), any other pre-state goes with its state; then the
//     activities go together, with their post-states, and their menu items are reset in one
//     walk of each profile's menu tree;
//  3. states without a "State" shape that stand for no sub-process;
//  4. the links of the remaining activities: a pre-state or a post-state whose link is no longer
//     drawn goes (a pre-state is cleaned); one whose state is no longer drawn goes with the state;
//  5. the profiles' rights on shapes that no net holds any more.
// Cleaning a pre-state deletes the condition of its state that guarded the link, removes the
// pre-state and resets every link of every net that carried that state and condition to "0"/"0".
// Removing what is already gone is no error. Ids are 32-bit numbers, compared as the decimal
// texts the document stores. The pass takes no undo step and keeps nothing between runs.
//
// Where the model was in step with the graph before a deletion (a pass had nothing left to
// remove), only what the deletion took out can have lost its counterpart: RunFor takes the same
// five steps over those model objects alone (and over what their removal takes along), asking
// the graph through its keyed indexes, and leaves the document as Run would. A model that lacked
// counterparts before (a document opened so) is in step but for those leftovers: RunFor takes
// them along too.
class DeleteCascade {
 public:
  // Entity kinds the link query knows.
  static constexpr std::string_view kActivity = "Activity";
  static constexpr std::string_view kState = "State";
  static constexpr std::string_view kSubprocess = "Subprocess";
  static constexpr std::string_view kRefinedActivity = "Refined_Activity";

  // What a deletion took out of the nets, each piece with the element it stood in: the
  // entities (with their `Entities`, still in its net) and the links (with the entity they went
  // out of) taken out one by one; the links of an entity taken out go with it.
  struct Removal {
    std::vector<std::pair<xml::Node, xml::Node>> entities;
    std::vector<std::pair<xml::Node, xml::Node>> links;
  };
  using Leftovers = CascadeLeftovers;

  // `nets` is the document's nets container, `process` bound to its business process. For Run
  // the graph is indexed in one sweep; for RunFor it is asked through its keyed indexes.
  DeleteCascade(const xml::Node& nets, cBusinessProcess& process);
  // RunFor also takes along `leftovers` a whole pass found before the removal.
  DeleteCascade(const xml::Node& nets, cBusinessProcess& process, const Removal& removal,
                const Leftovers& leftovers = {});

  // The five steps. Errors carry what the model raised; what was removed before stays removed.
  void Run();
  // The model objects a whole pass would act on now, found without removing anything: those
  // without their counterpart in the nets and the activities whose pre- or post-states it would
  // check again (LeftOver).
  Leftovers LeftOver() const;
  // Asks once every lookup RunFor makes of the whole graph and of the model, and those it makes
  // of `shown` (the net the user sees), so that the keyed indexes behind them are built now, at
  // open, and a first delete there costs what a later one does; another net's own indexes are
  // built when it is first asked about, at the cost of that net. Finds and changes nothing.
  void IndexLookups(const xml::Node& shown) const;
  // The five steps over the model objects the removal can concern.
  void RunFor();

  // Whether a net shows the model object: of the ids given (greater than -1), tried in the
  // order activity, state, sub-process, the answer is that of the last one tried; false when
  // none is given. Errors carry " cDocument.ExistDataInGraphic() ".
  bool ExistDataInGraphic(int32_t pSubProId, int32_t pActId, int32_t pSttId) const;
  // Whether the graph links the shape of the origin to the shape of the destination: a state or
  // sub-process to an activity (in the same net, or through the input connector that stands for
  // the origin in the activity's net), or an activity to a state or sub-process in the
  // activity's own net (an output connector standing for the state counts). Every other pair of
  // kinds is false. Errors carry " cDocument.ExistLinkGraphic() ".
  bool ExistLinkGraphic(int32_t pOrgId, std::string_view pOrgKind, int32_t pDstId,
                        std::string_view pDstKind) const;
  // Whether the state stands for a sub-process of the model (its `SubProcessStateId`).
  // Errors carry " cDocument.StateIsSubProcess() ".
  bool StateIsSubProcess(int32_t pSttId) const;

 private:
  using Object = CascadeGraph::Object;

  // What the links of an activity's pre-states (or post-states) no longer justify: the states
  // still drawn whose link is not, each with the condition that guarded it (kNoCondition for a
  // post-state), and the states no longer drawn at all.
  struct LinkChecks {
    static constexpr int32_t kNoCondition = 0;
    std::vector<std::pair<int32_t, int32_t>> unlinked;
    std::vector<int32_t> undrawn;
    bool empty() const { return unlinked.empty() && undrawn.empty(); }
  };
  struct StaleRight {
    std::string profileId;
    int32_t netId;
    int32_t entityId;
  };

  // What each step finds, before it removes anything. Sub-processes come with their states.
  std::vector<std::pair<int32_t, int32_t>> SubProcessesWithoutShape() const;
  std::vector<std::shared_ptr<cActivity>> ActivitiesWithoutShape() const;
  std::vector<int32_t> StatesWithoutShape() const;
  LinkChecks PreStatesToCheck(cActivity& activity) const;
  LinkChecks PosStatesToCheck(cActivity& activity) const;
  std::vector<StaleRight> StaleRightsOnMissingShapes() const;

  void RemoveSubProcessesWithoutShape();
  void RemoveActivitiesWithoutShape();
  void RemoveStatesWithoutShape();
  void CheckPreStates(cActivity& activity);
  void CheckPosStates(cActivity& activity);
  void RemoveRightsOnMissingShapes();
  // The activities go with their pre-states handled as step 2 says.
  void RemoveActivities(const std::vector<std::shared_ptr<cActivity>>& gone);
  void RemoveRightsOn(const std::set<std::pair<int32_t, int32_t>>& entities);
  void DropRights(const std::vector<StaleRight>& stale);

  // Cleans the pre-state of `activity` from state `sttId` guarded by `conditionId`.
  void FullClean(cActivity& activity, int32_t sttId, int32_t conditionId);
  // Removes the pre-state of `activity` from state `sttId`, and the state.
  void DropPreStateWithState(cActivity& activity, int32_t sttId);
  bool HasStateShape(int32_t sttId) const { return ExistDataInGraphic(-1, -1, sttId); }
  // The first sub-process of the model that the state stands for.
  std::optional<int32_t> SubProcessOfState(int32_t sttId) const;

  bool LinkIntoActivity(int32_t originId, Object origin, int32_t actId) const;
  bool LinkOutOfActivity(int32_t actId, int32_t destinationId, Object destination) const;

  // The ids the removal can concern, and the activities whose pre- or post-states name a state.
  void NoteRemoval(const Removal& removal);
  void NoteEntity(const xml::Node& entity);
  void NoteState(int32_t sttId);
  std::vector<std::shared_ptr<cActivity>> ActivitiesToCheck();

  cActivities& Activities() const;
  cStates& States() const;

  cBusinessProcess& process_;
  xml::Node nets_;
  std::unique_ptr<CascadeLookups> graph_;
  // RunFor: the model objects the removal can concern, and the rights on the entities it took.
  std::set<int32_t> subProcesses_, activities_, states_;
  std::set<std::pair<int32_t, int32_t>> rights_;
};

}  // namespace VireoStudio
