/*
 * Fills the lists and flags for how an activity's instances appear in the in-box, and stores the
 * user's choices in the activity again. Reading splits the process attributes into available and
 * chosen rows; storing builds one element per chosen id from a template node, with a description
 * for each language shown. MergeInBoxLanguages prepares such a template by giving it languages and
 * a default when it has no default yet. Flags are read and saved separately from the attributes.
 */
#include "activity_instance_rules.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "cActivity.h"
#include "cAttribute.h"
#include "cAttributes.h"
#include "com/convert.h"
#include "com/location.h"
#include "description_block.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace VireoStudio {

namespace {

// Kept out of the available list only; an activity that already has one of them still shows it as
// chosen.
constexpr const char* kReserved[] = {"DataFilesUpload", "PathFilesUpload", "ReturnData"};

// An id as the in-box lists compare them: without surrounding blanks, upper-cased.
std::string ListKey(std::string_view pAtrId) {
  // The cast to unsigned char in the lambda below is needed because toupper is undefined for
  // negative char values, which bytes above 127 can be.
  std::string key = com::Trim(pAtrId);
  std::ranges::transform(key, key.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

// A language code as the language lists may show it, with every "|" removed.
std::string LanguageCode(std::string pShown) {
  // For example, "en|" becomes "en", the form in which codes are looked up and stored.
  std::erase(pShown, '|');
  return pShown;
}

// Replaces the whole content of `pElement` by one CDATA section holding `pText`.
void WriteCData(const xml::Node& pElement, std::string_view pText) {
  // Clearing first is what leaves a single section; otherwise the new text would join the old
  // content. A missing element raises an error here.
  model::RemoveChildren(model::Need(pElement));
  xml::WriteValue(pElement, pText);
}

// One in-box attribute: a copy of the template with the id and its descriptions.
xml::Node InBoxAttribute(const xml::Node& pInBox, cAttribute& pAttribute,
                         const std::vector<std::string>& pLanguages) {
  // Works on a deep clone, so one template can serve any number of attributes without being
  // changed.
  xml::Node made = model::Need(pInBox).cloneNode(true);
  WriteCData(made.selectSingleNode("AtrId"), pAttribute.GetAtrId());
  const model::DescriptionBlock block(made, "Description");
  for (const std::string& shown : pLanguages) {
    const std::string code = LanguageCode(shown);
    // The language entry has to exist before the lookup below, whose result is written to without
    // a further test.
    if (!block.HasLanguage(code)) block.AddLanguage(code);
    const xml::Node entry =
        xml::FindKeyed(made.selectSingleNode("Description/Languages"), "Language", "LanguageId", code);
    WriteCData(entry.selectSingleNode("Description"), pAttribute.GetDescriptionInLanguage(code));
  }
  return made;
}

}  // namespace

bool IsReservedInBoxAttribute(std::string_view pAtrId) {
  const std::string id = com::Trim(pAtrId);
  // The trimmed id is compared with its case kept, unlike in ListKey: " ReturnData " is reserved,
  // "returndata" is not.
  return std::ranges::find(kReserved, id) != std::end(kReserved);
}

std::vector<AttributeRow> ProcessAttributeRows(cAttributes& pAttributes, const std::string& pLang) {
  std::vector<AttributeRow> rows;
  for (const std::shared_ptr<cAttribute>& attribute : pAttributes.GetAttributesAsCollection())
    rows.push_back({attribute->GetAtrId(), attribute->GetDescriptionInLanguage(pLang)});
  return rows;
}

// The result runs parallel to the ids, one text for each, repeats included. An id the process does
// not know raises an error here, whereas FillInBoxLists skips it.
std::vector<std::string> AttributeDescriptions(cAttributes& pAttributes,
                                               const std::vector<std::string>& pAtrIds,
                                               const std::string& pLang) {
  std::vector<std::string> descriptions;
  for (const std::string& atrId : pAtrIds)
    descriptions.push_back(model::Need(pAttributes.GetAttribute(atrId)).GetDescriptionInLanguage(pLang));
  return descriptions;
}

InBoxLists FillInBoxLists(cActivity& pActivity, cAttributes& pAttributes, const std::string& pLang) {
  return WithLocation(" frmEditActivity.FillAttributesSelectedDescription() ", [&] {
    InBoxLists lists;
    for (const AttributeRow& row : ProcessAttributeRows(pAttributes, pLang))
      if (!IsReservedInBoxAttribute(row.id)) lists.available.push_back(row);
    for (const std::string& atrId : pActivity.GetAttributesAsCollectionDescription()) {
      // Skipping unknown ids also guarantees that the attribute fetched on the next line is there.
      if (!pAttributes.ExistAttribute(atrId)) continue;
      lists.chosen.push_back({atrId, pAttributes.GetAttribute(atrId)->GetDescriptionInLanguage(pLang)});
      // Chosen ids leave the available list: with Amount and Customer in the process and Customer
      // chosen, only Amount stays available. An id listed twice by the activity is chosen twice,
      // but the second time there is no row left to erase, hence the test against the end.
      const auto same = std::ranges::find_if(
          lists.available, [&](const AttributeRow& row) { return ListKey(row.id) == ListKey(atrId); });
      if (same != lists.available.end()) lists.available.erase(same);
    }
    return lists;
  });
}

void MergeInBoxLanguages(const xml::Node& pInBox, const std::vector<std::string>& pLanguages,
                         const std::string& pDocDefault) {
  WithLocation(" frmEditActivity.MergeLanguages() ", [&] {
    const model::DescriptionBlock block(model::Need(pInBox), "Description");
    // A block with a default language counts as set up and is left entirely alone, even if it
    // lacks some of the languages shown.
    if (block.GetDefaultLanguage()) return;
    for (const std::string& shown : pLanguages) {
      const std::string code = LanguageCode(shown);
      if (!block.HasLanguage(code)) block.AddLanguage(code);
    }
    // Comes last, when the languages have been added. The default code is used as given, without
    // removing "|", so the caller must pass the plain code.
    block.SetLanguageAsDefault(pDocDefault);
  });
}

void StoreInBoxAttributes(cActivity& pActivity, const xml::Node& pInBox, cAttributes& pAttributes,
                          const std::vector<std::string>& pAtrIds,
                          const std::vector<std::string>& pLanguages) {
  WithLocation(" frmEditActivity.StoreInBoxAttributes() ", [&] {
    // All elements are built before the old ones are deleted, so an unknown id raises its error
    // while the activity still has its previous in-box attributes.
    std::vector<xml::Node> made;
    for (const std::string& atrId : pAtrIds)
      made.push_back(InBoxAttribute(pInBox, model::Need(pAttributes.GetAttribute(atrId)), pLanguages));
    // The argument tells whether attributes will follow: two ids give true and then two additions,
    // an empty choice gives false and no addition.
    pActivity.DeleteAttributeInbox(!made.empty());
    for (const xml::Node& attribute : made) pActivity.AddAttributeInbox(attribute);
  });
}

// Only the value 1 counts as set. The values are filled by position, so their order must follow
// the fields of InBoxFlags.
InBoxFlags ReadInBoxFlags(cActivity& pActivity) {
  return {pActivity.GetBeginning() == 1, pActivity.GetDue() == 1, pActivity.GetNumberInstance() == 1,
          pActivity.GetMonoInstance() == 1, pActivity.GetOrigen() == 1};
}

void StoreInBoxFlags(cActivity& pActivity, const InBoxFlags& pFlags, const InBoxFlags* pLoaded) {
  // Without loaded flags all five are saved. Otherwise only those that differ are: if just due
  // went from true to false, SaveDue(false) is the sole call. Leaving the others unsaved keeps an
  // untouched activity equal to the stored one when CommitActivity compares them.
  const auto changed = [&](bool InBoxFlags::*pFlag) { return !pLoaded || pFlags.*pFlag != pLoaded->*pFlag; };
  if (changed(&InBoxFlags::monoInstance)) pActivity.SaveMonoInstance(pFlags.monoInstance);
  if (changed(&InBoxFlags::number)) pActivity.SaveNumberInstance(pFlags.number);
  if (changed(&InBoxFlags::origen)) pActivity.SaveOrigen(pFlags.origen);
  if (changed(&InBoxFlags::beginning)) pActivity.SaveBeginning(pFlags.beginning);
  if (changed(&InBoxFlags::due)) pActivity.SaveDue(pFlags.due);
}

}  // namespace VireoStudio
