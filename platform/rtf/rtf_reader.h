#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rich_text.h"
#include "rtf_scanner.h"

namespace rtf {

// Reads RTF text into the rich-text model. It takes what other writers produce: unknown control
// words are passed over with their parameter, style sheets, pictures, document information and
// every `{\*...}` destination are skipped whole, and `\ucN` is honoured. Groups save and restore
// the character state on a stack of bounded depth, so deep nesting costs no recursion; unbalanced
// braces or a truncated text end the read with everything read so far. A text that does not
// start with "{\rtf" is plain UTF-8 text, one paragraph per line.
class RtfReader {
 public:
  static RichText Read(std::string_view text);

 private:
  enum class Destination { Text, FontTable, ColourTable, Skip };

  // What a group saves on entry and restores on exit.
  struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;  // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;
    int unicodeSkip = 1;
    Alignment alignment = Alignment::Left;
  };

  explicit RtfReader(std::string_view text) : scanner_(text) {}

  RichText readAll();
  bool take(const RtfToken& token);
  void openGroup();
  bool closeGroup();
  void controlWord(const RtfToken& token);
  bool destinationWord(std::string_view word);
  void tableWord(const RtfToken& token);
  bool formattingWord(const RtfToken& token);
  bool characterWord(std::string_view word);
  void controlSymbol(char symbol);
  void textByte(unsigned char byte);
  void unicodeCharacter(int parameter);
  void character(char32_t character);
  void put(char32_t character);
  void fontTableCharacter(char32_t character);
  void colourTableCharacter(char32_t character);
  void endParagraph();
  void resetCharacterState();
  CharFormat currentFormat() const;

  RtfScanner scanner_;
  GroupState state_;
  std::vector<GroupState> stack_;
  int overflow_ = 0;         // groups opened beyond the depth bound
  bool groupStart_ = false;  // no word read yet in the group just opened
  bool ignorable_ = false;   // the group just opened began with `\*`
  int pendingSkip_ = 0;      // characters still to pass over after `\uN`
  char32_t highSurrogate_ = 0;
  int defaultFont_ = 0;
  std::map<int, std::string> fonts_;
  int fontNumber_ = 0;
  std::string fontName_;
  std::vector<std::optional<int>> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;
  RichText result_;
  Paragraph paragraph_;
};

}  // namespace rtf
