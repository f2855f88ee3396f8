#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Splits VBScript text into tokens, for the syntax check and for the colouring. Every character
// of the text lies in exactly one token or in the blanks between tokens (spaces and tabs), so a
// reader that walks the tokens in order sees the whole text. Faulty pieces (a string without its
// closing quote, a character the language has no use for) still become tokens, carrying the
// number of the compile error they cause.
namespace script {

enum class TokenKind {
  End,           // after the last character (length 0)
  Newline,       // CR LF, CR or LF
  Colon,         // the statement separator
  Identifier,    // a name, also `[any name]`
  Keyword,       // a reserved or contextual word of the language
  Number,        // decimal, `&H` hexadecimal or `&O` octal
  String,        // "..." with "" for a quote inside
  Date,          // #...#
  Operator,      // + - * / \ ^ & = <> < > <= >= ( ) , .
  Comment,       // ' or Rem up to the end of the line
  Continuation,  // `_` at the end of a line, with that line break
  Invalid,       // a character with no meaning here
};

struct Token {
  TokenKind kind = TokenKind::End;
  size_t offset = 0;
  size_t length = 0;
  int error = 0;           // the compile error the token causes, 0 for none
  size_t errorOffset = 0;  // where that error is reported
  bool reserved = false;   // a keyword that can never be a name
};

class VbsLexer {
 public:
  explicit VbsLexer(std::string_view text) : text_(text) {}

  // All tokens of the text in order; the last is always End.
  static std::vector<Token> Tokenize(std::string_view text);

  Token next();

 private:
  Token make(TokenKind kind, size_t start) const;
  Token fault(TokenKind kind, size_t start, int error, size_t at) const;
  Token newline(size_t start);
  Token comment(size_t start);
  Token word(size_t start);
  Token bracketed(size_t start);
  Token number(size_t start);
  Token prefixedNumber(size_t start);
  Token string(size_t start);
  Token date(size_t start);
  Token continuation(size_t start);
  Token symbol(size_t start);
  void skipBlanks();
  void skipToLineEnd();
  bool at(size_t offset, bool (*test)(char)) const;

  std::string_view text_;
  size_t position_ = 0;
};

// True when `word` equals `lowered` (a lower-case ASCII word) without regard to case.
bool SameWord(std::string_view word, std::string_view lowered);

}  // namespace script
