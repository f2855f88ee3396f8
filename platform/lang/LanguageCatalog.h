#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Serves the interface texts of one language from its file `<folder>/<language>.lng`, the
// extension in any letter case (fs::FindWithExtension).
//
// The file format, UTF-8 (a leading byte-order mark is skipped):
//   ; a comment line (also "#"), and blank lines, are ignored
//   [Section]            a section: a window or class name ("frmMain", "CommonControls")
//   Key=Text             a text of the current section; the key is trimmed of spaces, the text
//                        is everything after the first "=" (a trailing carriage return dropped)
// Inside a text, "\n" stands for a line break, "\t" for a tab and "\\" for one backslash; any
// other backslash is kept as it is, so paths need no escaping. Lines before the first section,
// and lines without "=", are ignored. When a key appears twice in one section, the later line
// wins; a section that appears twice is one section. Sections and keys match exactly (case
// counts).
class LanguageCatalog {
 public:
  // The extension of the language files, as the lists and loads by name match it.
  static constexpr std::string_view kExtension = ".lng";

  using Texts = std::map<std::pair<std::string, std::string>, std::string>;

  // Loads the language's texts, replacing what was loaded before. False when the file cannot
  // be read; the texts are then empty. A file whose bytes are those parsed last time shares that
  // parse: a catalogue is loaded for nearly every text shown, and reading is cheap next to parsing.
  bool LoadLanguage(const std::string& language, const std::string& folder);
  // The text stored under (section, key); "" when there is none.
  std::string GetText(const std::string& section, const std::string& key) const;
  // The names of the languages whose ".lng" files lie in the folder (the extension in any
  // case, fs::NamesWithExtension), sorted by name and joined by the separator: each one loads.
  std::string ListLanguages(const std::string& folder, const std::string& separator) const;

 private:
  std::shared_ptr<const Texts> texts_;
};

// Hands the text under (section, key) to `apply` when the catalogue holds one that is not empty.
// A text that cannot be read, or whose `apply` fails, leaves what is shown: a control keeps its
// caption, a variable its value. True when the text was applied. Every window and class applies
// its language texts through this one rule.
bool ApplyText(const LanguageCatalog& catalog, const std::string& section, const std::string& key,
               const std::function<void(const std::string&)>& apply) noexcept;
// The same for a text variable.
bool ApplyText(const LanguageCatalog& catalog, const std::string& section, const std::string& key,
               std::string& target) noexcept;
