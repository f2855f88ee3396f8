#include "LanguageCatalog.h"

#include <algorithm>
#include <deque>
#include <mutex>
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

LanguageCatalog::Texts Parse(std::string_view rest) {
  LanguageCatalog::Texts texts;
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
    texts[{section, com::Trim(line.substr(0, eq))}] = Unescape(line.substr(eq + 1));
  }
  return texts;
}

// The last parses, each with the path and the bytes it was made from; a few, for the languages
// a session switches between.
struct Kept {
  std::string path;
  std::string content;
  std::shared_ptr<const LanguageCatalog::Texts> texts;
};
constexpr size_t kKeptParses = 4;
std::mutex gKeptMutex;
std::deque<Kept> gKept;

// The texts of the file at `path` holding `content`: the kept parse of those bytes, else a new
// one, kept in place of the oldest.
std::shared_ptr<const LanguageCatalog::Texts> KeptParse(const std::string& path, std::string content) {
  std::lock_guard<std::mutex> lock(gKeptMutex);
  const auto found =
      std::find_if(gKept.begin(), gKept.end(), [&](const Kept& kept) { return kept.path == path; });
  if (found != gKept.end()) {
    if (found->content == content) return found->texts;
    gKept.erase(found);
  }
  auto texts = std::make_shared<const LanguageCatalog::Texts>(Parse(content));
  if (gKept.size() == kKeptParses) gKept.pop_back();
  gKept.push_front({path, std::move(content), texts});
  return texts;
}

}  // namespace

bool LanguageCatalog::LoadLanguage(const std::string& language, const std::string& folder) {
  texts_.reset();
  const std::optional<std::string> file = fs::FindWithExtension(folder + "/" + language, kExtension);
  std::optional<std::string> content = file ? fs::ReadFile(*file) : std::nullopt;
  if (!content) return false;
  texts_ = KeptParse(*file, std::move(*content));
  return true;
}

std::string LanguageCatalog::GetText(const std::string& section, const std::string& key) const {
  if (!texts_) return {};
  auto it = texts_->find({section, key});
  return it == texts_->end() ? std::string() : it->second;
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
