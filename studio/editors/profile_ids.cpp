#include "profile_ids.h"

#include "com/convert.h"

namespace VireoStudio::ProfileIds {

namespace {

bool IsIdCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Upper case of ASCII letters and of the Latin-1 letters written as two UTF-8 bytes "\xC3" and
// 0xA0..0xBE (but the division sign), which is where "ñ", "é" and their kin stand.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<unsigned char>(upper[i]);
    if (c >= 'a' && c <= 'z') {
      upper[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < upper.size()) {
      const auto next = static_cast<unsigned char>(upper[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) upper[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return upper;
}

}  // namespace

std::string Clean(std::string_view pText) {
  std::string id;
  for (char c : pText)
    if (IsIdCharacter(c)) id += c;
  return id;
}

bool SameIgnoringCase(std::string_view pFirst, std::string_view pSecond) {
  return Upper(com::Trim(pFirst)) == Upper(com::Trim(pSecond));
}

std::vector<std::string> PickedIds(std::string_view pAnswer) {
  std::vector<std::string> ids;
  std::string id;
  for (char c : pAnswer) {
    if (c == ',') {
      ids.push_back(id);
      id.clear();
    } else {
      id += c;
    }
  }
  return ids;
}

}  // namespace VireoStudio::ProfileIds
