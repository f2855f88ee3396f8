#include "net/description_text.h"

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
  for (const xml::Node& entry : xml::ChildElements(languages, "Language"))
    Field(entry, "Default").setText("0");
  for (const xml::Node& entry : xml::ChildElements(incoming, "Language")) {
    xml::Node own = xml::FindKeyed(languages, "Language", "LanguageId", ReadText(entry, "LanguageId"));
    if (!own) {
      languages.appendChild(entry.cloneNode(true));
      continue;
    }
    WriteFreeText(own, "Description", ReadText(entry, "Description"));
    // A language merged in by an editor has an empty mark: it is not the default one.
    const std::string mark = com::Trim(ReadText(entry, "Default"));
    if (!mark.empty() && com::ToLong(mark) == 1) Field(own, "Default").setText("1");
  }
  return shown;
}

}  // namespace VireoCanvas
