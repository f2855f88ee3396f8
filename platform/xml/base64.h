#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

// Standard base64 (RFC 4648) without line breaks.
std::string EncodeBase64(std::span<const uint8_t> bytes);
std::string EncodeBase64(const std::vector<uint8_t>& bytes);
// Decodes base64, skipping blanks, tabs and line breaks anywhere in the text. Raises 13 when the
// text holds any other character outside the alphabet.
std::vector<uint8_t> DecodeBase64(std::string_view text);

}  // namespace xml
