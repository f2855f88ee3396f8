#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rich_text.h"

namespace rtf {

// Writes the rich-text model as RTF of a small fixed subset: the header with code page 1252,
// a font table (entry 0 is the reader's default font) and a colour table (entry 0 is the
// automatic colour) in the order of first use, then per paragraph `\pard` and its alignment,
// and per run only the changes of format. Characters of the code page beyond ASCII are written
// `\'hh`, others `\uN?`. The same model always gives the same bytes.
class RtfWriter {
 public:
  static std::string Write(const RichText& text);

 private:
  RtfWriter() = default;

  void collectTables(const RichText& text);
  void writeHeader();
  void writeParagraph(const Paragraph& paragraph);
  void writeFormat(const CharFormat& format);
  void writeSwitch(bool now, bool& current, std::string_view on, std::string_view off);
  void writeText(std::string_view text);
  void writeCharacter(char32_t character);
  void word(std::string_view name);
  void word(std::string_view name, int parameter);
  void literal(char c);
  int fontIndex(const std::string& font) const;
  int colourIndex(const CharFormat& format) const;

  std::vector<std::string> fonts_{""};
  std::vector<int> colours_;
  CharFormat current_;
  int currentFont_ = 0;
  int currentColour_ = 0;
  bool delimit_ = false;  // the last thing written is a control word
  std::string out_;
};

}  // namespace rtf
