/*
 * Splits a process's attributes into the rows an activity can still take and those it already has,
 * and writes the user's choice back to the activity. Ids are compared in a normalised form when
 * rows are removed, while the rows themselves keep their ids as given.
 */
#include "activity_attribute_lists.h"

#include <algorithm>
#include <memory>

#include "cActivity.h"
#include "cAttributes.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoStudio {

namespace {

// The reserved attribute that marks a final activity.
constexpr const char* kFinalActivity = "ActividadFinal";

// How two attribute ids are matched in a list: without surrounding blanks, letter case ignored.
std::string MatchForm(const std::string& pAtrId) {
  std::string form = com::Trim(pAtrId);
  // Only a to z are raised, so " Total" and "TOTAL" match, but bytes of accented letters must be
  // equal.
  std::ranges::transform(form, form.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return form;
}

}  // namespace

AttributeLists SplitAttributes(cAttributes& pAttributes, const std::vector<std::string>& pActivityIds,
                               const std::string& pLang) {
  return com::WithLocation(" frmEditActivity.FillAttributesSelected() ", [&] {
    AttributeLists lists;
    for (const std::shared_ptr<cAttribute>& attribute : pAttributes.GetAttributesAsCollection())
      lists.available.push_back({attribute->GetAtrId(), attribute->GetDescriptionInLanguage(pLang)});
    // Selected rows follow the activity's order; an id the process lacks is skipped before its
    // description is looked up.
    for (const std::string& atrId : pActivityIds)
      if (pAttributes.ExistAttribute(atrId))
        lists.selected.push_back({atrId, AttributeDescription(pAttributes, atrId, pLang)});
    // A repeated id finds nothing to remove the second time, which is harmless here.
    for (const AttributeRow& chosen : lists.selected) DeleteAttributeFromTable(lists.available, chosen.id);
    return lists;
  });
}

// Removes the first match only; false means the rows are unchanged.
bool DeleteAttributeFromTable(std::vector<AttributeRow>& pRows, const std::string& pAtrId) {
  const std::string wanted = MatchForm(pAtrId);
  const auto found =
      std::ranges::find_if(pRows, [&](const AttributeRow& row) { return MatchForm(row.id) == wanted; });
  if (found == pRows.end()) return false;
  pRows.erase(found);
  return true;
}

std::string AttributeDescription(cAttributes& pAttributes, const std::string& pAtrId,
                                 const std::string& pLang) {
  return model::Need(pAttributes.GetAttribute(pAtrId)).GetDescriptionInLanguage(pLang);
}

void StoreActivityAttributes(cActivity& pActivity, bool pFinal, const std::vector<std::string>& pChosen) {
  // Clearing first makes this a replacement, so an empty choice with pFinal false adds nothing
  // back.
  pActivity.DeleteAllAttributes();
  if (pFinal) pActivity.AddAttribute(kFinalActivity);
  for (const std::string& atrId : pChosen) pActivity.AddAttribute(atrId);
}

}  // namespace VireoStudio
