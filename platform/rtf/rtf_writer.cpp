/*
 * Turns the rich-text model into one RTF string in two passes: the first collects the fonts and
 * colours in use, the second writes the header and then the paragraphs, which refer to those
 * tables by index. Output goes through `word` and `literal`, which share `delimit_` to put a space
 * after a control word only where the next character would be taken for part of it. The format
 * last written is remembered, so a run states only what differs from it.
 */
#include "rtf_writer.h"

#include <algorithm>

#include "code_page.h"

namespace rtf {

namespace {

constexpr int kDefaultHalfPoints = 24;

// A size of zero or less counts as not set and gives the default, both when comparing and when
// writing.
int HalfPoints(const CharFormat& format) {
  return format.halfPoints > 0 ? format.halfPoints : kDefaultHalfPoints;
}

// Control characters other than tab and line break have no place in the text and are left out.
bool Writable(char32_t character) {
  return character == U'\t' || character == U'\n' || (character >= 0x20 && character != 0x7F);
}

bool HasWritable(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (Writable(NextCodePoint(text, position))) return true;
  }
  return false;
}

// A font name as the font table can hold it: one line of text, and no ";", which ends an entry.
std::string TableFontName(std::string_view font) {
  std::string name;
  for (size_t position = 0; position < font.size();) {
    const char32_t character = NextCodePoint(font, position);
    // Dropping characters can make two names equal: "A;B" and "AB" share one entry, and a name
    // with nothing left becomes "", which is entry 0.
    if (character >= 0x20 && character != 0x7F && character != U';') AppendUtf8(name, character);
  }
  return name;
}

std::string_view AlignmentWord(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre:
      return "qc";
    case Alignment::Right:
      return "qr";
    case Alignment::Left:
      break;
  }
  return "ql";
}

// A letter would lengthen the control word, a digit or minus would start its parameter, and a
// space would be swallowed as its end.
bool NeedsDelimiter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

}  // namespace

std::string RtfWriter::Write(const RichText& text) {
  RtfWriter writer;
  // RTF text has 24 half-points until an `\fs` says otherwise, so text of that size needs none at
  // the start.
  writer.current_.halfPoints = kDefaultHalfPoints;
  writer.collectTables(text);
  writer.writeHeader();
  if (text.paragraphs.empty()) writer.writeParagraph({});
  for (size_t i = 0; i < text.paragraphs.size(); ++i) {
    // `\par` stands between paragraphs, not after the last: three paragraphs give two of them.
    if (i > 0) {
      writer.word("par");
      writer.literal('\n');
    }
    writer.writeParagraph(text.paragraphs[i]);
  }
  writer.literal('}');
  return std::move(writer.out_);
}

void RtfWriter::collectTables(const RichText& text) {
  for (const Paragraph& paragraph : text.paragraphs) {
    for (const TextRun& run : paragraph.runs) {
      // `writeParagraph` skips runs by the same test. The two must agree, or a run could be
      // written whose font or colour has no table entry.
      if (!HasWritable(run.text)) continue;
      const std::string font = TableFontName(run.format.font);
      if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end()) fonts_.push_back(font);
      if (!run.format.colour) continue;
      const int colour = *run.format.colour & 0xFFFFFF;
      if (std::find(colours_.begin(), colours_.end(), colour) == colours_.end()) {
        colours_.push_back(colour);
      }
    }
  }
}

void RtfWriter::writeHeader() {
  literal('{');
  word("rtf", 1);
  word("ansi");
  word("ansicpg", 1252);
  word("deff", 0);
  literal('{');
  word("fonttbl");
  for (size_t i = 0; i < fonts_.size(); ++i) {
    literal('{');
    word("f", static_cast<int>(i));
    word("fnil");
    writeText(fonts_[i]);
    literal(';');
    literal('}');
  }
  literal('}');
  literal('{');
  word("colortbl");
  literal(';');
  for (const int colour : colours_) {
    // Red is the low byte: 0xA00000 gives red 0, green 0, blue 160.
    word("red", colour & 0xFF);
    word("green", (colour >> 8) & 0xFF);
    word("blue", (colour >> 16) & 0xFF);
    literal(';');
  }
  literal('}');
  literal('\n');
}

void RtfWriter::writeParagraph(const Paragraph& paragraph) {
  // `\pard` resets paragraph properties but not the character format, so the remembered format
  // stays valid from one paragraph to the next.
  word("pard");
  word(AlignmentWord(paragraph.alignment));
  for (const TextRun& run : paragraph.runs) {
    if (!HasWritable(run.text)) continue;
    writeFormat(run.format);
    writeText(run.text);
  }
}

void RtfWriter::writeFormat(const CharFormat& format) {
  const int font = fontIndex(format.font);
  if (font != currentFont_) word("f", currentFont_ = font);
  if (HalfPoints(format) != current_.halfPoints) word("fs", current_.halfPoints = HalfPoints(format));
  writeSwitch(format.bold, current_.bold, "b", "b0");
  writeSwitch(format.italic, current_.italic, "i", "i0");
  writeSwitch(format.underline, current_.underline, "ul", "ulnone");
  writeSwitch(format.strike, current_.strike, "strike", "strike0");
  const int colour = colourIndex(format);
  if (colour != currentColour_) word("cf", currentColour_ = colour);
}

void RtfWriter::writeSwitch(bool now, bool& current, std::string_view on, std::string_view off) {
  if (now == current) return;
  current = now;
  word(now ? on : off);
}

void RtfWriter::writeText(std::string_view text) {
  for (size_t position = 0; position < text.size();) writeCharacter(NextCodePoint(text, position));
}

void RtfWriter::writeCharacter(char32_t character) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (!Writable(character)) return;
  if (character == U'\t') return word("tab");
  if (character == U'\n') return word("line");
  if (character < 0x80) {
    if (character == U'\\' || character == U'{' || character == U'}') literal('\\');
    return literal(static_cast<char>(character));
  }
  if (const auto byte = UnicodeToCp1252(character)) {
    out_ += "\\'";
    out_ += kHex[*byte >> 4];
    out_ += kHex[*byte & 0xF];
    // The backslash already ended any control word before it, and a reader takes exactly two hex
    // digits, so what follows needs no space.
    delimit_ = false;
    return;
  }
  if (character >= 0x10000) {
    const char32_t offset = character - 0x10000;
    writeCharacter(0xD800 + (offset >> 10));
    return writeCharacter(0xDC00 + (offset & 0x3FF));
  }
  // The parameter is a signed 16-bit number, so 0xD83D is written as -10179. The "?" after it is
  // the one substitute character that readers without Unicode show and others skip.
  word("u", static_cast<int16_t>(static_cast<uint16_t>(character)));
  literal('?');
}

void RtfWriter::word(std::string_view name) {
  out_ += '\\';
  out_ += name;
  delimit_ = true;
}

void RtfWriter::word(std::string_view name, int parameter) {
  word(name);
  // Appended directly, because `literal` would put a space between the name and its number.
  // `delimit_` stays set, since a digit following the number would extend it.
  out_ += std::to_string(parameter);
}

void RtfWriter::literal(char c) {
  // Bold text "1" thus becomes `\b 1`; without the space it would read as `\b1`.
  if (delimit_ && NeedsDelimiter(c)) out_ += ' ';
  out_ += c;
  delimit_ = false;
}

// The name is cleaned as in `collectTables`, which must have run first: a name not in the table
// would give an index past its end.
int RtfWriter::fontIndex(const std::string& font) const {
  const auto found = std::find(fonts_.begin(), fonts_.end(), TableFontName(font));
  return static_cast<int>(found - fonts_.begin());
}

int RtfWriter::colourIndex(const CharFormat& format) const {
  if (!format.colour) return 0;
  const auto found = std::find(colours_.begin(), colours_.end(), *format.colour & 0xFFFFFF);
  // Entry 0 is the automatic colour, so the first collected colour has index 1.
  return static_cast<int>(found - colours_.begin()) + 1;
}

}  // namespace rtf
