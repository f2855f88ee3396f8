#include "cGraphicRestriction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "General.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_lookup.h"
#include "shapes/cEntityGraphicActivity.h"
#include "shapes/cEntityGraphicExternalProcess.h"
#include "shapes/cEntityGraphicFinalActivity.h"
#include "shapes/cEntityGraphicInitialActivity.h"
#include "shapes/cEntityGraphicInput.h"
#include "shapes/cEntityGraphicOutput.h"
#include "shapes/cEntityGraphicRefinedActivity.h"
#include "shapes/cEntityGraphicState.h"
#include "shapes/cEntityGraphicSubprocess.h"

namespace {

constexpr std::string_view kActivity = cEntityGraphicActivity::kKind;
constexpr std::string_view kExternalProcess = cEntityGraphicExternalProcess::kKind;
constexpr std::string_view kFinalActivity = cEntityGraphicFinalActivity::kKind;
constexpr std::string_view kInitialActivity = cEntityGraphicInitialActivity::kKind;
constexpr std::string_view kInput = cEntityGraphicInput::kKind;
constexpr std::string_view kOutput = cEntityGraphicOutput::kKind;
constexpr std::string_view kRefinedActivity = cEntityGraphicRefinedActivity::kKind;
constexpr std::string_view kState = cEntityGraphicState::kKind;
constexpr std::string_view kSubprocess = cEntityGraphicSubprocess::kKind;

// The kinds an activity-like shape reaches, and those a state-like shape leads to.
constexpr std::array<std::string_view, 3> kAfterActivity = {kState, kSubprocess, kOutput};
constexpr std::array<std::string_view, 4> kAfterState = {kActivity, kFinalActivity, kRefinedActivity,
                                                         kExternalProcess};
constexpr std::array<std::string_view, 1> kAfterInitial = {kSubprocess};

struct KindRule {
  std::string_view source;
  std::span<const std::string_view> targets;
};

// Every kind that may start a link; a kind not listed starts none.
constexpr std::array<KindRule, 7> kKindRules = {{
    {kActivity, kAfterActivity},
    {kRefinedActivity, kAfterActivity},
    {kExternalProcess, kAfterActivity},
    {kState, kAfterState},
    {kSubprocess, kAfterState},
    {kInput, kAfterState},
    {kInitialActivity, kAfterInitial},
}};

// The kinds between which a link may run in one direction only.
constexpr std::array<std::string_view, 3> kOneWayKinds = {kSubprocess, kState, kRefinedActivity};

// The links that give the process model a post-state of the activity or a pre-state guarded by a
// condition of the state. The model holds one of these per activity and state, so a second link
// of such a pair in the same direction would have no model data of its own.
constexpr std::array<std::string_view, 2> kPostStateSources = {kActivity, kExternalProcess};
constexpr std::array<std::string_view, 2> kPostStateTargets = {kState, kOutput};
constexpr std::array<std::string_view, 2> kPreStateSources = {kState, kSubprocess};
constexpr std::array<std::string_view, 3> kPreStateTargets = {kActivity, kExternalProcess, kFinalActivity};
constexpr std::array<std::string_view, 2> kConnectorPreStateTargets = {kActivity, kExternalProcess};

bool IsOneOf(std::string_view kind, std::span<const std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The destination ids of the entity's out-links, each a 32-bit number; a link whose destination
// holds no number has none. No entity (null) has no links.
std::vector<std::optional<int32_t>> Destinations(const xml::Node& entity) {
  std::vector<std::optional<int32_t>> ids;
  if (!entity) return ids;
  for (const xml::Node& link : entity.selectNodes("OutLinks/Link"))
    ids.push_back(VireoStudio::Graph::OptionalId(link, "EntityDstId"));
  return ids;
}

// Whether the entity `fromId` of the net has an out-link to the entity `toId`.
bool HasLink(const xml::Node& net, int32_t fromId, int32_t toId) {
  const auto ids = Destinations(VireoCanvas::EntityById(net, fromId));
  return std::find(ids.begin(), ids.end(), std::optional<int32_t>(toId)) != ids.end();
}

// Whether an out-link of the entity `fromId` reaches a sub-process. A link whose destination
// names no entity of the net (left behind by an earlier fault) reaches nothing and is passed
// over, so it cannot block the links drawn after it.
bool ReachesSubprocess(const xml::Node& net, int32_t fromId) {
  for (const std::optional<int32_t>& id : Destinations(VireoCanvas::EntityById(net, fromId))) {
    if (!id) continue;
    const xml::Node target = VireoCanvas::EntityById(net, *id);
    if (target && VireoStudio::Graph::TypeOf(target) == kSubprocess) return true;
  }
  return false;
}

bool CarriesModelData(std::string_view sourceKind, std::string_view targetKind) {
  if (IsOneOf(sourceKind, kPostStateSources)) return IsOneOf(targetKind, kPostStateTargets);
  if (IsOneOf(sourceKind, kPreStateSources)) return IsOneOf(targetKind, kPreStateTargets);
  return sourceKind == kInput && IsOneOf(targetKind, kConnectorPreStateTargets);
}

}  // namespace

bool cGraphicRestriction::ValidateLink(std::string_view pSourceKind, std::string_view pTargetKind) const {
  for (const KindRule& rule : kKindRules)
    if (rule.source == pSourceKind) return IsOneOf(pTargetKind, rule.targets);
  return false;
}

bool cGraphicRestriction::ValidateLinkInOut(const xml::Node& pNet, const std::string& pSourceKey,
                                            const std::string& pTargetKey, std::string_view pSourceKind,
                                            std::string_view pTargetKind) const {
  return com::WithLocation(" cGraphicRestriction.ValidateLinkInOut() ", [&] {
    const int32_t sourceId = VireoStudio::General::GetNumberFromKey(pSourceKey);
    const int32_t targetId = VireoStudio::General::GetNumberFromKey(pTargetKey);
    if (IsOneOf(pSourceKind, kOneWayKinds) && IsOneOf(pTargetKind, kOneWayKinds) &&
        HasLink(pNet, targetId, sourceId))
      return false;
    if (pSourceKind == kInitialActivity && pTargetKind == kSubprocess && ReachesSubprocess(pNet, sourceId))
      return false;
    if (CarriesModelData(pSourceKind, pTargetKind) && HasLink(pNet, sourceId, targetId)) return false;
    return true;
  });
}
