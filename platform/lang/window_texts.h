#pragma once

#include <string>

#include "lang/LanguageCatalog.h"

// The texts of one window in one language, as its dialog applies them by key.
namespace lang {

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

}  // namespace lang
