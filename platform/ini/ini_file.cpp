/*
 * Turns INI text into an ordered list of sections and lines and back, so that one value can change
 * while comment lines keep their text and place. ParseIni cuts the text into lines, which
 * SectionName and Entry decode; FormatIni encodes the names, keys and values again. WriteIniValue
 * runs that whole path under one folder lock, while FindSection and FindValue only search a parsed
 * list.
 */
#include "ini_file.h"

#include "fs/files.h"

namespace ini {
namespace {

enum class Field { Section, Key, Value };

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

// True where the bare text could be misread on parsing: outer blanks are trimmed, a leading quote
// opens a quoted text and a line break ends the line. `a=b` needs quotes as a key, because Entry
// splits at the first '=', but not as a value.
bool NeedsQuotes(std::string_view text, Field field) {
  if (text.empty()) return field != Field::Value;
  if (Blank(text.front()) || Blank(text.back()) || text.front() == '"') return true;
  // The explicit length 3 keeps the NUL in the set; without it the view would end before the NUL.
  if (text.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos) return true;
  if (field == Field::Key)
    return text.find('=') != std::string_view::npos || text.front() == '[' || text.front() == ';' ||
           text.front() == '#';
  if (field == Field::Section) return text.find(']') != std::string_view::npos;
  return false;
}

// Escapes exist only inside quotes, so a bare text goes out unchanged: C:\new keeps its single
// backslash, which a quoted text would double.
std::string Encode(std::string_view text, Field field) {
  if (!NeedsQuotes(text, field)) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\0':
        quoted += "\\0";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// Reads a quoted text at the start of `text` (which starts with the quote) and removes it from
// `text`; nullopt when the closing quote is missing.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  std::string plain;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return plain;
    }
    // A backslash at the very end escapes nothing; the loop then ends without a closing quote and
    // the result is nullopt.
    if (c != '\\' || i + 1 == text.size()) {
      plain += c;
      continue;
    }
    switch (const char escaped = text[++i]) {
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      case '0':
        plain += '\0';
        break;
      // Any other escaped character stands for itself, which covers the quote and the backslash.
      default:
        plain += escaped;
    }
  }
  return std::nullopt;
}

// The text of a value as written: a quoted text that fills the whole value is unquoted.
std::string DecodeValue(std::string_view text) {
  // Works on a copy, since a value such as `"a" b` is not one quoted text and is returned whole,
  // quotes included.
  std::string_view rest = text;
  if (!text.empty() && text.front() == '"') {
    std::optional<std::string> quoted = TakeQuoted(rest);
    if (quoted && Trim(rest).empty()) return *quoted;
  }
  return std::string(text);
}

// A "[section]" line; nullopt when the line is none.
std::optional<std::string> SectionName(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::string_view inner = Trim(line.substr(1));
  if (!inner.empty() && inner.front() == '"') {
    std::string_view rest = inner;
    std::optional<std::string> quoted = TakeQuoted(rest);
    if (quoted && Trim(rest) == "]") return quoted;
  }
  // The last ']' closes a bare name, so `[a]b]` names `a]b`; text after it is not kept.
  const size_t close = inner.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(Trim(inner.substr(0, close)));
}

// A "key=value" line; an entry-less line (comments and anything else) is kept as it is.
IniLine Entry(std::string_view line, std::string_view raw) {
  // Holds the untrimmed line in the value, so that FormatIni can write it back with its
  // indentation.
  const IniLine kept{{}, std::string(raw), false};
  if (line.empty() || line.front() == ';' || line.front() == '#') return kept;
  std::string_view rest = line;
  std::string key;
  if (line.front() == '"') {
    std::optional<std::string> quoted = TakeQuoted(rest);
    rest = Trim(rest);
    if (!quoted || rest.empty() || rest.front() != '=') return kept;
    key = *quoted;
  } else {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return kept;
    key = std::string(Trim(line.substr(0, equals)));
    rest = line.substr(equals);
  }
  return {key, DecodeValue(Trim(rest.substr(1))), true};
}

// Appends an empty section when none has the name. The reference points into `sections` and holds
// only until that vector grows.
IniSection& SectionFor(std::vector<IniSection>& sections, std::string_view name) {
  for (IniSection& section : sections)
    if (section.header && SameName(section.name, name)) return section;
  sections.push_back({std::string(name), {}, true});
  return sections.back();
}

}  // namespace

// Folds only A to Z, whatever the locale; all other bytes must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::vector<IniSection> ParseIni(std::string_view text) {
  std::vector<IniSection> sections;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = Trim(raw);
    if (std::optional<std::string> name = SectionName(line)) {
      sections.push_back({*name, {}, true});
      continue;
    }
    // Lines before the first header go into a section without one, which searches by name skip.
    if (sections.empty()) sections.push_back({{}, {}, false});
    sections.back().lines.push_back(Entry(line, raw));
  }
  return sections;
}

// Entries are rebuilt from their decoded parts, so ` a = b ` comes out as `a=b`, and each line
// ends in a plain newline.
std::string FormatIni(const std::vector<IniSection>& sections) {
  std::string text;
  for (const IniSection& section : sections) {
    if (section.header) text += "[" + Encode(section.name, Field::Section) + "]\n";
    for (const IniLine& line : section.lines) {
      text += line.entry ? Encode(line.key, Field::Key) + "=" + Encode(line.value, Field::Value) : line.value;
      text += "\n";
    }
  }
  return text;
}

// A file that cannot be read gives the same empty list as an empty file.
std::vector<IniSection> ReadIni(const std::string& path) {
  const std::optional<std::string> text = fs::ReadFile(path);
  return text ? ParseIni(*text) : std::vector<IniSection>{};
}

const IniSection* FindSection(const std::vector<IniSection>& sections, std::string_view name) {
  for (const IniSection& section : sections)
    if (section.header && SameName(section.name, name)) return &section;
  return nullptr;
}

// Looks only in the first section of that name; a key found only in a later repeat of it gives
// nullopt.
std::optional<std::string> FindValue(const std::vector<IniSection>& sections, std::string_view section,
                                     std::string_view key) {
  const IniSection* found = FindSection(sections, section);
  if (!found) return std::nullopt;
  for (const IniLine& line : found->lines)
    if (line.entry && SameName(line.key, key)) return line.value;
  return std::nullopt;
}

void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value) {
  // Taken before the read and held past the write, so that another call cannot write in between
  // and have its change lost. It locks the folder a link leads to, where the file is replaced.
  const fs::FolderLock lock(fs::ParentFolder(fs::ReplacedFile(path)));
  std::vector<IniSection> sections = ReadIni(path);
  IniSection& target = SectionFor(sections, section);
  for (IniLine& line : target.lines) {
    if (line.entry && SameName(line.key, key)) {
      line.value = std::string(value);
      return fs::WriteFileAtomic(path, FormatIni(sections));
    }
  }
  target.lines.push_back({std::string(key), std::string(value), true});
  fs::WriteFileAtomic(path, FormatIni(sections));
}

}  // namespace ini
