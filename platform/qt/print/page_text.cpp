#include "page_text.h"

#include <string_view>

namespace print {

std::array<std::string, 3> SplitLayout(const std::string& layout) {
  std::array<std::string, 3> parts;
  std::string_view rest = layout;
  for (size_t i = 0; i < 2; ++i) {
    const size_t bar = rest.find('|');
    if (bar == std::string_view::npos) {
      parts[i] = std::string(rest);
      return parts;
    }
    parts[i] = std::string(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  parts[2] = std::string(rest);
  return parts;
}

std::string ExpandPageNumber(const std::string& text, int32_t page) {
  static constexpr std::string_view kPage = "<PAGE>";
  std::string out;
  out.reserve(text.size());
  const std::string_view view = text;
  for (size_t i = 0; i < view.size();) {
    if (view.compare(i, 2, "<<") == 0) {
      out += '<';
      i += 2;
    } else if (view.compare(i, kPage.size(), kPage) == 0) {
      out += std::to_string(page);
      i += kPage.size();
    } else {
      out += view[i++];
    }
  }
  return out;
}

}  // namespace print
