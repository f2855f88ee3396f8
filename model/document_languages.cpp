#include "document_languages.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace model {

xml::Node EntryPart(const xml::Node& pEntry, std::string_view pName) {
  const std::vector<xml::Node> parts = xml::ChildElements(pEntry, pName);
  if (parts.empty()) com::Raise(com::kObjectNotSet);
  return parts.front();
}

bool MarkedAsDefault(const xml::Node& pEntry) {
  const std::string value = EntryPart(pEntry, "Default").text();
  try {
    return com::ToLong(value) == 1;
  } catch (const com::ComError&) {
    return false;
  }
}

DocumentLanguages ReadDocumentLanguages(const xml::Node& pLanguages) {
  DocumentLanguages read;
  for (const xml::Node& entry : xml::ChildElements(pLanguages, "Language")) {
    std::string id = EntryPart(entry, "LanguageId").text();
    if (MarkedAsDefault(entry) && !read.defaultIndex) read.defaultIndex = read.entries.size();
    read.entries.push_back({std::move(id), entry});
  }
  return read;
}

}  // namespace model
