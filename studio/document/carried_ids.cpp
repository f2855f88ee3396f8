/*
 * Decides which id each pasted model object or net takes, in two separate scopes that share one
 * algorithm, Give. The constructor loads both counters, Model and Net give an id on the first
 * request and repeat it afterwards, and ModelOf and NetOf only look up what was given. The ids
 * given reach the stored counters in Finish, so it has to follow the last request.
 */
#include "carried_ids.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "cBusinessProcess.h"
#include "com/convert.h"
#include "graph_lookup.h"
#include "model_ids.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// Whether an item of one of the process's collections holds the id at one of its key paths.
bool HeldBy(const xml::Node& pProcess, const char* pContainer, const char* pItem,
            std::initializer_list<const char*> pKeys, const std::string& pId) {
  const xml::Node container = pProcess.selectSingleNode(pContainer);
  if (!container) return false;
  for (const char* key : pKeys)
    if (xml::FindKeyed(container, pItem, key, pId)) return true;
  return false;
}

}  // namespace

CarriedIds::CarriedIds(const xml::Document& pDom, cBusinessProcess& pProcess)
    : dom_(pDom),
      process_(pProcess),
      nets_(Graph::NetsOf(pDom)),
      modelCounter_(ModelIds::RaiseLastEntityId(pProcess)),
      netCounter_(ModelIds::RaiseLastNetId(pDom)) {
  // Set in the body because the class declares the scopes before the counters, so they are
  // initialised first.
  model_.last = modelCounter_;
  netScope_.last = netCounter_;
}

int32_t CarriedIds::Give(Scope& pScope, int32_t pId, bool pInUse) {
  if (const auto given = pScope.given.find(pId); given != pScope.given.end()) return given->second;
  int32_t id = pId;
  // The id is replaced when it is not positive, when the document uses it, or when another request
  // has already received it. With last at 10, a free 20 is kept and raises last to 20, so the next
  // collision is numbered from 20 and not from 10.
  if (pId <= 0 || pInUse || pScope.taken.contains(pId)) {
    id = ModelIds::Following(pScope.last);
    while (pScope.taken.contains(id)) id = ModelIds::Following(id);
  }
  pScope.given[pId] = id;
  pScope.taken.insert(id);
  pScope.last = std::max(pScope.last, id);
  return id;
}

int32_t CarriedIds::Model(int32_t pId) { return Give(model_, pId, ModelIdInUse(pId)); }

int32_t CarriedIds::Net(int32_t pId) { return Give(netScope_, pId, NetIdInUse(pId)); }

std::optional<int32_t> CarriedIds::ModelOf(int32_t pId) const {
  const auto given = model_.given.find(pId);
  return given == model_.given.end() ? std::nullopt : std::optional(given->second);
}

std::optional<int32_t> CarriedIds::NetOf(int32_t pId) const {
  const auto given = netScope_.given.find(pId);
  return given == netScope_.given.end() ? std::nullopt : std::optional(given->second);
}

bool CarriedIds::ModelIdInUse(int32_t pId) const {
  const std::string id = com::ToText(pId);
  const xml::Node process = process_.GetBPXml();
  if (HeldBy(process, "Activities", "Activity", {"ActId"}, id) ||
      HeldBy(process, "States", "State", {"SttId"}, id) ||
      HeldBy(process, "SubProcesses", "SubProcess", {"SubProId", "SubProcessStateId"}, id))
    return true;
  if (!nets_) return false;
  // Shapes and links are searched as well as the model, since they can name an id the process
  // holds no object for; a pasted object given that id would become theirs.
  for (const char* key : {"ActId", "SttId", "SubProId"})
    if (!xml::SelectKeyedAtPath(nets_, "Net/Entities/Entity", {{key, id}}).empty()) return true;
  return !xml::SelectKeyedAtPath(nets_, "Net/Entities/Entity/OutLinks/Link", {{"SttId", id}}).empty();
}

bool CarriedIds::NetIdInUse(int32_t pId) const {
  if (!nets_) return false;
  const std::string id = com::ToText(pId);
  // A net id also counts as used when only a child net or an entity's SubNetId names it.
  return !xml::SelectKeyed(nets_, "Net", {{"NetId", id}}).empty() ||
         !xml::SelectKeyed(nets_, "Net", {{"NetParentId", id}}).empty() ||
         !xml::SelectKeyedAtPath(nets_, "Net/Entities/Entity", {{"SubNetId", id}}).empty();
}

void CarriedIds::Finish() const {
  if (model_.last > modelCounter_) process_.SetLastEntityId(model_.last);
  if (netScope_.last > netCounter_) ModelIds::SetLastNetId(dom_, netScope_.last);
}

}  // namespace VireoStudio
