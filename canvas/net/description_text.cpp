/*
 * Reads, merges and refits the per-language entries of a description block, editing the XML in
 * place. The readers share one lookup of the default entry, which raises when there is none;
 * merging relies on that to refuse a block before its first write. Refitting looks without that
 * demand, so it accepts a block that has no default.
 */
#include "net/description_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cPatternEngine.h"
#include "com/convert.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas {

namespace {

constexpr const char* kLanguages = "Properties/Description/Languages";

// The first entry of `languages` whose `Default` is "1"; 91 when there is none.
xml::Node DefaultEntry(const xml::Node& languages) {
  return NeedNode(xml::FindKeyed(languages, "Language", "Default", "1"));
}

}  // namespace

std::string DefaultDescriptionText(const xml::Node& owner) {
  return BlockDefaultText(Field(owner, "Properties/Description"));
}

std::string BlockDefaultText(const xml::Node& textBlock) {
  return ReadText(DefaultEntry(Field(textBlock, "Languages")), "Description");
}

bool BlockIsEmpty(const xml::Node& textBlock) {
  return xml::ChildElements(Field(textBlock, "Languages"), "Language").empty();
}

std::string MergeDescription(const xml::Node& owner, const xml::Node& textBlock) {
  std::string shown = com::Trim(BlockDefaultText(textBlock));
  xml::Node incoming = Field(textBlock, "Languages");
  xml::Node languages = Field(owner, kLanguages);
  // Cleared before the merge because the lookup takes the first match: with a as the old default
  // and b coming in as the new one, a would otherwise still be shown.
  for (const xml::Node& entry : xml::ChildElements(languages, "Language"))
    Field(entry, "Default").setText("0");
  for (const xml::Node& entry : xml::ChildElements(incoming, "Language")) {
    // Looked up afresh each time, so a second incoming entry with the same id updates the copy
    // appended for the first.
    xml::Node own = xml::FindKeyed(languages, "Language", "LanguageId", ReadText(entry, "LanguageId"));
    if (!own) {
      languages.appendChild(entry.cloneNode(true));
      continue;
    }
    WriteFreeText(own, "Description", ReadText(entry, "Description"));
    // A language merged in by an editor has an empty mark: it is not the default one.
    const std::string mark = com::Trim(ReadText(entry, "Default"));
    // The mark is compared as a number but written as the plain "1" that the lookup matches; any
    // other mark leaves the "0" set above.
    if (!mark.empty() && com::ToLong(mark) == 1) Field(own, "Default").setText("1");
  }
  return shown;
}

namespace {

// The ids of the document's languages in their order, and the default one ("" for none).
struct DocumentLanguages {
  explicit DocumentLanguages(const xml::Node& docLangs) {
    for (const xml::Node& language : xml::ChildElements(docLangs, "Language")) {
      ids.push_back(ReadText(language, "LanguageId"));
      if (defaultId.empty() && ReadNumber(language, "Default") == 1) defaultId = ids.back();
    }
    // With no marked language the first one stands in, so a filled list yields one of its own ids.
    if (defaultId.empty() && !ids.empty()) defaultId = ids.front();
  }
  bool holds(const std::string& id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

  std::vector<std::string> ids;
  std::string defaultId;
};

}  // namespace

void FitDescription(const xml::Node& owner, const xml::Node& docLangs) {
  const DocumentLanguages document(docLangs);
  if (document.ids.empty()) return;
  const xml::Node languages = Field(owner, kLanguages);
  const xml::Node shown = xml::FindKeyed(languages, "Language", "Default", "1");
  // Read before the removals below, which may take the shown entry away.
  const std::string shownText = shown ? ReadText(shown, "Description") : std::string();
  const bool shownKept = shown && document.holds(ReadText(shown, "LanguageId"));
  for (const xml::Node& entry : xml::ChildElements(languages, "Language"))
    if (!document.holds(ReadText(entry, "LanguageId"))) languages.removeChild(entry);
  const cPatternEngine patterns;
  for (const std::string& id : document.ids) {
    if (xml::FindKeyed(languages, "Language", "LanguageId", id)) continue;
    xml::Node entry = languages.appendChild(patterns.GetPattern("DocLanguage"));
    WriteFreeText(entry, "LanguageId", id);
    WriteNumber(entry, "Default", 0);
  }
  if (shownKept) return;
  const xml::Node entry = NeedNode(xml::FindKeyed(languages, "Language", "LanguageId", document.defaultId));
  WriteNumber(entry, "Default", 1);
  // Example: a shows "Pumpe" and the document has b (default) and c. Entry a goes, b and c are
  // added, and b takes "Pumpe"; a b already holding text keeps its own.
  if (ReadText(entry, "Description").empty()) WriteFreeText(entry, "Description", shownText);
}

}  // namespace VireoCanvas
