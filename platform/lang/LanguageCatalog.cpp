#include "LanguageCatalog.h"

#include <string_view>
#include <vector>

#include "com/convert.h"
#include "fs/extension_names.h"
#include "fs/files.h"

namespace {

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      char n = text[i + 1];
      if (n == 'n' || n == 't' || n == '\\') {
        out += n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

bool LanguageCatalog::LoadLanguage(const std::string& language, const std::string& folder) {
  texts_.clear();
  const std::optional<std::string> file = fs::FindWithExtension(folder + "/" + language, kExtension);
  std::optional<std::string> content = file ? fs::ReadFile(*file) : std::nullopt;
  if (!content) return false;
  std::string_view rest(*content);
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  std::string section;
  bool inSection = false;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string trimmed = com::Trim(line);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      section = trimmed.substr(1, trimmed.size() - 2);
      inSection = true;
      continue;
    }
    size_t eq = line.find('=');
    if (!inSection || eq == std::string_view::npos) continue;
    texts_[{section, com::Trim(line.substr(0, eq))}] = Unescape(line.substr(eq + 1));
  }
  return true;
}

std::string LanguageCatalog::GetText(const std::string& section, const std::string& key) const {
  auto it = texts_.find({section, key});
  return it == texts_.end() ? std::string() : it->second;
}

std::string LanguageCatalog::ListLanguages(const std::string& folder, const std::string& separator) const {
  const std::vector<std::string> names = fs::NamesWithExtension(folder, kExtension);
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? separator : "") + names[i];
  return out;
}

bool ApplyText(const LanguageCatalog& catalog, const std::string& section, const std::string& key,
               const std::function<void(const std::string&)>& apply) noexcept {
  try {
    const std::string text = catalog.GetText(section, key);
    if (text.empty()) return false;
    apply(text);
    return true;
  } catch (...) {
    return false;
  }
}

bool ApplyText(const LanguageCatalog& catalog, const std::string& section, const std::string& key,
               std::string& target) noexcept {
  return ApplyText(catalog, section, key, [&target](const std::string& text) { target = text; });
}
