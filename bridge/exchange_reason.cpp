#include "exchange_reason.h"

#include <set>

#include "com/convert.h"

namespace bridge {

namespace {

// The element names the document itself defines, each between blanks; the reason may always
// show them.
constexpr std::string_view kDocumentNames =
    " DataExchange Definition Operation Result Description Language LogErrorPath PatternPath"
    " FunctionsExeName FunctionsPath FunctionsAppId Attributes AtrId Profiles PrfId ExtraProperties"
    " DataConnection Url UsrId Pwd FreeDefinition ";

// Letters, digits, "_" and every byte of a multi-byte character make up words; anything else
// separates them. Splitting this finely splits a name the parser quotes where the text does.
bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_';
}

// Calls `word` for each word of `text` and `other` for each run between words, in order.
template <class Word, class Other>
void SplitWords(std::string_view text, Word&& word, Other&& other) {
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    const bool inWord = IsWordByte(text[i]);
    while (j < text.size() && IsWordByte(text[j]) == inWord) ++j;
    inWord ? word(text.substr(i, j - i)) : other(text.substr(i, j - i));
    i = j;
  }
}

bool IsDocumentName(std::string_view word) {
  return kDocumentNames.find(" " + std::string(word) + " ") != std::string_view::npos;
}

}  // namespace

std::string ReasonWithoutText(const xml::ParseError& error, std::string_view text) {
  std::set<std::string_view> textWords;
  SplitWords(
      text, [&](std::string_view w) { textWords.insert(w); }, [](std::string_view) {});
  std::string reason;
  SplitWords(
      error.reason,
      [&](std::string_view w) {
        reason += textWords.count(w) && !IsDocumentName(w) ? std::string_view("*") : w;
      },
      [&](std::string_view s) { reason += s; });
  return reason + " (line " + com::ToText(error.line) + ", position " + com::ToText(error.linepos) + ")";
}

}  // namespace bridge
