#pragma once

#include <optional>
#include <string>
#include <string_view>

// The character encodings the RTF codec meets: code page 1252 for the bytes of `\'hh` and of raw
// text, and UTF-8 for the text the rich-text model holds.
namespace rtf {

// The character a byte of code page 1252 stands for; the five bytes the code page leaves
// undefined stand for the control characters of the same number.
char32_t Cp1252ToUnicode(unsigned char byte);
// The byte of code page 1252 for a character from U+0080 on, or none when the code page lacks it.
std::optional<unsigned char> UnicodeToCp1252(char32_t character);

// Appends `character` to `out` in UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t character);
// The character of UTF-8 `text` at `position`, which moves past it; a malformed sequence reads
// as U+FFFD and moves past one byte.
char32_t NextCodePoint(std::string_view text, size_t& position);

}  // namespace rtf
