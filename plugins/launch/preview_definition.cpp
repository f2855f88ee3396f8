/*
 * Finds a version's process definition inside a repository answer and reads one activity's details
 * out of such a definition. ReadActivity goes through the graph part by net and entity to reach an
 * ActId, then uses that id to find the matching activity in the engine part. The structural steps
 * go through helpers that raise 91 at the first gap, while the description and documentation are
 * optional and fall back to an empty string.
 */
#include "preview_definition.h"

#include "cProcess.h"
#include "cProcesses.h"
#include "cVersions.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace launch {

namespace {

// The element at the child path `pPath` below `pParent`; 91 when a step is missing.
xml::Node Required(const xml::Node& pParent, const char* pPath) {
  // A null parent counts as a missing step, so calls can be nested and a null definition ends in
  // 91.
  const xml::Node node = pParent ? pParent.selectSingleNode(pPath) : xml::Node();
  if (!node) com::Raise(com::kObjectNotSet);
  return node;
}

// The first child `pItem` of `pContainer` whose `pKeyPath` reads `pValue`; 91 when none.
xml::Node RequiredKeyed(const xml::Node& pContainer, const char* pItem, const char* pKeyPath,
                        const std::string& pValue) {
  const xml::Node node = xml::FindKeyed(pContainer, pItem, pKeyPath, pValue);
  if (!node) com::Raise(com::kObjectNotSet);
  return node;
}

// The description under `pHolder` ("…/Languages/Language") in `pLanguageId`; "" when none.
std::string LanguageText(const xml::Node& pHolder, const std::string& pLanguageId) {
  const xml::Node languages = pHolder ? pHolder.selectSingleNode("Languages") : xml::Node();
  if (!languages) return {};
  const xml::Node language = xml::FindKeyed(languages, "Language", "LanguageId", pLanguageId);
  const xml::Node text = language ? language.selectSingleNode("Description") : xml::Node();
  return text ? text.text() : std::string();
}

}  // namespace

xml::Node VersionDefinition(const cProcesses& pAnswer, int32_t pVersionId) {
  const model::Collection<cProcess> processes = pAnswer.GetProcessesAsCollection();
  // Only the first process is looked at; emptiness is tested first because front() needs an
  // element.
  if (processes.empty() || !processes.front()->GetVersions()) return {};
  const xml::Node version = processes.front()->GetVersions()->GetVersionAsXML(pVersionId);
  return version ? version.selectSingleNode("Definition/BPDefinition") : xml::Node();
}

PreviewActivity ReadActivity(const xml::Node& pDefinition, int32_t pNetId, int32_t pEntityId,
                             const std::string& pLanguageId) {
  const xml::Node net =
      RequiredKeyed(Required(pDefinition, "KorvanBPGraph/Nets"), "Net", "NetId", com::ToText(pNetId));
  const xml::Node entity =
      RequiredKeyed(Required(net, "Entities"), "Entity", "EntityId", com::ToText(pEntityId));
  PreviewActivity activity;
  // ActId is the one link between the graph and the engine part, so it must be read before the
  // engine lookup below.
  activity.actId = com::ToLong(Required(entity, "ActId").text());
  const xml::Node engineActivity =
      RequiredKeyed(Required(pDefinition, "KorvanBPEngine/BusinessProcess/Activities"), "Activity", "ActId",
                    com::ToText(activity.actId));
  activity.subProId = com::ToLong(Required(engineActivity, "SubProId").text());
  // The holder is passed on unchecked: when the entity has no such child, LanguageText receives a
  // null node and returns "".
  activity.description = LanguageText(entity.selectSingleNode("Properties/Description"), pLanguageId);
  activity.documentation = LanguageText(entity.selectSingleNode("Documentation"), pLanguageId);
  return activity;
}

}  // namespace launch
