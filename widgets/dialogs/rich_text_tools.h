#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QColor;
class QTextCursor;
class QTextEdit;

// What the documentation editor's tools do to its rich-text box: read the formatting of the
// selection, find a text, and move the selection through the clipboard as RTF.
namespace VireoWidgets {

// The alignment codes of a paragraph.
enum AlignmentCode : int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

// The formatting of a selection, or with nothing selected of the text typed at the caret.
struct SelectionFormat {
  // True when the whole selection has the attribute; a partly bold selection is not bold.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // None when the selection mixes values.
  std::optional<int32_t> alignment;
  std::optional<QString> fontName;
  std::optional<double> fontSize;  // in points
};

SelectionFormat ReadSelectionFormat(const QTextEdit& pBox);

// The paragraph alignment of a code.
Qt::Alignment AlignmentOf(int32_t pCode);

// The colour number of a colour: red in the low byte, then green, then blue.
int32_t ColourNumber(const QColor& pColour);

// Where the find tool starts: one character after the selection's start, except from the very
// beginning with nothing selected, where it starts at 0.
int32_t FindStart(const QTextCursor& pSelection);
// Selects the first occurrence of `pText` (letter case ignored) at or after `pFrom`; with none,
// the selection stays.
void FindFrom(QTextEdit& pBox, const QString& pText, int32_t pFrom);
// The same after the current selection.
void FindNext(QTextEdit& pBox, const QString& pText);

// The clipboard format of RTF text.
inline constexpr char kRtfMime[] = "text/rtf";

// Puts the selection on the clipboard as RTF with its plain text beside it; nothing when nothing
// is selected.
void CopySelection(const QTextEdit& pBox);
// Copies the selection, then removes it; nothing when nothing is selected.
void CutSelection(QTextEdit& pBox);
// Puts the clipboard's RTF in place of the selection; without RTF its plain text; an empty
// clipboard changes nothing.
void PasteClipboard(QTextEdit& pBox);

}  // namespace VireoWidgets
