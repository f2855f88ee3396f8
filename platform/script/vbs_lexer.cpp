/*
 * Cuts script text into tokens by looking at the character at the read position, and at most the
 * two after it, to choose a scanner. Each scanner moves `position_` past its piece, and `make` or
 * `fault` then measures the token from its start to `position_`, so the position must be moved
 * first. An error is only recorded in the token and scanning goes on, which leaves the reader of
 * the tokens to decide when to stop. Tokens hold offsets instead of text, so that reader needs the
 * same text to get their spelling.
 */
#include "vbs_lexer.h"

#include "vbs_errors.h"

namespace script {

namespace {

// Names longer than this are refused, as the language's compiler does.
constexpr size_t kMaxIdentifier = 255;

struct KeywordEntry {
  std::string_view word;
  // Copied into the token; the parser's `isName` accepts a keyword as a name only when this is
  // false.
  bool reserved;
};

// The words the check and the colouring know. Contextual words (only special after a keyword)
// stay usable as names.
constexpr KeywordEntry kKeywords[] = {
    {"and", true},     {"byref", true},      {"byval", true},     {"call", true},      {"case", true},
    {"class", true},   {"const", true},      {"dim", true},       {"do", true},        {"each", true},
    {"else", true},    {"elseif", true},     {"empty", true},     {"end", true},       {"eqv", true},
    {"erase", true},   {"exit", true},       {"false", true},     {"for", true},       {"function", true},
    {"if", true},      {"imp", true},        {"in", true},        {"is", true},        {"loop", true},
    {"me", true},      {"mod", true},        {"new", true},       {"next", true},      {"not", true},
    {"nothing", true}, {"null", true},       {"on", true},        {"option", true},    {"or", true},
    {"private", true}, {"public", true},     {"redim", true},     {"rem", true},       {"select", true},
    {"set", true},     {"stop", true},       {"sub", true},       {"then", true},      {"to", true},
    {"true", true},    {"until", true},      {"wend", true},      {"while", true},     {"with", true},
    {"xor", true},     {"default", false},   {"error", false},    {"explicit", false}, {"get", false},
    {"goto", false},   {"let", false},       {"preserve", false}, {"property", false}, {"resume", false},
    {"step", false},   {"randomize", false},
};

// Changes ASCII letters only, whatever the locale; bytes of a multi-byte character pass through as
// they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsHexDigit(char c) { return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f'); }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Compares whole words, so `ending` does not match `end`; null means the word is an ordinary name.
const KeywordEntry* FindKeyword(std::string_view word) {
  for (const KeywordEntry& entry : kKeywords)
    if (SameWord(word, entry.word)) return &entry;
  return nullptr;
}

}  // namespace

// Only `word` is lowered here, so a capital letter in `lowered` would never match.
bool SameWord(std::string_view word, std::string_view lowered) {
  if (word.size() != lowered.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(word[i]) != lowered[i]) return false;
  return true;
}

std::vector<Token> VbsLexer::Tokenize(std::string_view text) {
  VbsLexer lexer(text);
  std::vector<Token> tokens;
  // Ends because each token other than End takes at least one character; a new scanner must keep
  // to that or this loop never finishes.
  do tokens.push_back(lexer.next());
  while (tokens.back().kind != TokenKind::End);
  return tokens;
}

bool VbsLexer::at(size_t offset, bool (*test)(char)) const {
  // An offset past the end answers false, so callers can look ahead without a bounds check of
  // their own.
  return offset < text_.size() && test(text_[offset]);
}

Token VbsLexer::make(TokenKind kind, size_t start) const {
  Token token;
  token.kind = kind;
  token.offset = start;
  token.length = position_ - start;
  return token;
}

// The token still covers its whole piece of text, while `at` may point elsewhere: an unterminated
// string starts at its opening quote but is reported where the line stops.
Token VbsLexer::fault(TokenKind kind, size_t start, int error, size_t at) const {
  Token token = make(kind, start);
  token.error = error;
  token.errorOffset = at;
  return token;
}

void VbsLexer::skipBlanks() {
  while (at(position_, IsBlank)) ++position_;
}

void VbsLexer::skipToLineEnd() {
  while (position_ < text_.size() && !IsLineEnd(text_[position_])) ++position_;
}

Token VbsLexer::next() {
  // Blanks are passed before `start` is taken, so no token begins with one.
  skipBlanks();
  const size_t start = position_;
  if (position_ >= text_.size()) return make(TokenKind::End, start);
  const char c = text_[position_];
  if (IsLineEnd(c)) return newline(start);
  if (c == '\'') return comment(start);
  if (IsLetter(c)) return word(start);
  if (c == '[') return bracketed(start);
  // A dot starts a number only with a digit behind it: `.5` is a number, while the dot of `a.b`
  // goes on to `symbol`.
  if (IsDigit(c) || (c == '.' && at(position_ + 1, IsDigit))) return number(start);
  // `&` is also an operator, so it needs both the letter and a fitting digit to start a number:
  // `&h1F` is one token, but in `& h1F` the `&` stands alone. This test must come before `symbol`,
  // which would take the `&` by itself.
  if (c == '&' && position_ + 2 < text_.size() &&
      ((Lower(text_[position_ + 1]) == 'h' && IsHexDigit(text_[position_ + 2])) ||
       (Lower(text_[position_ + 1]) == 'o' && IsOctalDigit(text_[position_ + 2]))))
    return prefixedNumber(start);
  if (c == '"') return string(start);
  if (c == '#') return date(start);
  if (c == '_') return continuation(start);
  return symbol(start);
}

Token VbsLexer::newline(size_t start) {
  // CR LF is taken as one break, so it gives one Newline token instead of two.
  if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') ++position_;
  ++position_;
  return make(TokenKind::Newline, start);
}

Token VbsLexer::comment(size_t start) {
  skipToLineEnd();
  return make(TokenKind::Comment, start);
}

Token VbsLexer::word(size_t start) {
  while (at(position_, IsWordChar)) ++position_;
  const std::string_view text = text_.substr(start, position_ - start);
  // Tested on the whole word, so `Rem note` is a comment and `remark` stays a name. It must come
  // before the table look-up, which also holds `rem` and would make it a keyword.
  if (SameWord(text, "rem")) return comment(start);
  const KeywordEntry* keyword = FindKeyword(text);
  if (keyword) {
    Token token = make(TokenKind::Keyword, start);
    token.reserved = keyword->reserved;
    return token;
  }
  // 255 characters pass and 256 are refused, with the error placed at the start of the name.
  if (text.size() > kMaxIdentifier) return fault(TokenKind::Identifier, start, kVbsIdentifierTooLong, start);
  return make(TokenKind::Identifier, start);
}

Token VbsLexer::bracketed(size_t start) {
  ++position_;
  while (position_ < text_.size() && text_[position_] != ']' && !IsLineEnd(text_[position_])) ++position_;
  // The name has to close on its own line; the line break is left for the next token.
  if (position_ >= text_.size() || text_[position_] != ']')
    return fault(TokenKind::Identifier, start, kVbsExpectedCloseBracket, position_);
  ++position_;
  return make(TokenKind::Identifier, start);
}

// Digits may be missing on either side of the dot, so `5.` and `.5` both pass through here.
Token VbsLexer::number(size_t start) {
  while (at(position_, IsDigit)) ++position_;
  if (position_ < text_.size() && text_[position_] == '.') {
    ++position_;
    while (at(position_, IsDigit)) ++position_;
  }
  if (position_ < text_.size() && Lower(text_[position_]) == 'e') {
    ++position_;
    if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) ++position_;
    // An exponent needs a digit after its optional sign: `1e+5` is taken whole, while `1e+` is a
    // fault reported at the start of the number.
    if (!at(position_, IsDigit)) return fault(TokenKind::Number, start, kVbsInvalidNumber, start);
    while (at(position_, IsDigit)) ++position_;
  }
  return make(TokenKind::Number, start);
}

Token VbsLexer::prefixedNumber(size_t start) {
  const bool hex = Lower(text_[position_ + 1]) == 'h';
  position_ += 2;
  while (at(position_, hex ? IsHexDigit : IsOctalDigit)) ++position_;
  // The closing `&` is optional and belongs to the number, so `&hFF&` is one token of five
  // characters.
  if (position_ < text_.size() && text_[position_] == '&') ++position_;
  return make(TokenKind::Number, start);
}

Token VbsLexer::string(size_t start) {
  ++position_;
  while (position_ < text_.size() && !IsLineEnd(text_[position_])) {
    // The position moves on before the comparison, so after a quote it already stands on the
    // character that decides whether the string ends. In `"a""b"` the second quote is followed by
    // another, both are passed over, and the last quote ends a token of six characters.
    if (text_[position_++] != '"') continue;
    if (position_ < text_.size() && text_[position_] == '"') {
      ++position_;
      continue;
    }
    return make(TokenKind::String, start);
  }
  return fault(TokenKind::String, start, kVbsUnterminatedString, position_);
}

Token VbsLexer::date(size_t start) {
  ++position_;
  while (position_ < text_.size() && text_[position_] != '#' && !IsLineEnd(text_[position_])) ++position_;
  // Only the closing `#` on the same line is checked; what stands between the marks is not
  // examined.
  if (position_ >= text_.size() || text_[position_] != '#')
    return fault(TokenKind::Date, start, kVbsSyntaxError, start);
  ++position_;
  return make(TokenKind::Date, start);
}

// `_` continues the statement on the next line when only blanks stand between it and the line
// break; anywhere else it has no meaning.
Token VbsLexer::continuation(size_t start) {
  ++position_;
  skipBlanks();
  if (position_ >= text_.size()) return make(TokenKind::Continuation, start);
  if (!IsLineEnd(text_[position_])) {
    // Goes back to just after the `_`, so the blanks passed above are not counted in the faulty
    // token.
    position_ = start + 1;
    return fault(TokenKind::Invalid, start, kVbsInvalidCharacter, start);
  }
  // Called only to move past the line break; its token is dropped and the Continuation token
  // covers the break instead.
  newline(position_);
  return make(TokenKind::Continuation, start);
}

Token VbsLexer::symbol(size_t start) {
  const char c = text_[position_++];
  if (c == ':') return make(TokenKind::Colon, start);
  if (c == '<' && position_ < text_.size() && (text_[position_] == '>' || text_[position_] == '='))
    ++position_;
  else if (c == '>' && position_ < text_.size() && text_[position_] == '=')
    ++position_;
  constexpr std::string_view kOperators = "+-*/\\^&=<>(),.";
  // Looking up the first character is enough for `<>`, `<=` and `>=` too, since their second one
  // has already been passed over.
  if (kOperators.find(c) != std::string_view::npos) return make(TokenKind::Operator, start);
  // A character of several UTF-8 bytes is one invalid token.
  while (position_ < text_.size() && (static_cast<unsigned char>(text_[position_]) & 0xC0) == 0x80)
    ++position_;
  return fault(TokenKind::Invalid, start, kVbsInvalidCharacter, start);
}

}  // namespace script
