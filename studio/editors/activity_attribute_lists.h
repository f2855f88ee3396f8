#pragma once

#include <string>
#include <vector>

#include "condition_editor_core.h"

class cActivity;
class cAttributes;

namespace VireoStudio {

// The two lists of the activity editor's attribute picker: the process attributes not chosen
// for the activity, and those chosen, both with their descriptions in the picker's language.
struct AttributeLists {
  std::vector<AttributeRow> available;
  std::vector<AttributeRow> selected;
};

// Every process attribute in order (available) and the activity's attribute ids that the process
// knows, in the activity's order (selected); each chosen id is taken out of the available list by
// DeleteAttributeFromTable. An id the process does not know is listed nowhere.
AttributeLists SplitAttributes(cAttributes& pAttributes, const std::vector<std::string>& pActivityIds,
                               const std::string& pLang);

// Removes the first row whose id equals `pAtrId`, both compared trimmed and upper-cased; later
// rows are not looked at. False when no row matches.
bool DeleteAttributeFromTable(std::vector<AttributeRow>& pRows, const std::string& pAtrId);

// The process attribute `pAtrId`'s description in `pLang`; 91 when the process has no such
// attribute.
std::string AttributeDescription(cAttributes& pAttributes, const std::string& pAtrId,
                                 const std::string& pLang);

// The activity's attribute list rewritten: "ActividadFinal" first for a final activity, then the
// chosen ids in order. Every other attribute the activity had is dropped.
void StoreActivityAttributes(cActivity& pActivity, bool pFinal, const std::vector<std::string>& pChosen);

}  // namespace VireoStudio
