#pragma once

#include <cstdint>

class cBusinessProcess;
namespace xml {
class Document;
}

// New ids of the process model and of the graph come from the document's two counters: the
// model's `LastEntityId` numbers activities, states and sub-processes alike; the graph's
// `KorvanBPGraph/LastNetId` numbers nets. An id is always the counter plus one; a counter that
// already holds the largest 32-bit value raises 6 before anything changes.
namespace VireoStudio::ModelIds {

// `pLast` + 1; raises 6 (overflow) when `pLast` is the largest 32-bit value.
int32_t Following(int32_t pLast);
// Takes the next model id: the counter is set to it before the caller adds its object.
int32_t TakeEntityId(cBusinessProcess& pProcess);
// The next net id, read from `LastNetId`; the counter is not changed (SetLastNetId does that
// once the net is in place). Raises 91 without the counter, 13 when it holds no number.
int32_t NextNetId(const xml::Document& pDocument);
void SetLastNetId(const xml::Document& pDocument, int32_t pNetId);

}  // namespace VireoStudio::ModelIds
