#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "lang/LanguageCatalog.h"

// What a dialog takes from the settings each time it (re)loads its texts and colours, read
// without any window: the texts of its section in the current language and the five colours of
// the current skin it uses.
namespace prefs {

// Loads the current interface language (`Default/Language`) from the languages folder into
// `pCatalog` when its file exists (cCustomize::ExistLanguageInDisk) and loads; the language's
// name goes to `pLanguage` when given. False when there are no texts.
bool LoadCurrentLanguage(LanguageCatalog& pCatalog, std::string* pLanguage = nullptr);
// The same from the languages folder `pFolder` (a library's own language files).
bool LoadCurrentLanguageFrom(const std::string& pFolder, LanguageCatalog& pCatalog,
                             std::string* pLanguage = nullptr);

// The text shown for a key the language file lacks: "No Definido" when the language is exactly
// "Spanish", "No Tag Define" for any other.
std::string MissingText(const std::string& pLanguage);

// The texts of one window (its section of the language file) in one language.
class WindowTexts {
 public:
  WindowTexts(LanguageCatalog pCatalog, std::string pLanguage, std::string pSection);

  // The text of `pKey`; MissingText when the section has none.
  std::string Text(const std::string& pKey) const;
  // Whether the section gives a text for `pKey`.
  bool Has(const std::string& pKey) const;

 private:
  LanguageCatalog catalog_;
  std::string language_;
  std::string section_;
};

// The texts of the section `pSection` in the current language; none when its file is missing
// or does not load.
std::optional<WindowTexts> ReadWindowTexts(const std::string& pSection);
// The same from the languages folder `pFolder`.
std::optional<WindowTexts> ReadWindowTextsFrom(const std::string& pSection, const std::string& pFolder);

// The five skin colours a dialog applies, as colour numbers; -1 where the skin sets none.
struct SkinColours {
  int32_t font = -1;
  int32_t form = -1;
  int32_t toolbar = -1;
  int32_t tab = -1;
  int32_t button = -1;
  // Why a colour could not be read (an element the skin lacks); that colour stays -1.
  std::vector<com::ComError> errors;
};

// The current skin's font, form, toolbar, tab and button colours, read in that order; none
// when there is no skin. A colour that fails to read does not stop the others.
std::optional<SkinColours> ReadSkinColours();

}  // namespace prefs
