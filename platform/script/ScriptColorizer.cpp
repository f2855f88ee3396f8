/*
 * Colours script text by walking the lexer's tokens in order and copying each one, and the gap
 * before it, from the plain text into paragraphs. The token kind decides the colour, and gaps
 * carry the default format. The finished paragraphs then go to the RTF writer.
 */
#include "ScriptColorizer.h"

#include <optional>

#include "rtf/rich_text.h"
#include "rtf/rtf_writer.h"
#include "vbs_lexer.h"

namespace {

using script::TokenKind;

// The palette, as 0xBBGGRR.
constexpr int kKeywordColour = 0xA00000;  // dark blue
constexpr int kTextColour = 0x1515A3;     // dark red: strings and dates
constexpr int kNumberColour = 0x800080;   // purple
constexpr int kCommentColour = 0x008000;  // green

std::optional<int> ColourOf(TokenKind kind) {
  switch (kind) {
    case TokenKind::Keyword:
      return kKeywordColour;
    case TokenKind::String:
    case TokenKind::Date:
      return kTextColour;
    case TokenKind::Number:
      return kNumberColour;
    case TokenKind::Comment:
      return kCommentColour;
    // Other kinds carry no colour and appear in the automatic one.
    default:
      return std::nullopt;
  }
}

// Builds the paragraphs: text goes into the paragraph at hand, and each line break in it
// starts the next one.
class ParagraphBuilder {
 public:
  // There is a paragraph from the start, because `append` uses the last one; empty text therefore
  // gives one empty paragraph.
  ParagraphBuilder() { text_.paragraphs.emplace_back(); }

  void put(std::string_view text, const rtf::CharFormat& format) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\r' && text[i] != '\n') continue;
      append(text.substr(start, i - start), format);
      // CR LF counts as one break only when both characters come in the same call. For "a\r\nb"
      // the loop steps from 1 to 2, and the rest starts at 3 with "b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      text_.paragraphs.emplace_back();
      start = i + 1;
    }
    append(text.substr(start), format);
  }

  const rtf::RichText& text() const { return text_; }

 private:
  void append(std::string_view text, const rtf::CharFormat& format) {
    if (!text.empty()) text_.paragraphs.back().append(text, format);
  }

  rtf::RichText text_;
};

}  // namespace

std::string ScriptColorizer::Colorize(std::string_view plain) const {
  ParagraphBuilder builder;
  size_t position = 0;
  for (const script::Token& token : script::VbsLexer::Tokenize(plain)) {
    // Whatever lies between two tokens is copied too, which keeps the spacing; this relies on
    // tokens that come in text order and do not overlap.
    builder.put(plain.substr(position, token.offset - position), {});
    rtf::CharFormat format;
    format.colour = ColourOf(token.kind);
    builder.put(plain.substr(token.offset, token.length), format);
    position = token.offset + token.length;
  }
  return rtf::RtfWriter::Write(builder.text());
}
