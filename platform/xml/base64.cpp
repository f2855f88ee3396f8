/*
 * Turns bytes into base64 text and back. Encoding packs three bytes into 24 bits and cuts them
 * into four digits; decoding shifts digits into an accumulator and takes a byte out whenever eight
 * bits are there.
 */
#include "base64.h"

#include "com/com_error.h"

namespace xml {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
  // Written in place into a text of its final length: a store of a large diagram is megabytes.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* to = out.data();
  size_t i = 0;
  // Written as `i + 2 < size` because `size - 2` would wrap around for inputs under two bytes.
  for (; i + 2 < bytes.size(); i += 3, to += 4) {
    const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    to[0] = kAlphabet[v >> 18];
    to[1] = kAlphabet[(v >> 12) & 63];
    to[2] = kAlphabet[(v >> 6) & 63];
    to[3] = kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes remain, and the '=' filled in beforehand stays as padding. The single byte
    // 0x4D gives the digits 19 and 16, so "TQ==".
    const uint32_t v = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    to[0] = kAlphabet[v >> 18];
    to[1] = kAlphabet[(v >> 12) & 63];
    if (rest == 2) to[2] = kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::string EncodeBase64(const std::vector<uint8_t>& bytes) { return EncodeBase64(std::span<const uint8_t>(bytes)); }

std::vector<uint8_t> DecodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  bool padding = false;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int d = DigitValue(c);
    // Once a '=' was seen, a further digit raises too.
    if (d < 0 || padding) com::Raise(com::kTypeMismatch);
    acc = (acc << 6) | uint32_t(d);
    bits += 6;
    if (bits >= 8) {
      // Keeps the unused low bits for the next byte. "TQ==" reaches 12 bits, yields 0x4D and
      // leaves four zero bits, which are dropped at the end. Old bits running off the top of `acc`
      // do no harm, as the mask takes eight.
      bits -= 8;
      out.push_back(uint8_t((acc >> bits) & 0xFF));
    }
  }
  return out;
}

}  // namespace xml
