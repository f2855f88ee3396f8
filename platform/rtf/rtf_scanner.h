#pragma once

#include <cstddef>
#include <string_view>

namespace rtf {

// One piece of RTF text: a brace, a control word with its parameter, a control symbol, a byte
// given as `\'hh`, or a byte of text.
struct RtfToken {
  enum class Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Char };
  Kind kind = Kind::End;
  std::string_view word;  // the letters of a control word
  int parameter = 0;
  bool hasParameter = false;
  char symbol = 0;         // the character after the backslash of a control symbol
  unsigned char byte = 0;  // the byte of `\'hh` or of text
};

// Splits RTF text into tokens in one pass. Line ends in the text are dropped (RTF ignores them),
// the space that ends a control word is eaten with it, and the data after `\binN` is passed
// over. Input that ends inside a token ends the tokens there.
class RtfScanner {
 public:
  explicit RtfScanner(std::string_view text) : text_(text) {}

  RtfToken next();

 private:
  RtfToken control();
  RtfToken controlWord();
  RtfToken hexByte();
  int parameter(bool& found);
  bool at(size_t offset, bool (*test)(char)) const;

  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace rtf
