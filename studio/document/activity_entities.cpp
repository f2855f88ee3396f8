/*
 * Reads kinds, texts and descriptions from entity nodes and decides whether a value matches a
 * search; it keeps no state and changes no node.
 */
#include "activity_entities.h"

#include "com/convert.h"
#include "xml/keyed.h"

namespace VireoStudio::activity_entities {

bool IsActivityKind(std::string_view pType) {
  return pType == "Initial_Activity" || pType == "External_Process" || pType == "FinalActivity" ||
         pType == "Activity";
}

bool IsDescribedKind(std::string_view pType) { return pType == "Refined_Activity" || IsActivityKind(pType); }

std::string TextAt(const xml::Node& pNode, std::string_view pPath) {
  const xml::Node found = pNode.selectSingleNode(pPath);
  return found ? found.text() : std::string();
}

std::string DefaultDescription(const xml::Node& pEntity) {
  const xml::Node languages = pEntity.selectSingleNode("Properties/Description/Languages");
  // The empty node stands for both a missing list and a list without a marked entry.
  const xml::Node entry = languages ? xml::FindKeyed(languages, "Language", "Default", "1") : xml::Node();
  return entry ? TextAt(entry, "Description") : std::string();
}

bool IsFindHit(std::string_view pValue, std::string_view pText, bool pWholeText, bool pById) {
  const std::string value = pById ? com::Trim(pValue) : com::UCase(com::Trim(pValue));
  const std::string text = pById ? com::Trim(pText) : com::UCase(com::Trim(pText));
  // " Check Order " is found by "order" as a description but not as an id. An empty search text
  // with pWholeText matches only a blank value.
  return pWholeText ? value == text : value.find(text) != std::string::npos;
}

}  // namespace VireoStudio::activity_entities
