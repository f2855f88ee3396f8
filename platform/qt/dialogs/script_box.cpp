/*
 * Edits a script as plain text with line feeds inside the document and CR LF pairs outside it.
 * Colouring replaces the whole document with the colorizer's output, while paste, cut and macro
 * insertion all go through ReplaceSelection, which holds the read-only check. Macros come from the
 * current row of the grid given to SetMacroGrid, by double click or by drag.
 */
#include "script_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QTableWidget>
#include <algorithm>

#include "qt/rtf/rtf_text.h"
#include "script/ScriptColorizer.h"
#include "script/script_engine.h"

namespace VireoStudio {

namespace {

// Line ends of any kind as the one line end of a text document.
QString WithLineFeeds(QString pText) {
  // Pairs go first: replacing single carriage returns before them would turn "a\r\nb" into two
  // line ends.
  pText.replace("\r\n", "\n");
  pText.replace('\r', '\n');
  return pText;
}

}  // namespace

ScriptBox::ScriptBox(QWidget* pParent) : QTextEdit(pParent) {
  setAcceptRichText(false);
  QFont font("Courier New", 9);
  font.setStyleHint(QFont::TypeWriter);
  setFont(font);
  document()->setDefaultFont(font);
}

std::string ScriptBox::PlainText() const { return toPlainText().replace('\n', "\r\n").toStdString(); }

void ScriptBox::SetPlainText(const std::string& pScript) {
  setPlainText(WithLineFeeds(QString::fromStdString(pScript)));
}

void ScriptBox::Colorize() {
  const int caret = textCursor().position();
  rtf::SetDocumentRtf(*document(), ScriptColorizer().Colorize(PlainText()));
  QTextCursor cursor(document());
  // The count includes the closing paragraph mark, so "abcde" counts 6 and its last valid position
  // is 5; the caret is held to that if the new text is shorter.
  cursor.setPosition(std::min(caret, document()->characterCount() - 1));
  setTextCursor(cursor);
}

void ScriptBox::Copy(bool pCut) {
  QString selected = textCursor().selectedText();
  // selectedText() separates paragraphs with U+2029, which other programs would not take for a
  // line end.
  selected.replace(QChar::ParagraphSeparator, '\n');
  QApplication::clipboard()->setText(selected);
  // In a read-only box a cut still copies, but the text stays.
  if (pCut) ReplaceSelection(QString());
}

void ScriptBox::Paste() { ReplaceSelection(WithLineFeeds(QApplication::clipboard()->text())); }

void ScriptBox::ReplaceSelection(const QString& pText) {
  if (isReadOnly()) return;
  QTextCursor cursor = textCursor();
  // Inserting replaces the selected text, if any; an empty string just deletes it.
  cursor.insertText(pText);
  setTextCursor(cursor);
}

void ScriptBox::SetMacroGrid(QTableWidget& pGrid) {
  macroGrid_ = &pGrid;
  connect(&pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (row >= 0) DropFrom(macroGrid_);
  });
}

// No value means no grid or no current row; a row without an item in column 0 gives an empty
// string.
std::optional<std::string> ScriptBox::CurrentAtrId() const {
  if (macroGrid_ == nullptr || macroGrid_->currentRow() < 0) return std::nullopt;
  const QTableWidgetItem* item = macroGrid_->item(macroGrid_->currentRow(), 0);
  return item ? item->text().toStdString() : std::string();
}

void ScriptBox::DropFrom(const QObject* pSource) {
  macroText_.clear();
  if (TakesDropFrom(pSource)) {
    if (const std::optional<std::string> atrId = CurrentAtrId()) {
      // The macro is built from the grid's current row; the data carried by the drag is not read.
      macroText_ = script::RevuVezizMacro(*atrId);
      ReplaceSelection(QString::fromStdString(macroText_));
    }
  }
  macroText_.clear();
}

// A drag may name the grid or its viewport as source, so both count; drags from elsewhere are
// refused.
bool ScriptBox::TakesDropFrom(const QObject* pSource) const {
  return pSource != nullptr && macroGrid_ != nullptr && !isReadOnly() &&
         (pSource == macroGrid_ || pSource == macroGrid_->viewport());
}

void ScriptBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void ScriptBox::dragMoveEvent(QDragMoveEvent* event) {
  if (TakesDropFrom(event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ScriptBox::dropEvent(QDropEvent* event) {
  const bool taken = TakesDropFrom(event->source());
  DropFrom(event->source());
  if (taken)
    event->acceptProposedAction();
  else
    event->ignore();
}

}  // namespace VireoStudio
