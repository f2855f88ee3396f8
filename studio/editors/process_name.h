#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace VireoStudio {

// A control character found in a name: its code point and its place, counted in characters from 1.
struct ControlCharacter {
  char32_t codePoint = 0;
  size_t position = 0;
};

// The first control character of the UTF-8 text `pName` (U+0000 to U+001F and U+007F to U+009F:
// tabs, line breaks and the like, which a process document cannot keep in its name); none when it
// holds none. Bytes that are no UTF-8 count as one character each and are no control character.
std::optional<ControlCharacter> FirstControlCharacter(const std::string& pName);

// "U+0009", the code point as the user is shown it.
std::string CodePointText(char32_t pCodePoint);

}  // namespace VireoStudio
