/*
 * Cuts RTF text into tokens on demand, one for each call of `next`, which hands whatever follows a
 * backslash to `control` and its helpers. They share `position_`, so tokens come out in text order
 * and nothing is read twice. The words in the tokens are views into the caller's text, which must
 * outlive them.
 */
#include "rtf_scanner.h"

#include <algorithm>
#include <cstdint>

namespace rtf {

namespace {

constexpr int64_t kParameterLimit = 1'000'000'000;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

RtfToken Of(RtfToken::Kind kind) {
  RtfToken token;
  token.kind = kind;
  return token;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The bounds test comes first, so a question beyond the end answers false and the letter and digit
// loops stop there.
bool RtfScanner::at(size_t offset, bool (*test)(char)) const {
  return position_ + offset < text_.size() && test(text_[position_ + offset]);
}

RtfToken RtfScanner::next() {
  while (position_ < text_.size()) {
    const char c = text_[position_++];
    if (c == '\r' || c == '\n') continue;
    if (c == '{') return Of(RtfToken::Kind::GroupOpen);
    if (c == '}') return Of(RtfToken::Kind::GroupClose);
    if (c == '\\') return control();
    RtfToken token = Of(RtfToken::Kind::Char);
    token.byte = static_cast<unsigned char>(c);
    return token;
  }
  return {};
}

RtfToken RtfScanner::control() {
  if (position_ >= text_.size()) return {};
  if (IsLetter(text_[position_])) return controlWord();
  const char symbol = text_[position_++];
  if (symbol == '\'') return hexByte();
  RtfToken token = Of(RtfToken::Kind::Symbol);
  token.symbol = symbol;
  return token;
}

RtfToken RtfScanner::controlWord() {
  const size_t start = position_;
  while (at(0, IsLetter)) ++position_;
  RtfToken token = Of(RtfToken::Kind::Word);
  token.word = text_.substr(start, position_ - start);
  token.parameter = parameter(token.hasParameter);
  // Just one space belongs to the word: of two spaces after `\b`, the second is text.
  if (position_ < text_.size() && text_[position_] == ' ') ++position_;
  if (token.word == "bin" && token.parameter > 0) {
    // The count is cut to what is left, so `position_` cannot pass the end.
    position_ += std::min<size_t>(token.parameter, text_.size() - position_);
  }
  return token;
}

// The optional signed number after a control word's letters, kept within a bound so that long
// digit strings cannot overflow.
int RtfScanner::parameter(bool& found) {
  // A minus counts only with a digit behind it: `\b-x` leaves "-x" as text.
  const bool negative = position_ < text_.size() && text_[position_] == '-' && at(1, IsDigit);
  if (negative) ++position_;
  found = at(0, IsDigit);
  int64_t value = 0;
  while (at(0, IsDigit)) {
    // Clamping at each digit keeps the next step at 10,000,000,009 or less, which fits int64_t,
    // and the result within int.
    value = std::min(value * 10 + (text_[position_++] - '0'), kParameterLimit);
  }
  return static_cast<int>(negative ? -value : value);
}

RtfToken RtfScanner::hexByte() {
  if (position_ + 2 > text_.size()) {
    position_ = text_.size();
    return {};
  }
  const int high = HexValue(text_[position_]);
  const int low = HexValue(text_[position_ + 1]);
  // Nothing after the quote is consumed here, so in `\'zz` the "zz" is read next as text.
  if (high < 0 || low < 0) {
    RtfToken token = Of(RtfToken::Kind::Symbol);
    token.symbol = '\'';
    return token;
  }
  position_ += 2;
  RtfToken token = Of(RtfToken::Kind::Hex);
  token.byte = static_cast<unsigned char>(high * 16 + low);
  return token;
}

}  // namespace rtf
