#include "rtf_text.h"

#include <QTextCursor>
#include <QTextDocument>

// Plain-text road until the codec lands: the text alone, with its paragraphs.
namespace rtf {

namespace {

std::string Escaped(const QString& pText) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0 ";
  for (const QChar c : pText) {
    if (c == u'\\' || c == u'{' || c == u'}') out += '\\';
    if (c == QChar::ParagraphSeparator || c == u'\n') {
      out += "\\par ";
    } else if (c.unicode() < 128) {
      out += static_cast<char>(c.unicode());
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(c.unicode())) + "?";
    }
  }
  return out + "}";
}

}  // namespace

std::string DocumentToRtf(const QTextDocument& pDocument) { return Escaped(pDocument.toPlainText()); }

std::string SelectionToRtf(const QTextCursor& pSelection) { return Escaped(pSelection.selectedText()); }

void SetDocumentRtf(QTextDocument& pDocument, const std::string& pText) {
  pDocument.setPlainText(QString::fromStdString(pText));
}

void InsertRtf(QTextCursor& pCursor, const std::string& pText) {
  pCursor.insertText(QString::fromStdString(pText));
}

}  // namespace rtf
