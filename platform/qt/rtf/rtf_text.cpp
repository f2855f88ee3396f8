#include "rtf_text.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

// The road goes through the codec's rich-text model: a document's blocks become paragraphs and
// its fragments runs, and back.
namespace rtf {

namespace {

// Qt keeps line breaks inside a paragraph as U+2028; the model keeps them as "\n".
std::string ModelText(QString text) {
  text.replace(QChar::LineSeparator, u'\n');
  return text.toStdString();
}

QString QtText(const std::string& text) {
  return QString::fromStdString(text).replace(u'\n', QChar::LineSeparator);
}

Alignment ModelAlignment(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return Alignment::Centre;
  if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return Alignment::Right;
  return Alignment::Left;
}

Qt::Alignment QtAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre:
      return Qt::AlignHCenter;
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The family a format names itself, or none when it leaves the document's default in force.
std::string FontName(const QTextCharFormat& format) {
  const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  if (!families.isEmpty()) return families.first().toStdString();
  return format.property(QTextFormat::FontFamily).toString().toStdString();
}

// Sizes are written as in force, the document's default size where the format sets none.
CharFormat ModelFormat(const QTextCharFormat& format, const QTextDocument& document) {
  CharFormat model;
  model.font = FontName(format);
  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                       : document.defaultFont().pointSizeF();
  model.halfPoints = points > 0 ? static_cast<int>(std::lround(points * 2)) : 0;
  model.bold = format.fontWeight() > QFont::Medium;
  model.italic = format.fontItalic();
  model.underline = format.fontUnderline();
  model.strike = format.fontStrikeOut();
  if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
    const QColor colour = format.foreground().color();
    model.colour = colour.red() | colour.green() << 8 | colour.blue() << 16;
  }
  return model;
}

QTextCharFormat QtFormat(const CharFormat& model) {
  QTextCharFormat format;
  if (!model.font.empty()) format.setFontFamilies({QString::fromStdString(model.font)});
  if (model.halfPoints > 0) format.setFontPointSize(model.halfPoints / 2.0);
  format.setFontWeight(model.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(model.italic);
  format.setFontUnderline(model.underline);
  format.setFontStrikeOut(model.strike);
  if (model.colour) {
    const int bgr = *model.colour;
    format.setForeground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
  }
  return format;
}

// The paragraph of `block` holding the characters between `start` and `end`.
Paragraph BlockPart(const QTextBlock& block, int start, int end) {
  Paragraph paragraph;
  paragraph.alignment = ModelAlignment(block.blockFormat().alignment());
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int from = std::max(start, fragment.position());
    const int to = std::min(end, fragment.position() + fragment.length());
    if (from >= to) continue;
    const QString text = fragment.text().mid(from - fragment.position(), to - from);
    paragraph.append(ModelText(text), ModelFormat(fragment.charFormat(), *block.document()));
  }
  return paragraph;
}

// The rich text between two positions of `document`, one paragraph per block they touch.
std::string RangeToRtf(const QTextDocument& document, int start, int end) {
  RichText text;
  const QTextBlock last = document.findBlock(end);
  for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
    text.paragraphs.push_back(BlockPart(block, start, end));
    if (block == last) break;
  }
  return RtfWriter::Write(text);
}

void InsertRuns(QTextCursor& cursor, const Paragraph& paragraph) {
  for (const TextRun& run : paragraph.runs) cursor.insertText(QtText(run.text), QtFormat(run.format));
}

void SetAlignment(QTextCursor& cursor, Alignment alignment) {
  QTextBlockFormat format = cursor.blockFormat();
  format.setAlignment(QtAlignment(alignment));
  cursor.setBlockFormat(format);
}

// Inserts the paragraphs at the cursor. Each paragraph that ends in a break brings its
// alignment; the last one joins the text after the cursor, whose block keeps its format.
void InsertText(QTextCursor& cursor, const RichText& text) {
  const QTextBlockFormat following = cursor.blockFormat();
  for (size_t i = 0; i < text.paragraphs.size(); ++i) {
    InsertRuns(cursor, text.paragraphs[i]);
    if (i + 1 == text.paragraphs.size()) break;
    SetAlignment(cursor, text.paragraphs[i].alignment);
    cursor.insertBlock(following);
  }
}

}  // namespace

std::string DocumentToRtf(const QTextDocument& pDocument) {
  return RangeToRtf(pDocument, 0, pDocument.characterCount() - 1);
}

std::string SelectionToRtf(const QTextCursor& pSelection) {
  if (pSelection.document() == nullptr || !pSelection.hasSelection()) return RtfWriter::Write({});
  return RangeToRtf(*pSelection.document(), pSelection.selectionStart(), pSelection.selectionEnd());
}

void SetDocumentRtf(QTextDocument& pDocument, const std::string& pText) {
  const RichText text = RtfReader::Read(pText);
  pDocument.clear();
  QTextCursor cursor(&pDocument);
  cursor.beginEditBlock();
  InsertText(cursor, text);
  if (!text.paragraphs.empty()) SetAlignment(cursor, text.paragraphs.back().alignment);
  cursor.endEditBlock();
}

void InsertRtf(QTextCursor& pCursor, const std::string& pText) {
  pCursor.beginEditBlock();
  pCursor.removeSelectedText();
  InsertText(pCursor, RtfReader::Read(pText));
  pCursor.endEditBlock();
}

}  // namespace rtf
