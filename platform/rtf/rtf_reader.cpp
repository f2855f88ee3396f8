/*
 * Turns RTF into paragraphs of formatted runs, pulling one token at a time from the scanner until
 * the outermost group closes. Braces save and restore the formatting state and the destination,
 * which decides whether content goes to the document, the font table, the colour table or nowhere.
 * Characters from raw bytes, hex escapes, symbols and control words all meet in `character`, which
 * joins surrogate pairs, and then in `put`, which sends them to the destination. Fonts and colours
 * are looked up as each character is put, so the tables must come before the text that uses them.
 */
#include "rtf_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "code_page.h"

namespace rtf {

namespace {

// Deeper groups still count their braces but share the state of the last saved level.
constexpr size_t kMaxDepth = 512;
// 12 pt, used when `\fs` gives no positive size.
constexpr int kDefaultHalfPoints = 24;
constexpr char32_t kReplacement = 0xFFFD;

// Destinations whose content is no text of the document, as words between spaces.
constexpr std::string_view kSkippedDestinations =
    " stylesheet info pict header headerl headerr headerf footer footerl footerr footerf footnote"
    " annotation object objdata shppict nonshppict listtable listoverridetable rsidtbl generator"
    " filetbl revtbl pgdsctbl themedata colorschememapping latentstyles datastore xmlnstbl author"
    " operator title subject keywords comment doccomm company pntext fldinst atnid ";

// Underline kinds; each turns underlining on, and `\ulnone` turns it off.
constexpr std::string_view kUnderlineWords =
    " ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulth ulthd ulthdash ulthdashd"
    " ulthdashdd ulthldash ululdbwave ulw ulwave ";

// Control words that stand for one character.
struct CharacterWord {
  std::string_view word;
  char32_t character;
};
constexpr CharacterWord kCharacterWords[] = {
    {"tab", U'\t'},     {"cell", U'\t'},       {"nestcell", U'\t'},   {"line", U'\n'},
    {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
    {"enspace", 0x2002}};

// The spaces around `word` make only whole words match, so "head" is not found in "header"; each
// list must therefore begin and end with a space.
bool Contains(std::string_view words, std::string_view word) {
  return words.find(" " + std::string(word) + " ") != std::string_view::npos;
}

// `\b` and `\b1` turn a property on, `\b0` turns it off.
bool Switch(const RtfToken& token) { return !token.hasParameter || token.parameter != 0; }

// Text that is no RTF: one paragraph per line, a line ending in "\n", "\r\n" or "\r".
RichText ReadPlainText(std::string_view text) {
  RichText result;
  Paragraph paragraph;
  std::string line;
  for (size_t position = 0; position < text.size();) {
    const char c = text[position];
    if (c == '\r' || c == '\n') {
      position += (c == '\r' && position + 1 < text.size() && text[position + 1] == '\n') ? 2 : 1;
      paragraph.append(line, {});
      result.paragraphs.push_back(std::move(paragraph));
      paragraph = {};
      line.clear();
      continue;
    }
    AppendUtf8(line, NextCodePoint(text, position));
  }
  // What follows the last line ending is a paragraph even when empty: "a\n" gives "a" and an empty
  // one, and empty text gives one empty paragraph.
  paragraph.append(line, {});
  result.paragraphs.push_back(std::move(paragraph));
  return result;
}

}  // namespace

RichText RtfReader::Read(std::string_view text) {
  if (!text.starts_with("{\\rtf")) return ReadPlainText(text);
  return RtfReader(text).readAll();
}

RichText RtfReader::readAll() {
  for (RtfToken token = scanner_.next(); token.kind != RtfToken::Kind::End; token = scanner_.next()) {
    if (!take(token)) break;
  }
  // A high surrogate still held here has no partner to come.
  if (highSurrogate_ != 0) put(kReplacement);
  // Closes the paragraph in progress, so the result holds at least one.
  endParagraph();
  return std::move(result_);
}

// Handles one token; false once the outermost group has closed.
bool RtfReader::take(const RtfToken& token) {
  using Kind = RtfToken::Kind;
  if (token.kind == Kind::GroupOpen || token.kind == Kind::GroupClose) {
    pendingSkip_ = 0;
    if (token.kind == Kind::GroupClose) return closeGroup();
    openGroup();
    return true;
  }
  // Returns before `groupStart_` is cleared, so that the word after `\*` can still name a
  // destination.
  if (token.kind == Kind::Symbol && token.symbol == '*') {
    ignorable_ = true;
    return true;
  }
  // Each token counts as one fallback character, be it a byte, a hex escape or a whole control
  // word.
  if (pendingSkip_ > 0) {
    --pendingSkip_;
  } else if (token.kind == Kind::Word) {
    controlWord(token);
  } else if (state_.destination != Destination::Skip) {
    if (token.kind == Kind::Symbol) controlSymbol(token.symbol);
    if (token.kind == Kind::Hex) character(Cp1252ToUnicode(token.byte));
    if (token.kind == Kind::Char) textByte(token.byte);
  }
  groupStart_ = false;
  return true;
}

void RtfReader::openGroup() {
  if (stack_.size() < kMaxDepth) {
    stack_.push_back(state_);
  } else {
    ++overflow_;
  }
  groupStart_ = true;
  ignorable_ = false;
}

bool RtfReader::closeGroup() {
  // Files a font entry that lacks its closing ";". This must come before the state is restored,
  // while the destination is still the font table.
  if (state_.destination == Destination::FontTable && !fontName_.empty()) {
    fontTableCharacter(U';');
  }
  // The groups beyond the depth limit are the innermost, so they close first, with no state to
  // restore.
  if (overflow_ > 0) {
    --overflow_;
    return true;
  }
  // The outermost group keeps its state, so that the last paragraph takes its alignment.
  if (stack_.size() <= 1) return false;
  state_ = stack_.back();
  stack_.pop_back();
  return true;
}

void RtfReader::controlWord(const RtfToken& token) {
  if (state_.destination == Destination::Skip) return;
  if (groupStart_ && destinationWord(token.word)) return;
  if (token.word == "u") return unicodeCharacter(token.parameter);
  if (token.word == "uc") {
    state_.unicodeSkip = std::max(0, token.parameter);
    return;
  }
  // Inside a table `\f` numbers an entry and must not change the font of the text.
  if (state_.destination != Destination::Text) return tableWord(token);
  if (token.word == "deff") {
    defaultFont_ = token.parameter;
  } else if (token.word == "par" || token.word == "sect" || token.word == "page" || token.word == "row") {
    endParagraph();
  } else if (!formattingWord(token)) {
    characterWord(token.word);
  }
}

// A word at the start of a group that names where the group's content goes.
bool RtfReader::destinationWord(std::string_view word) {
  if (word == "fonttbl") {
    state_.destination = Destination::FontTable;
  } else if (word == "colortbl") {
    state_.destination = Destination::ColourTable;
    colours_.clear();
  } else if (ignorable_ || Contains(kSkippedDestinations, word)) {
    // Tested after the two tables, so these are read even when marked with `\*`; other marked
    // destinations are skipped whole.
    state_.destination = Destination::Skip;
  } else {
    return false;
  }
  return true;
}

void RtfReader::tableWord(const RtfToken& token) {
  // Keeps each component within one byte, so that it cannot spill into its neighbour when the
  // colour is packed.
  const int component = std::clamp(token.parameter, 0, 255);
  if (state_.destination == Destination::FontTable && token.word == "f") {
    fontNumber_ = token.parameter;
    fontName_.clear();
  } else if (state_.destination == Destination::ColourTable) {
    if (token.word == "red") red_ = component;
    if (token.word == "green") green_ = component;
    if (token.word == "blue") blue_ = component;
    // Tells black, given as three zeros, from an entry with no components, which is the automatic
    // colour.
    if (token.word == "red" || token.word == "green" || token.word == "blue") colourGiven_ = true;
  }
}

bool RtfReader::formattingWord(const RtfToken& token) {
  const std::string_view word = token.word;
  if (word == "plain") {
    resetCharacterState();
  } else if (word == "pard" || word == "ql" || word == "qj" || word == "qd") {
    // The model has no justified alignment, so justified and distributed text reads as
    // left-aligned.
    state_.alignment = Alignment::Left;
  } else if (word == "qc") {
    state_.alignment = Alignment::Centre;
  } else if (word == "qr") {
    state_.alignment = Alignment::Right;
  } else if (word == "b") {
    state_.bold = Switch(token);
  } else if (word == "i") {
    state_.italic = Switch(token);
  } else if (word == "strike" || word == "striked") {
    state_.strike = Switch(token);
  } else if (word == "ulnone") {
    state_.underline = false;
  } else if (Contains(kUnderlineWords, word)) {
    state_.underline = Switch(token);
  } else if (word == "f") {
    state_.font = token.parameter;
  } else if (word == "fs") {
    state_.halfPoints = token.parameter > 0 ? token.parameter : kDefaultHalfPoints;
  } else if (word == "cf") {
    state_.colour = token.parameter;
  } else {
    return false;
  }
  return true;
}

bool RtfReader::characterWord(std::string_view word) {
  for (const CharacterWord& entry : kCharacterWords) {
    if (entry.word == word) {
      character(entry.character);
      return true;
    }
  }
  return false;
}

void RtfReader::controlSymbol(char symbol) {
  if (symbol == '\\' || symbol == '{' || symbol == '}') character(static_cast<char32_t>(symbol));
  if (symbol == '~') character(0x00A0);
  if (symbol == '_') character(0x2011);
  if (symbol == '\n' || symbol == '\r') endParagraph();
}

void RtfReader::textByte(unsigned char byte) {
  // Raw line breaks in RTF source are not text; paragraphs end through control words and symbols.
  if (byte < 0x20 && byte != '\t') return;
  character(Cp1252ToUnicode(byte));
}

void RtfReader::unicodeCharacter(int parameter) {
  // Numbers above 32767 are written as negative: -10179 becomes 0xD83D, a high surrogate.
  if (parameter < 0) parameter += 0x10000;
  character(parameter >= 0 && parameter <= 0x10FFFF ? static_cast<char32_t>(parameter) : kReplacement);
  pendingSkip_ = state_.unicodeSkip;
}

// Joins surrogate pairs given as two `\uN`; a lone half reads as U+FFFD.
void RtfReader::character(char32_t value) {
  const bool high = value >= 0xD800 && value <= 0xDBFF;
  const bool low = value >= 0xDC00 && value <= 0xDFFF;
  if (highSurrogate_ != 0) {
    const char32_t first = std::exchange(highSurrogate_, 0);
    // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
    if (low) return put(0x10000 + ((first - 0xD800) << 10) + (value - 0xDC00));
    put(kReplacement);
  }
  if (high) {
    highSurrogate_ = value;
  } else {
    put(low ? kReplacement : value);
  }
}

void RtfReader::put(char32_t value) {
  if (state_.destination == Destination::FontTable) return fontTableCharacter(value);
  if (state_.destination == Destination::ColourTable) return colourTableCharacter(value);
  if (state_.destination != Destination::Text) return;
  std::string text;
  AppendUtf8(text, value);
  // Characters arrive singly, but `append` joins those of equal format into one run.
  paragraph_.append(text, currentFormat());
}

void RtfReader::fontTableCharacter(char32_t value) {
  if (value != U';') {
    AppendUtf8(fontName_, value);
    return;
  }
  // Emptying the name keeps `closeGroup` from filing the entry twice; a font number given again
  // replaces the earlier name.
  fonts_[fontNumber_] = std::exchange(fontName_, {});
}

void RtfReader::colourTableCharacter(char32_t value) {
  if (value != U';') return;
  // Red 255, green 128 and blue 0 pack to 0x0080FF. Entries without components are stored too,
  // since `\cf` counts by position.
  colours_.push_back(colourGiven_ ? std::optional<int>(red_ | green_ << 8 | blue_ << 16) : std::nullopt);
  red_ = green_ = blue_ = 0;
  colourGiven_ = false;
}

void RtfReader::endParagraph() {
  // The alignment in force at the paragraph's end counts, and it carries over to the next
  // paragraph until changed.
  paragraph_.alignment = state_.alignment;
  result_.paragraphs.push_back(std::exchange(paragraph_, {}));
}

// Destination, fallback count and alignment survive because they are not character formatting; the
// rest returns to the defaults of `GroupState`.
void RtfReader::resetCharacterState() {
  GroupState reset;
  reset.destination = state_.destination;
  reset.unicodeSkip = state_.unicodeSkip;
  reset.alignment = state_.alignment;
  state_ = reset;
}

CharFormat RtfReader::currentFormat() const {
  CharFormat format;
  // A negative number stands for the default font; one missing from the table leaves the name
  // empty.
  const auto font = fonts_.find(state_.font >= 0 ? state_.font : defaultFont_);
  if (font != fonts_.end()) format.font = font->second;
  format.halfPoints = state_.halfPoints;
  format.bold = state_.bold;
  format.italic = state_.italic;
  format.underline = state_.underline;
  format.strike = state_.strike;
  // A number outside the table leaves the colour automatic.
  if (state_.colour >= 0 && static_cast<size_t>(state_.colour) < colours_.size()) {
    format.colour = colours_[state_.colour];
  }
  return format;
}

}  // namespace rtf
