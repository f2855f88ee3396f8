/*
 * Sorts UTF-8 text character by character into kept, left out and undecodable. DocumentText copies
 * only after IsDocumentText finds something to change, so acceptable text passes through without
 * allocation. Both loops advance by the length CharAt reports, never zero, so they end.
 */
#include "document_text.h"

#include <cstddef>

namespace xml {

namespace {

enum class Kind { kKept, kLeftOut, kUndecodable };

struct Char {
  Kind kind;
  size_t length;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character that `text` (not empty) starts with.
Char CharAt(std::string_view text) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    const bool kept = lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r';
    return {kept ? Kind::kKept : Kind::kLeftOut, 1};
  }
  // The length of the sequence and the range of its second byte, which rules out overlong
  // forms, surrogates and code points above U+10FFFF.
  size_t length = 0;
  // E0 80 80 fails here: its second byte 0x80 is below the 0xA0 that lead E0 demands.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Kind::kUndecodable, 1};
  }
  // The size test must come first, since it guards the byte reads. Only one byte is consumed on
  // failure, so a cut-off E2 82 yields two U+FFFD.
  if (text.size() < length || byte(1) < low || byte(1) > high) return {Kind::kUndecodable, 1};
  for (size_t i = 2; i < length; ++i)
    if (!IsContinuation(byte(i))) return {Kind::kUndecodable, 1};
  const bool nonCharacter = lead == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE;  // U+FFFE, U+FFFF
  return {nonCharacter ? Kind::kLeftOut : Kind::kKept, length};
}

}  // namespace

bool IsDocumentText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80) {
      ++i;
      continue;
    }
    const Char ch = CharAt(text.substr(i));
    if (ch.kind != Kind::kKept) return false;
    i += ch.length;
  }
  return true;
}

// The result views either `text` or `kept`, so it lasts only as long as that one; `text` must not
// view `kept`, which is cleared before `text` is read.
std::string_view DocumentText(std::string_view text, std::string& kept) {
  if (IsDocumentText(text)) return text;
  kept.clear();
  kept.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Char ch = CharAt(text.substr(i));
    if (ch.kind == Kind::kKept)
      kept.append(text.substr(i, ch.length));
    else if (ch.kind == Kind::kUndecodable)
      kept.append("\xEF\xBF\xBD");
    i += ch.length;
  }
  return kept;
}

}  // namespace xml
