#pragma once

#include <array>
#include <cstdint>
#include <string>

// The texts of a header or footer layout: "left|middle|right", in which "<PAGE>" stands for the
// number of the page drawn and "<<" for one "<" (so a text can hold "<PAGE>" literally).
namespace print {

// The three parts of a layout; missing parts are empty, and a third part keeps any further "|".
std::array<std::string, 3> SplitLayout(const std::string& layout);

// `text` with every "<PAGE>" replaced by `page` and every "<<" by "<", in one pass.
std::string ExpandPageNumber(const std::string& text, int32_t page);

}  // namespace print
