#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small rich-text model the RTF codec reads into and writes from: paragraphs with an
// alignment, each a row of runs of UTF-8 text sharing one character format.
namespace rtf {

enum class Alignment { Left, Centre, Right };

// How the characters of a run look. An empty font name and a size of 0 leave the reader's
// default in force; a colour of none is the automatic one.
struct CharFormat {
  std::string font;
  int halfPoints = 0;  // font size in half-points: 21 is 10.5 pt
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  std::optional<int> colour;  // 0xBBGGRR

  bool operator==(const CharFormat&) const = default;
};

// Text of one format; a tab is "\t" and a line break inside the paragraph "\n".
struct TextRun {
  std::string text;
  CharFormat format;

  bool operator==(const TextRun&) const = default;
};

// One paragraph. Runs are never empty and neighbours differ in format when built through
// `append`.
struct Paragraph {
  Alignment alignment = Alignment::Left;
  std::vector<TextRun> runs;

  // Adds `text` in `format`, joining it to the last run when that has the same format.
  void append(std::string_view text, const CharFormat& format);
  // The paragraph's text without formats.
  std::string text() const;

  bool operator==(const Paragraph&) const = default;
};

// A whole rich text: at least one paragraph once read.
struct RichText {
  std::vector<Paragraph> paragraphs;

  bool operator==(const RichText&) const = default;
};

}  // namespace rtf
