/*
 * Converts single characters to and from bytes, keeping no state between calls. One table of 32
 * entries serves code page 1252 both ways: it is indexed to decode and searched to encode. The
 * UTF-8 writer replaces what cannot be encoded and the UTF-8 reader what is malformed, both with
 * U+FFFD, so neither reports an error.
 */
#include "code_page.h"

#include <array>

namespace rtf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of bytes 0x80 to 0x9F, where code page 1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

// The length of the UTF-8 sequence a lead byte opens and the bits it carries, or 0 for a byte
// that opens none.
int SequenceLength(unsigned char lead, char32_t& bits) {
  // The comma stores the payload in `bits` and then returns the length. 0xC0 and 0xC1 could open
  // only overlong forms, so they open none, as continuation bytes do.
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

// The smallest character each sequence length may carry (shorter forms are malformed).
char32_t SmallestFor(int length) { return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000; }

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// ASCII yields none as well, so a caller must deal with it beforehand.
std::optional<unsigned char> UnicodeToCp1252(char32_t character) {
  if (character >= 0xA0 && character <= 0xFF) return static_cast<unsigned char>(character);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t character) {
  if (IsSurrogate(character) || character > 0x10FFFF) character = kReplacement;
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// `position` must lie inside `text`, since the lead byte is read without a check.
char32_t NextCodePoint(std::string_view text, size_t& position) {
  char32_t bits = 0;
  const int length = SequenceLength(static_cast<unsigned char>(text[position]), bits);
  if (length == 0 || position + length > text.size()) return ++position, kReplacement;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[position + i]);
    // Passing over the lead alone lets the next byte be read afresh: C3 41 gives U+FFFD, then "A".
    if ((next & 0xC0) != 0x80) return ++position, kReplacement;
    bits = (bits << 6) | (next & 0x3F);
  }
  // E0 80 80 adds up to 0, below 0x800, so it is refused; the two bytes left then give one U+FFFD
  // each.
  if (length > 1 && (bits < SmallestFor(length) || IsSurrogate(bits) || bits > 0x10FFFF)) {
    return ++position, kReplacement;
  }
  position += length;
  return bits;
}

}  // namespace rtf
