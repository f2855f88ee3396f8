/*
 * Reads the formatting under a text box's cursor, searches its document and carries the selection
 * to and from the clipboard. The formatting reader walks the text fragments that the selection
 * overlaps and folds their formats into running results, so mixed values come out as false or
 * none. Searching, cutting and pasting work on a cursor that is a copy, so the box's own caret
 * follows only once that cursor is set back.
 */
#include "rich_text_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "qt/rtf/rtf_text.h"

namespace VireoWidgets {

namespace {

// Calls `pEach` with the character format of every stretch of text the selection covers; with
// nothing selected, once with the format typed at the caret.
void ForEachFormat(const QTextCursor& pSelection, const std::function<void(const QTextCharFormat&)>& pEach) {
  if (!pSelection.hasSelection()) return pEach(pSelection.charFormat());
  const int start = pSelection.selectionStart();
  const int end = pSelection.selectionEnd();
  const QTextDocument& document = *pSelection.document();
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      // Both ends are tested because the first and last blocks may hold pieces outside the
      // selection. For a selection from 5 to 8, a piece at 0 of length 5 is left out (0 + 5 is not
      // above 5), while one at 7 counts.
      if (piece.position() < end && piece.position() + piece.length() > start) pEach(piece.charFormat());
    }
}

// What is neither centred nor right, justified text included, reads as left.
int32_t AlignmentCodeOf(Qt::Alignment pAlignment) {
  if (pAlignment & Qt::AlignHCenter) return kAlignCenter;
  if (pAlignment & Qt::AlignRight) return kAlignRight;
  return kAlignLeft;
}

// The alignment of every paragraph the selection touches, none when they differ.
std::optional<int32_t> SelectionAlignment(const QTextCursor& pSelection) {
  const QTextDocument& document = *pSelection.document();
  const int start = pSelection.selectionStart();
  // A selection that ends where a paragraph starts does not reach into that paragraph.
  const int last = std::max(start, pSelection.selectionEnd() - 1);
  std::optional<int32_t> shared;
  // If the second paragraph starts at 6, a selection from 0 to 6 gives `last` = 5, and the loop
  // ends before that paragraph.
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= last;
       block = block.next()) {
    const int32_t code = AlignmentCodeOf(block.blockFormat().alignment());
    if (shared && *shared != code) return std::nullopt;
    shared = code;
  }
  return shared;
}

// Keeps a value while every value seen equals it; none once two differ.
template <class Value>
struct Shared {
  // `seen` tells "nothing yet" from "values differed": after 10 and 12 the value is empty, and a
  // further 10 does not bring it back.
  void See(const Value& pValue) {
    if (!seen) {
      seen = true;
      value = pValue;
    } else if (value && *value != pValue) {
      value.reset();
    }
  }
  bool seen = false;
  std::optional<Value> value;
};

}  // namespace

SelectionFormat ReadSelectionFormat(const QTextEdit& pBox) {
  const QTextCursor selection = pBox.textCursor();
  const QFont base = pBox.document()->defaultFont();
  bool bold = true, italic = true, underline = true;
  Shared<QString> name;
  Shared<double> size;
  ForEachFormat(selection, [&](const QTextCharFormat& format) {
    // Attributes that a fragment leaves unset come from the document's default font, so
    // unformatted text still reports a family and size.
    const QFont font = format.font().resolve(base);
    bold = bold && font.bold();
    italic = italic && font.italic();
    underline = underline && format.fontUnderline();
    name.See(font.family());
    size.See(font.pointSizeF());
  });
  return {bold, italic, underline, SelectionAlignment(selection), name.value, size.value};
}

// AlignAbsolute keeps left and right as physical sides; without it Qt swaps them in right-to-left
// paragraphs.
Qt::Alignment AlignmentOf(int32_t pCode) {
  switch (pCode) {
    case kAlignRight:
      return Qt::AlignRight | Qt::AlignAbsolute;
    case kAlignCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft | Qt::AlignAbsolute;
  }
}

// Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023; the alpha value is dropped.
int32_t ColourNumber(const QColor& pColour) {
  return int32_t(pColour.red() | pColour.green() << 8 | pColour.blue() << 16);
}

int32_t FindStart(const QTextCursor& pSelection) {
  const int start = pSelection.selectionStart();
  const int length = pSelection.selectionEnd() - start;
  // The sum is the selection's end, so only a caret at 0 yields 0. A match selected from 0 to 3
  // yields 1, which keeps a repeated search from finding that match again.
  return start + (start + length > 0 ? 1 : 0);
}

void FindFrom(QTextEdit& pBox, const QString& pText, int32_t pFrom) {
  const QTextCursor found = pBox.document()->find(pText, pFrom);
  if (!found.isNull()) pBox.setTextCursor(found);
}

void FindNext(QTextEdit& pBox, const QString& pText) {
  // Searching from a cursor starts at the end of its selection, so a match overlapping the current
  // one is passed over.
  const QTextCursor found = pBox.document()->find(pText, pBox.textCursor());
  if (!found.isNull()) pBox.setTextCursor(found);
}

void CopySelection(const QTextEdit& pBox) {
  const QTextCursor selection = pBox.textCursor();
  if (!selection.hasSelection()) return;
  auto data = std::make_unique<QMimeData>();
  data->setData(kRtfMime, QByteArray::fromStdString(rtf::SelectionToRtf(selection)));
  // The box writes paragraph ends inside a selection as U+2029; the plain text has line ends.
  data->setText(selection.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
  // The clipboard takes ownership of the data, hence the release.
  QApplication::clipboard()->setMimeData(data.release());
}

void CutSelection(QTextEdit& pBox) {
  if (!pBox.textCursor().hasSelection()) return;
  CopySelection(pBox);
  QTextCursor selection = pBox.textCursor();
  selection.removeSelectedText();
  pBox.setTextCursor(selection);
}

void PasteClipboard(QTextEdit& pBox) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return;
  const QByteArray rich = data->data(kRtfMime);
  const QString plain = data->text();
  // Leaving here keeps the selection, which inserting an empty text would delete.
  if (rich.isEmpty() && plain.isEmpty()) return;
  QTextCursor at = pBox.textCursor();
  if (!rich.isEmpty()) {
    rtf::InsertRtf(at, rich.toStdString());
  } else {
    at.insertText(plain);
  }
  pBox.setTextCursor(at);
}

}  // namespace VireoWidgets
