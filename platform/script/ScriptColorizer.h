#pragma once

#include <string>
#include <string_view>

// The colouring of the script editors: plain VBScript text in, RTF of the same text with its
// keywords, strings and dates, numbers and comments coloured out. It splits the text with the
// same lexer as the syntax check. Each line becomes one paragraph, so every line break (CR LF,
// CR or LF) is one paragraph end and every other character stays where it was: a caret position
// in the plain text is the same position in the coloured text. No font or size is set, so the
// text keeps the look of the box it is put in. The same text always gives the same bytes.
class ScriptColorizer {
 public:
  std::string Colorize(std::string_view plain) const;
};
