/*
 * Keeps the languages of a document as a list in step with their XML elements: adding, deleting
 * and choosing the default change both. Ids are compared through LanguageKey, an upper-case form
 * built by decoding UTF-8, mapping each character and encoding it again. The default is held as an
 * index into the list, so a deletion has to adjust it.
 */
#include "language_list.h"

#include <locale.h>
#include <wctype.h>

#include "General.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "document_languages.h"

namespace VireoStudio {

namespace {

// The character classes of Unicode, whatever locale the program runs in.
locale_t UnicodeCharacters() {
  // Made at the first call and kept from then on; newlocale gives null when the locale is not
  // available, and Upper then maps just a to z.
  static const locale_t characters = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  return characters;
}

// Decodes one UTF-8 character at `at`; none for a byte that starts no well-formed character.
std::optional<char32_t> Decode(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  const size_t length = first < 0x80           ? 1
                        : (first >> 5) == 0x6  ? 2
                        : (first >> 4) == 0xE  ? 3
                        : (first >> 3) == 0x1E ? 4
                                               : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // Masks off the length bits of the first byte. For C3 A9 the length is 2 and the mask 1F,
  // leaving 3; shifted by six bits and joined with 29 from the next byte it gives E9, all in
  // hexadecimal.
  char32_t code = length == 1 ? first : first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Moved on success alone: after a failure LanguageKey copies the byte at this position unchanged
  // and goes on from the next.
  at += length;
  return code;
}

void Encode(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

char32_t Upper(char32_t code) {
  if (const locale_t characters = UnicodeCharacters()) return char32_t(towupper_l(wint_t(code), characters));
  return code >= U'a' && code <= U'z' ? code - U'a' + U'A' : code;
}

}  // namespace

std::string LanguageKey(std::string_view pLanguageId) {
  std::string key;
  key.reserve(pLanguageId.size());
  for (size_t at = 0; at < pLanguageId.size();) {
    if (const std::optional<char32_t> code = Decode(pLanguageId, at)) {
      Encode(Upper(*code), key);
    } else {
      key += pLanguageId[at++];
    }
  }
  return key;
}

LanguageList::LanguageList(xml::Node pLanguages) : languages_(std::move(pLanguages)) {
  com::WithLocation(" LanguageList.Load() ", [&] {
    const model::DocumentLanguages read = model::ReadDocumentLanguages(languages_);
    for (const model::DocumentLanguage& entry : read.entries)
      entries_.push_back({entry.id, LanguageKey(entry.id), entry.element});
    default_ = read.defaultIndex;
  });
}

bool LanguageList::ExistLanguage(std::string_view pLanguageId) const {
  const std::string key = LanguageKey(pLanguageId);
  for (const Entry& entry : entries_)
    if (entry.key == key) return true;
  return false;
}

bool LanguageList::Add(const std::string& pLanguageId) {
  return com::WithLocation(" LanguageList.Add() ", [&] {
    // Ids that differ just in case count as the same, so with "en" present "EN" is refused. An
    // accepted id is stored as passed, not trimmed.
    if (com::Trim(pLanguageId).empty() || ExistLanguage(pLanguageId)) return false;
    const xml::Node entry = languages_.appendChild(General::GetNewLanguage(pLanguageId, false));
    entries_.push_back({pLanguageId, LanguageKey(pLanguageId), entry});
    return true;
  });
}

void LanguageList::Delete(size_t pIndex) {
  com::WithLocation(" LanguageList.Delete() ", [&] {
    const Entry& entry = at(pIndex);
    if (!CanDelete()) com::Raise(com::kInvalidProcedureCall);
    // entry refers into entries_, so its element is used before the erase below makes the
    // reference invalid.
    languages_.removeChild(entry.element);
    entries_.erase(entries_.begin() + std::ptrdiff_t(pIndex));
    // With the default at 2, deleting 0 moves it to 1, deleting 2 leaves no default, and deleting
    // 3 changes nothing.
    if (default_ == pIndex) {
      default_.reset();
    } else if (default_ && *default_ > pIndex) {
      --*default_;
    }
  });
}

void LanguageList::SetAsDefault(size_t pIndex) {
  com::WithLocation(" LanguageList.SetAsDefault() ", [&] {
    const Entry& chosen = at(pIndex);
    // Old marks are cleared before the new one is set; in the other order the chosen entry would
    // lose its own mark.
    for (const Entry& entry : entries_)
      if (model::MarkedAsDefault(entry.element)) model::EntryPart(entry.element, "Default").setText("0");
    model::EntryPart(chosen.element, "Default").setText("1");
    default_ = pIndex;
  });
}

const LanguageList::Entry& LanguageList::at(size_t pIndex) const {
  if (pIndex >= entries_.size()) com::Raise(com::kSubscriptOutOfRange);
  return entries_[pIndex];
}

}  // namespace VireoStudio
