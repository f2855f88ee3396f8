#include "description_block.h"

#include "cPatternEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "document_languages.h"
#include "xml/keyed.h"

namespace model {

namespace {

// A detached entry from the "DocLanguage" template holding `id` and `description` as CDATA.
xml::Node NewEntry(const cPatternEngine& patterns, std::string_view id, std::string_view description) {
  xml::Node made = patterns.GetPattern("DocLanguage");
  xml::WriteValue(EntryPart(made, "LanguageId"), id);
  xml::WriteValue(EntryPart(made, "Description"), description);
  return made;
}

}  // namespace

DescriptionBlock::DescriptionBlock(xml::Node owner, std::string blockPath)
    : owner_(std::move(owner)), blockPath_(std::move(blockPath)) {}

xml::Node DescriptionBlock::languages() const {
  if (!owner_) com::Raise(com::kObjectNotSet);
  xml::Node found = owner_.selectSingleNode(blockPath_ + "/Languages");
  if (!found) com::Raise(com::kObjectNotSet);
  return found;
}

xml::Node DescriptionBlock::entry(std::string_view pLang) const {
  if (!owner_) com::Raise(com::kObjectNotSet);
  xml::Node langs = owner_.selectSingleNode(blockPath_ + "/Languages");
  return langs ? xml::FindKeyed(langs, "Language", "LanguageId", pLang) : xml::Node();
}

void DescriptionBlock::ClearDefaultLanguage() const {
  if (!owner_) com::Raise(com::kObjectNotSet);
  xml::Node langs = owner_.selectSingleNode(blockPath_ + "/Languages");
  if (!langs) return;
  for (const xml::Node& lang : xml::ChildElements(langs, "Language")) EntryPart(lang, "Default").setText("0");
}

void DescriptionBlock::SetLanguageAsDefault(std::string_view pLang) const {
  if (xml::Node found = entry(pLang)) EntryPart(found, "Default").setText("1");
}

std::string DescriptionBlock::GetDescriptionInLanguage(std::string_view pLang) const {
  xml::Node found = entry(pLang);
  if (!found) return {};
  xml::Node description = found.selectSingleNode("Description");
  if (!description) com::Raise(com::kObjectNotSet);
  return description.text();
}

void DescriptionBlock::SetDescriptionInLanguage(std::string_view pLang, std::string_view pDescription) const {
  xml::Node found = entry(pLang);
  if (!found) com::Raise(com::kObjectNotSet);
  xml::WriteValue(EntryPart(found, "Description"), pDescription);
}

std::optional<std::string> DescriptionBlock::GetDefaultLanguage() const {
  if (!owner_) com::Raise(com::kObjectNotSet);
  xml::Node langs = owner_.selectSingleNode(blockPath_ + "/Languages");
  xml::Node chosen = langs ? xml::FindKeyed(langs, "Language", "Default", "1") : xml::Node();
  if (!chosen) return std::nullopt;
  return EntryPart(chosen, "LanguageId").text();
}

bool DescriptionBlock::HasLanguage(std::string_view pLang) const { return static_cast<bool>(entry(pLang)); }

void DescriptionBlock::AddLanguage(std::string_view pLang) const {
  xml::Node target = languages();
  target.appendChild(NewEntry(cPatternEngine(), pLang, {}));
}

std::string DescriptionBlock::GetDefaultDescription() const {
  xml::Node langs = languages();
  xml::Node chosen = xml::FindKeyed(langs, "Language", "Default", "1");
  if (!chosen) chosen = langs.firstChild();
  if (!chosen) com::Raise(com::kObjectNotSet);
  return EntryPart(chosen, "Description").text();
}

void DescriptionBlock::AddFirstDescription(const xml::Node& pLangs,
                                           const std::function<std::string()>& defaultText) const {
  if (!pLangs) com::Raise(com::kObjectNotSet);
  xml::Node target = languages();
  cPatternEngine patterns;
  for (xml::Node lang = pLangs.firstChild(); lang; lang = lang.nextSibling()) {
    if (lang.nodeType() != xml::NodeType::Element) continue;
    std::string id = EntryPart(lang, "LanguageId").text();
    bool isDefault = com::ToLong(EntryPart(lang, "Default").text()) == 1;
    xml::Node made = NewEntry(patterns, id, isDefault ? defaultText() : std::string());
    EntryPart(made, "Default").setText(isDefault ? "1" : "0");
    target.appendChild(made);
  }
}

}  // namespace model
