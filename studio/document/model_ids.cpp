#include "model_ids.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cBusinessProcess.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "graph_lookup.h"
#include "net/cNet.h"
#include "net/net_values.h"
#include "node_wrapper.h"
#include "xml/xml.h"

namespace VireoStudio::ModelIds {

namespace {

constexpr const char* kLastNetId = "/BPDefinition/KorvanBPGraph/LastNetId";
constexpr const char* kNets = "/BPDefinition/KorvanBPGraph/Nets";

// The model's own objects, below `BusinessProcess`, numbered by the process counter.
const std::initializer_list<std::string_view> kProcessIds = {
    "Activities/Activity/ActId", "States/State/SttId", "SubProcesses/SubProcess/SubProId",
    "SubProcesses/SubProcess/SubProcessStateId"};
// The model objects the nets' shapes and links stand for, below `Nets`.
const std::initializer_list<std::string_view> kGraphModelIds = {
    "Net/Entities/Entity/ActId", "Net/Entities/Entity/SttId", "Net/Entities/Entity/SubProId",
    "Net/Entities/Entity/OutLinks/Link/SttId"};
// The net ids in use, below `Nets`: the nets', their parents' and the refined activities'
// sub-nets'.
const std::initializer_list<std::string_view> kNetIds = {"Net/NetId", "Net/NetParentId",
                                                         "Net/Entities/Entity/SubNetId"};

// A numbered collection of the model: every container of it (a path below `BusinessProcess`),
// the name of its items and of the child that holds an item's id.
struct NumberedCollection {
  const char* containers;
  const char* item;
  const char* id;
};
constexpr NumberedCollection kNumberedCollections[] = {
    {"Activities", "Activity", "ActId"},
    {"States", "State", "SttId"},
    {"SubProcesses", "SubProcess", "SubProId"},
    {"Tasks", "Task", "TaskId"},
    {".//ResourceStructures", "ResourceStructure", "StructureId"},
    {".//Conditions", "Condition", "ConditionId"},
    {".//Dispatchers", "Dispatcher", "DispatcherId"},
    {".//DispatchersConditions", "DispatcherCondition", "ConditionId"},
    {".//MenuItems", "MenuItem", "MenuItemId"},
    {".//Filters", "Filter", "FilterId"},
};

// The names of the elements from below `pProcess` down to `pContainer`, joined with "/".
std::string PathBelow(const xml::Node& pProcess, xml::Node pContainer) {
  std::string path;
  for (; pContainer && pContainer != pProcess; pContainer = pContainer.parentNode())
    path = pContainer.nodeName() + (path.empty() ? "" : "/" + path);
  return path;
}

// The highest number held by an element at one of `pPaths` below `pFrom`; 0 for none.
int32_t Highest(const xml::Node& pFrom, std::initializer_list<std::string_view> pPaths) {
  return pFrom ? VireoCanvas::HighestNumberBelow(pFrom, pPaths) : 0;
}

// Writes `pHighest` into the counter when the counter lags behind it or holds no number, and
// returns the counter's value afterwards.
int32_t RaiseTo(const xml::Node& pCounter, int32_t pHighest) {
  const std::optional<int32_t> last = VireoCanvas::NumberOf(model::Need(pCounter));
  if (last && *last >= pHighest) return *last;
  const int32_t raised = std::max(last.value_or(0), pHighest);
  pCounter.setText(com::ToText(raised));
  return raised;
}

}  // namespace

int32_t Following(int32_t pLast) {
  if (pLast == std::numeric_limits<int32_t>::max()) throw com::ComError(com::kOverflow, "Overflow");
  return pLast + 1;
}

int32_t RaiseLastEntityId(cBusinessProcess& pProcess) {
  const xml::Node process = pProcess.GetBPXml();
  const xml::Node nets = model::Need(process).ownerDocument().selectSingleNode(kNets);
  const int32_t highest = std::max(Highest(process, kProcessIds), Highest(nets, kGraphModelIds));
  return RaiseTo(process.selectSingleNode("LastEntityId"), highest);
}

int32_t TakeEntityId(cBusinessProcess& pProcess) {
  const int32_t id = Following(RaiseLastEntityId(pProcess));
  pProcess.SetLastEntityId(id);
  return id;
}

int32_t RaiseLastNetId(const xml::Document& pDocument) {
  return RaiseTo(pDocument.selectSingleNode(kLastNetId), Highest(pDocument.selectSingleNode(kNets), kNetIds));
}

int32_t NextNetId(const xml::Document& pDocument) { return Following(RaiseLastNetId(pDocument)); }

void SetLastNetId(const xml::Document& pDocument, int32_t pNetId) {
  model::Need(pDocument.selectSingleNode(kLastNetId)).setText(std::to_string(pNetId));
}

void RaiseCounters(const xml::Document& pDocument, cBusinessProcess& pProcess) {
  if (pProcess.GetBPXml().selectSingleNode("LastEntityId")) RaiseLastEntityId(pProcess);
  if (pDocument.selectSingleNode(kLastNetId)) RaiseLastNetId(pDocument);
  const cNet net;
  if (const xml::Node nets = pDocument.selectSingleNode(kNets))
    for (const xml::Node& each : nets.selectNodes("Net[LastEntityId]")) net.RaiseLastEntityId(each);
}

namespace {

// The first item of `pContainer` that holds its id element more than once, with that first id
// (0 when it is no number).
std::optional<int32_t> FirstItemHoldingItsIdTwice(const xml::Node& pContainer,
                                                  const NumberedCollection& pOf) {
  for (const xml::Node& item : xml::ChildElements(pContainer, pOf.item))
    if (xml::ChildElements(item, pOf.id).size() > 1) return Graph::OptionalId(item, pOf.id).value_or(0);
  return std::nullopt;
}

}  // namespace

std::optional<IdFault> FirstIdFault(const xml::Node& pProcess) {
  for (const NumberedCollection& collection : kNumberedCollections)
    for (const xml::Node& container : model::Need(pProcess).selectNodes(collection.containers)) {
      // Named only for a fault: the path of every container of a deep menu tree would cost as
      // much again as the tree has levels.
      const auto where = [&] {
        return PathBelow(pProcess, container) + "/" + collection.item + "/" + collection.id;
      };
      if (const std::optional<int32_t> id = FirstItemHoldingItsIdTwice(container, collection))
        return IdFault{IdFault::Kind::HeldTwice, {*id, where()}};
      if (const std::vector<xml::Node> holders =
              Graph::FirstSharedId(container, collection.item, collection.id);
          !holders.empty())
        return IdFault{IdFault::Kind::Shared, {Graph::Id(holders.front(), collection.id), where()}};
    }
  return std::nullopt;
}

}  // namespace VireoStudio::ModelIds
