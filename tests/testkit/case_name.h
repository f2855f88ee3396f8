#pragma once

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Names of parameterised cases. GoogleTest takes only letters, digits and underscores in a name,
// and every name of a suite must differ from the others.
namespace testkit {

// The name made of the words of a case's description, each starting with a capital: "a node
// moved outward, twice" gives "ANodeMovedOutwardTwice".
inline std::string CaseName(std::string_view pDescription) {
  std::string name;
  bool wordStarts = true;
  for (const char c : pDescription) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? char(std::toupper(u)) : c;
    wordStarts = false;
  }
  return name.empty() ? "Unnamed" : name;
}

// The name of a case that stands for the text it reads, for tables of inputs. Letters, digits and
// underscores stay, a blank becomes "_", every other sign its name ("it's 2,5" gives
// "itAposs_2Comma5"), and an empty text "Empty"; so that two texts that differ in a blank, a
// sign or a letter's case give two names.
inline std::string TextName(std::string_view pText) {
  if (pText.empty()) return "Empty";
  std::string name;
  for (const char c : pText) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '_') {
      name += c;
      continue;
    }
    switch (c) {
      case ' ':
        name += '_';
        break;
      case '\t':
        name += "Tab";
        break;
      case '\n':
        name += "Newline";
        break;
      case '\'':
        name += "Apos";
        break;
      case '"':
        name += "Quote";
        break;
      case ',':
        name += "Comma";
        break;
      case '.':
        name += "Dot";
        break;
      case '-':
        name += "Minus";
        break;
      case '+':
        name += "Plus";
        break;
      case ':':
        name += "Colon";
        break;
      case ';':
        name += "Semicolon";
        break;
      case '/':
        name += "Slash";
        break;
      case '\\':
        name += "Backslash";
        break;
      case '|':
        name += "Bar";
        break;
      case '[':
        name += "Open";
        break;
      case ']':
        name += "Close";
        break;
      case '<':
        name += "Lt";
        break;
      case '>':
        name += "Gt";
        break;
      case '=':
        name += "Eq";
        break;
      case '*':
        name += "Star";
        break;
      case '&':
        name += "Amp";
        break;
      case '@':
        name += "At";
        break;
      case '#':
        name += "Hash";
        break;
      case '!':
        name += "Bang";
        break;
      case '?':
        name += "Query";
        break;
      case '~':
        name += "Tilde";
        break;
      case '$':
        name += "Dollar";
        break;
      case '%':
        name += "Percent";
        break;
      case '(':
        name += "LParen";
        break;
      case ')':
        name += "RParen";
        break;
      default: {
        static constexpr char kHex[] = "0123456789ABCDEF";
        name += 'x';
        name += kHex[u >> 4];
        name += kHex[u & 15];
      }
    }
  }
  return name;
}

// The name of a case keyed by several texts, each named as TextName does, joined by "__"; an empty
// list gives "None".
inline std::string TextsName(std::initializer_list<std::string_view> pTexts) {
  std::string name;
  for (const std::string_view text : pTexts) name += (name.empty() ? "" : "__") + TextName(text);
  return name.empty() ? "None" : name;
}

template <typename Texts>
std::string TextsName(const Texts& pTexts) {
  std::string name;
  for (const auto& text : pTexts) name += (name.empty() ? "" : "__") + TextName(text);
  return name.empty() ? "None" : name;
}

// A number as part of a name: "7", "Minus7".
inline std::string NumberName(int64_t pNumber) {
  const std::string digits = std::to_string(pNumber);
  return pNumber < 0 ? "Minus" + digits.substr(1) : digits;
}

}  // namespace testkit
