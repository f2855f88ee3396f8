#include "stored_passwords.h"

#include <string_view>

#include "Encode.h"
#include "xml/keyed.h"

namespace prefs {

namespace {

// The settings elements that hold a password, by their path below `Settings`.
constexpr std::string_view kPasswordSettings[] = {"Connection/ProxyPassword"};

}  // namespace

void SealPassword(const xml::Node& element) {
  if (!element) return;
  const std::string text = element.text();
  if (text.empty() || IsSealedText(text)) return;
  xml::WriteValue(element, Encode().Encrypt(text));
}

void SealStoredPasswords(const xml::Document& dom) {
  for (std::string_view path : kPasswordSettings)
    SealPassword(dom.selectSingleNode("/Settings/" + std::string(path)));
}

}  // namespace prefs
