#include "window_texts.h"

#include <utility>

namespace lang {

std::string MissingText(const std::string& pLanguage) {
  return pLanguage == "Spanish" ? "No Definido" : "No Tag Define";
}

WindowTexts::WindowTexts(LanguageCatalog pCatalog, std::string pLanguage, std::string pSection)
    : catalog_(std::move(pCatalog)), language_(std::move(pLanguage)), section_(std::move(pSection)) {}

std::string WindowTexts::Text(const std::string& pKey) const {
  std::string text = catalog_.GetText(section_, pKey);
  return text.empty() ? MissingText(language_) : text;
}

bool WindowTexts::Has(const std::string& pKey) const { return !catalog_.GetText(section_, pKey).empty(); }

}  // namespace lang
