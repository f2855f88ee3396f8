#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

class cProcesses;

// What the process preview reads from a published version: the version's process document in
// a repository answer, and the data of an activity the user clicked in it. Identifiers are
// matched as literal decimal texts, never built into a query.
namespace launch {

// The `Definition/BPDefinition` element of the version `pVersionId` of the first process of
// `pAnswer`; a null node when the answer has no process, no such version or no definition.
xml::Node VersionDefinition(const cProcesses& pAnswer, int32_t pVersionId);

// An activity of the definition as the preview shows and returns it.
struct PreviewActivity {
  int32_t actId = 0;
  int32_t subProId = 0;
  // The description and the documentation in the interface language; empty when it has none.
  std::string description;
  std::string documentation;
};

// The activity of entity `pEntityId` of net `pNetId` of `pDefinition`, its sub-process taken
// from the engine's activity of the same `ActId`. Raises 91 when the net, the entity or the
// engine's activity is missing, 13 when its `ActId` or `SubProId` is no number.
PreviewActivity ReadActivity(const xml::Node& pDefinition, int32_t pNetId, int32_t pEntityId,
                             const std::string& pLanguageId);

}  // namespace launch
