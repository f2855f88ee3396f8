#pragma once

#include <string>

#include "rtf/rich_text.h"

// A rich text with every format the editors set: a bold red word, italic, underline, strike,
// two fonts, sizes 10.5 and 12 pt, centred and right-aligned paragraphs, a tab, characters of
// the code page and beyond it, braces and a backslash.
namespace rtf_sample {

inline rtf::CharFormat Format(const std::string& font, int halfPoints) {
  rtf::CharFormat format;
  format.font = font;
  format.halfPoints = halfPoints;
  return format;
}

inline rtf::RichText Document() {
  const rtf::CharFormat arial = Format("Arial", 21);
  const rtf::CharFormat times = Format("Times New Roman", 24);
  rtf::CharFormat boldRed = arial;
  boldRed.bold = true;
  boldRed.colour = 0x0000FF;
  rtf::CharFormat italic = arial;
  italic.italic = true;
  rtf::CharFormat underline = times;
  underline.underline = true;
  rtf::CharFormat strike = times;
  strike.strike = true;
  strike.colour = 0xFF8000;

  rtf::RichText text;
  rtf::Paragraph centred{rtf::Alignment::Centre, {}};
  centred.append("A ", arial);
  centred.append("red", boldRed);
  centred.append(" word, ", arial);
  centred.append("italic", italic);
  rtf::Paragraph right{rtf::Alignment::Right, {}};
  right.append("under", underline);
  right.append("\tstruck", strike);
  right.append(" a\xC3\xB1o 5 \xE2\x82\xAC \xCE\xA9 {x} C:\\dir", times);
  rtf::Paragraph left{rtf::Alignment::Left, {}};
  left.append("-1 ends", arial);
  text.paragraphs = {centred, right, left};
  return text;
}

}  // namespace rtf_sample
