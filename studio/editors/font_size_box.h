#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The rules of the main toolbar's font-size box typed into.
namespace VireoStudio {

// The keys the box takes: the digits, Backspace, and Enter and Escape, which the list itself
// acts on. A letter, a sign or a point is dropped.
bool FontSizeBoxKey(int16_t pKeyCode);
// The size a text of the box stands for: a whole number of points from 1 to 1638, blanks around
// it aside; none for any other text.
std::optional<int32_t> FontSizeOfBox(const std::string& pText);

}  // namespace VireoStudio
