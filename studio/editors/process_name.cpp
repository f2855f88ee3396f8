#include "process_name.h"

#include <cstdio>

namespace VireoStudio {

namespace {

bool IsControl(char32_t pCodePoint) {
  return pCodePoint < 0x20 || (pCodePoint >= 0x7F && pCodePoint <= 0x9F);
}

// The code point that starts at `pAt` and how many bytes it takes; a byte that starts no
// well-formed sequence stands for itself.
std::pair<char32_t, size_t> CodePointAt(const std::string& pText, size_t pAt) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(pText[i]); };
  const unsigned char lead = byte(pAt);
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
  if (length <= 1 || pAt + length > pText.size()) return {lead, 1};
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pAt + i) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(pAt + i) & 0x3F);
  }
  return {code, length};
}

}  // namespace

std::optional<ControlCharacter> FirstControlCharacter(const std::string& pName) {
  size_t position = 0;
  for (size_t at = 0; at < pName.size();) {
    const auto [code, length] = CodePointAt(pName, at);
    ++position;
    // Only a well-formed sequence (or a plain ASCII byte) is a character of its own.
    if ((length > 1 || code < 0x80) && IsControl(code)) return ControlCharacter{code, position};
    at += length;
  }
  return std::nullopt;
}

std::string CodePointText(char32_t pCodePoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(pCodePoint));
  return text;
}

}  // namespace VireoStudio
