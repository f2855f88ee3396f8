#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/xml.h"

namespace model {

// The one child element named `pName` of a language entry (`LanguageId`, `Default`, ...); 91
// when the entry has none.
xml::Node EntryPart(const xml::Node& pEntry, std::string_view pName);

// True when the entry's `Default` reads as the number 1; a text that is no number does not mark
// it. 91 when the entry has no `Default`.
bool MarkedAsDefault(const xml::Node& pEntry);

// One `Language` entry of a document's `Languages` element.
struct DocumentLanguage {
  std::string id;  // the text of `LanguageId`
  xml::Node element;
};

// The languages of a process document, as read from its `Languages` element.
struct DocumentLanguages {
  std::vector<DocumentLanguage> entries;  // in document order
  std::optional<size_t> defaultIndex;     // the first entry marked as default
};

// Reads the `Language` entries of `pLanguages`; every entry must hold `LanguageId` and `Default`
// (91 otherwise).
DocumentLanguages ReadDocumentLanguages(const xml::Node& pLanguages);

}  // namespace model
