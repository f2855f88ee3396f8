#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// INI files: "[section]" headers and "key=value" lines. Any text is kept whole, of any length
// and in UTF-8: a section name, key or value that would not survive as a plain line (line
// breaks, blanks at its ends, a leading quote, or an "=" in a key) is written in double quotes
// with backslash escapes. Names compare without regard to ASCII case, as INI readers do.
namespace ini {

// One line of a section: an entry, or a comment or other line kept as it was.
struct IniLine {
  std::string key;
  std::string value;
  bool entry = true;  // false: `value` is a line that is kept unchanged
};

struct IniSection {
  std::string name;
  std::vector<IniLine> lines;
  bool header = true;  // false for the lines before the first header
};

std::vector<IniSection> ParseIni(std::string_view text);
std::string FormatIni(const std::vector<IniSection>& sections);

// The sections of the file at `path`; none when it is missing or unreadable.
std::vector<IniSection> ReadIni(const std::string& path);

// The section of that name, or nullptr.
const IniSection* FindSection(const std::vector<IniSection>& sections, std::string_view name);
// The value of `key` in the section of that name.
std::optional<std::string> FindValue(const std::vector<IniSection>& sections, std::string_view section,
                                     std::string_view key);

// Sets `key` in `section` to `value`, adding the file, section or entry as needed. The whole
// read-modify-write holds the folder's lock and the file is replaced atomically, so writers at
// the same time all keep their entries. Raises as fs::WriteFileAtomic does.
void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value);

// True when both texts are the same apart from ASCII case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace ini
