#pragma once

#include <string>
#include <vector>

namespace testkit {

// The lines of `pText` split at each carriage return and line feed; the piece after the last
// break too (empty when the text ends with one).
inline std::vector<std::string> CrlfLines(const std::string& pText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = pText.find("\r\n"); at != std::string::npos; at = pText.find("\r\n", start)) {
    lines.push_back(pText.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(pText.substr(start));
  return lines;
}

}  // namespace testkit
