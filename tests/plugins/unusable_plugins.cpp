// Libraries that are not usable plug-ins, one per build of this source (UNUSABLE_KIND):
// 1 exports the contract but no factory, 2 was built for another contract, 3 has a factory
// that makes no cFormEngine.
#include <cstdint>

#include "com/cFormEngine.h"

#define EXPORTED extern "C" __attribute__((visibility("default")))

#if UNUSABLE_KIND == 2
EXPORTED uint32_t flowquill_plugin_contract() { return kFormEngineContract + 1; }
#else
EXPORTED uint32_t flowquill_plugin_contract() { return kFormEngineContract; }
#endif

#if UNUSABLE_KIND != 1
EXPORTED void* flowquill_plugin_v1(const char*) { return nullptr; }
#endif
