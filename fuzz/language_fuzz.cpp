// Language files: a file read twice over gives the same texts as read once, and every text it
// holds, written back with its escapes, reads back unchanged.

#include <set>
#include <string>
#include <utility>

#include "com/convert.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"
#include "lang/LanguageCatalog.h"

namespace {

const fs::TempFolder& Folder() {
  static const fs::TempFolder folder{"flowquill-fuzz"};
  return folder;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The (section, key) pairs the file's lines name, to look up: every "[...]" line and every key
// before an "=" after it. Names that hold no text just look up "".
std::set<std::pair<std::string, std::string>> NamedPairs(std::string_view content) {
  std::set<std::pair<std::string, std::string>> pairs;
  std::string section;
  while (!content.empty() && pairs.size() < 64) {
    const size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string trimmed = com::Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      section = trimmed.substr(1, trimmed.size() - 2);
    } else if (const size_t eq = line.find('='); eq != std::string_view::npos) {
      pairs.insert({section, com::Trim(line.substr(0, eq))});
    }
  }
  return pairs;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\\' ? "\\\\" : std::string(1, c);
  return out;
}

LanguageCatalog Load(std::string_view content) {
  fuzz::WriteAll(Folder().file("Fuzz.lng"), content);
  LanguageCatalog catalog;
  fuzz::Require(catalog.LoadLanguage("Fuzz", Folder().path()), "a language file that exists does not load");
  return catalog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content = fuzz::Text(data, size);
  std::string_view body = content;
  if (body.substr(0, kBom.size()) == kBom) body.remove_prefix(kBom.size());
  const auto pairs = NamedPairs(body);

  const LanguageCatalog once = Load(content);
  // The second copy starts in a section of its own, so that its lines before its first section
  // stay ignored as they are in the first copy.
  const LanguageCatalog twice = Load(std::string(content) + "\n[\x01]\n" + std::string(body));
  std::string rewritten;
  for (const auto& [section, key] : pairs) {
    const std::string text = once.GetText(section, key);
    fuzz::Require(twice.GetText(section, key) == text, "a file read twice over gives other texts");
    if (!text.empty()) rewritten += "[" + section + "]\r\n" + key + "=" + Escape(text) + "\r\n";
  }
  const LanguageCatalog again = Load(rewritten);
  for (const auto& [section, key] : pairs)
    fuzz::Require(again.GetText(section, key) == once.GetText(section, key),
                  "a text written back with its escapes reads back different");
  return 0;
}
