// The model side of the links a paste gives back: what the activities and states that came keep
// of their pre-states, post-states and conditions is what the links that came with them justify.
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "cBusinessProcess.h"
#include "carried_kinds.h"
#include "carried_restore.h"
#include "com/convert.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::WriteNumber;

// Whether the entity still stands in a net: a connector taken out does not.
bool InNet(const xml::Node& pEntity) {
  const xml::Node entities = pEntity.parentNode();
  return entities && entities.parentNode();
}

// A state and one of its conditions.
using Guard = std::pair<int32_t, int32_t>;

// The links among the entities that came: for each activity, the states whose shapes lead into
// one of its shapes and those one of its shapes leads to.
class CameLinks {
 public:
  CameLinks(const xml::Node& pProcess, const std::vector<xml::Node>& pEntities) : process_(pProcess) {
    for (const xml::Node& entity : pEntities) {
      if (!InNet(entity)) continue;
      const xml::Node net = entity.parentNode().parentNode();
      for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
        const xml::Node destination = VireoCanvas::EntityById(net, ReadNumber(link, "EntityDstId"));
        if (!destination) continue;
        if (const int32_t activity = ActivityOf(destination); activity != 0)
          if (const int32_t state = StateOf(entity); state != 0) into_.insert({activity, state});
        if (const int32_t activity = ActivityOf(entity); activity != 0)
          if (const int32_t state = StateOf(destination); state != 0) outOf_.insert({activity, state});
      }
    }
  }

  bool Into(int32_t pActivity, int32_t pState) const { return into_.contains({pActivity, pState}); }
  bool OutOf(int32_t pActivity, int32_t pState) const { return outOf_.contains({pActivity, pState}); }

 private:
  static int32_t ActivityOf(const xml::Node& pEntity) {
    const std::optional<StoodFor> stood = StoodForBy(ReadText(pEntity, "Type"));
    if (!stood || std::string_view(stood->container) != kActivityStoodFor.container) return 0;
    return NumberOrNone(pEntity, "ActId").value_or(0);
  }
  // The state a shape stands for as the end of a link: a state's own, a sub-process's, or what a
  // connector stands for.
  int32_t StateOf(const xml::Node& pEntity) const {
    const std::string kind = ReadText(pEntity, "Type");
    const bool connector = kind == "InputEntity" || kind == "OutputEntity";
    if (kind == "State" || connector)
      if (const int32_t state = NumberOrNone(pEntity, "SttId").value_or(0); state != 0) return state;
    if (kind != "Subprocess" && !connector) return 0;
    const xml::Node subProcesses = process_.selectSingleNode("SubProcesses");
    const std::string id = com::ToText(NumberOrNone(pEntity, "SubProId").value_or(0));
    const xml::Node subProcess =
        subProcesses ? xml::FindKeyed(subProcesses, "SubProcess", "SubProId", id) : xml::Node();
    return subProcess ? NumberOrNone(subProcess, "SubProcessStateId").value_or(0) : 0;
  }

  xml::Node process_;
  std::set<std::pair<int32_t, int32_t>> into_, outOf_;
};

}  // namespace

void CarriedRestore::KeepJustifiedLinks() {
  const CameLinks came(process_.GetBPXml(), entities_);
  std::set<Guard> guards;
  for (const auto& [container, object] : objects_) {
    if (container != kActivityStoodFor.container) continue;
    const int32_t activity = ReadNumber(object, "ActId");
    for (const xml::Node& state : object.selectNodes("PreStates/State")) {
      const int32_t stateId = NumberOrNone(state, "SttId").value_or(0);
      if (came.Into(activity, stateId))
        guards.insert({stateId, NumberOrNone(state, "ConditionId").value_or(0)});
      else
        state.parentNode().removeChild(state);
    }
    for (const xml::Node& state : object.selectNodes("PosStates/State"))
      if (!came.OutOf(activity, NumberOrNone(state, "SttId").value_or(0)))
        state.parentNode().removeChild(state);
  }
  std::vector<xml::Node> links;
  for (const xml::Node& link : links_)
    if (link.parentNode() && InNet(link.parentNode().parentNode())) {
      links.push_back(link);
      guards.insert({ReadNumber(link, "SttId"), ReadNumber(link, "ConditionId")});
    }
  std::set<Guard> held;
  for (const auto& [container, object] : objects_) {
    if (container != kStateStoodFor.container) continue;
    const int32_t state = ReadNumber(object, "SttId");
    for (const xml::Node& condition : object.selectNodes("Conditions/Condition")) {
      const Guard guard{state, NumberOrNone(condition, "ConditionId").value_or(0)};
      if (guards.contains(guard))
        held.insert(guard);
      else
        condition.parentNode().removeChild(condition);
    }
  }
  // A link whose condition did not come (or that came from a state of no condition) keeps none.
  for (const xml::Node& link : links) {
    const Guard guard{ReadNumber(link, "SttId"), ReadNumber(link, "ConditionId")};
    if (guard.second != 0 && !held.contains(guard)) {
      WriteNumber(link, "SttId", 0);
      WriteNumber(link, "ConditionId", 0);
    }
  }
}

}  // namespace VireoStudio
