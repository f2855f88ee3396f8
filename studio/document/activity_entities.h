#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// What the searches and lists over a net's entities read of an activity shape: which kinds
// count, its default-language description, and the rule by which a find matches it.
namespace VireoStudio::activity_entities {

// "Initial_Activity", "External_Process", "FinalActivity" and "Activity": the kinds listed by
// a selection and searched by activity id.
bool IsActivityKind(std::string_view pType);
// The same four and "Refined_Activity": the kinds searched by description.
bool IsDescribedKind(std::string_view pType);

// The text of the element at `pPath` below `pNode`; "" when there is none.
std::string TextAt(const xml::Node& pNode, std::string_view pPath);
// The description of the entity's default-language entry; "" when none is marked.
std::string DefaultDescription(const xml::Node& pEntity);

// Whether `pValue` (a description, or with `pById` an activity id) matches the search text.
// Both are trimmed first; a description is compared without regard to case, an id as typed.
// `pWholeText` asks for equal texts, otherwise the text must occur in the value, as literal
// characters; an empty text occurs in every value.
bool IsFindHit(std::string_view pValue, std::string_view pText, bool pWholeText, bool pById);

}  // namespace VireoStudio::activity_entities
