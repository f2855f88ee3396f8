#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

class cBusinessProcess;

// New ids of the process model and of the graph come from the document's counters: the
// model's `LastEntityId` numbers activities, states and sub-processes alike; the graph's
// `KorvanBPGraph/LastNetId` numbers nets; each net's own `LastEntityId` numbers its shapes and
// links (cNet::RaiseLastEntityId). An id is the counter plus one, taken after the counter has
// been raised to the highest id in use in its scope, so that a counter a file left behind never
// hands out an id that is already taken; a counter that already holds the largest 32-bit value
// raises 6 before anything changes. Raising repairs the document in memory: it is no change of
// the user's, and a save writes the raised counters.
namespace VireoStudio::ModelIds {

// `pLast` + 1; raises 6 (overflow) when `pLast` is the largest 32-bit value.
int32_t Following(int32_t pLast);
// Raises the process counter to the highest id of an activity, a state or a sub-process of the
// model, or of one the nets' shapes and links stand for, and returns it. Ids that are no number
// are left out; a process without the counter raises 91.
int32_t RaiseLastEntityId(cBusinessProcess& pProcess);
// Takes the next model id: the counter is raised, then set to the id before the caller adds its
// object.
int32_t TakeEntityId(cBusinessProcess& pProcess);
// Raises `LastNetId` to the highest id a net carries or a net's parent or a refined activity's
// sub-net names, and returns it. Raises 91 without the counter.
int32_t RaiseLastNetId(const xml::Document& pDocument);
// The next net id: one above the raised `LastNetId`; the counter is set to it only once the net
// is in place (SetLastNetId). Raises 91 without the counter.
int32_t NextNetId(const xml::Document& pDocument);
void SetLastNetId(const xml::Document& pDocument, int32_t pNetId);
// Raises every counter of a document just read: the process counter, `LastNetId` and the
// counter of every net. A counter that is missing is left so.
void RaiseCounters(const xml::Document& pDocument, cBusinessProcess& pProcess);

// Two items of one numbered collection of the model that hold the same id: the id, and where
// the collection lies below `BusinessProcess` with the item's and the id's names
// ("States/State/Conditions/Condition/ConditionId").
struct SharedId {
  int32_t id;
  std::string where;
};
// The first fault of the ids of the numbered collections of `BusinessProcess` (its activities,
// states, sub-processes, tasks, resource structures, conditions, dispatchers, dispatcher
// conditions, menu items and filters, collection by collection in that order): an item that
// holds its id element more than once, which every look-up by id would take for the item of each
// of those ids (its first id, 0 when that is no number), or an id two items share, read as the
// number it is (ids that are no number are left out). None when every item holds one id of its
// own.
struct IdFault {
  enum class Kind { HeldTwice, Shared } kind;
  SharedId at;
};
std::optional<IdFault> FirstIdFault(const xml::Node& pProcess);

}  // namespace VireoStudio::ModelIds
