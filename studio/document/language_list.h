#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/xml.h"

namespace VireoStudio {

// The key a language id is listed under: the id in capital letters, non-ASCII letters included
// ("Español" and "ESPAÑOL" have one key), so that ids are compared without regard to case.
std::string LanguageKey(std::string_view pLanguageId);

// The documentation languages of a process document as the languages dialog edits them: the
// `Language` entries of a `Languages` element in document order, and which of them is the
// default. Every change is made on the element at once; other children of an entry are carried
// along untouched. An entry is known by its position, never by an id pasted into a query, so ids
// holding apostrophes, and two ids of a document that differ only in letter case, stay entries of
// their own.
class LanguageList {
 public:
  struct Entry {
    std::string id;   // the text of `LanguageId`
    std::string key;  // LanguageKey(id)
    xml::Node element;
  };

  // Holds `pLanguages` itself, no copy. Every `Language` must hold `LanguageId` and `Default`
  // (91 otherwise). An entry is marked as default when its `Default` reads as the number 1; text
  // that is no number does not mark it. The default is the first marked entry.
  explicit LanguageList(xml::Node pLanguages);

  const std::vector<Entry>& Entries() const { return entries_; }
  std::optional<size_t> DefaultIndex() const { return default_; }
  const xml::Node& Languages() const { return languages_; }

  // True when an entry's key equals the key of `pLanguageId`.
  bool ExistLanguage(std::string_view pLanguageId) const;
  // Appends the entry of a new language (`LanguageId` holding the name as typed in one CDATA
  // section, `Default` "0"). A blank name, or one already listed in any letter case, is refused:
  // false, and nothing changes.
  bool Add(const std::string& pLanguageId);
  // A document keeps at least one language: an entry may be deleted while two or more are listed.
  bool CanDelete() const { return entries_.size() >= 2; }
  // Removes the entry at `pIndex` (9 outside the list; 5 when it is the only one left). Deleting
  // the default leaves the list without a default.
  void Delete(size_t pIndex);
  // Makes the entry at `pIndex` the one default (9 outside the list): its `Default` becomes "1"
  // and every other entry marked as default gets "0".
  void SetAsDefault(size_t pIndex);

 private:
  const Entry& at(size_t pIndex) const;

  xml::Node languages_;
  std::vector<Entry> entries_;
  std::optional<size_t> default_;
};

}  // namespace VireoStudio
