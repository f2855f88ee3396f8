#pragma once

#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>

class QTableWidget;

namespace VireoStudio {

// The script box of the script dialogs (`rtfScript`): a condition script in Courier New, its
// text read and written as plain text with CR LF line ends, coloured on demand, with the
// clipboard tools and the attribute macros. The only drop it takes is an attribute of its macro
// grid, inserted at the caret; every other drop is refused, and a paste takes plain text only.
// Locked (read-only), it changes through no tool, key or drop.
class ScriptBox : public QTextEdit {
 public:
  explicit ScriptBox(QWidget* pParent = nullptr);

  // The text, lines joined by CR LF; and the whole text replaced (CR LF, CR or LF end a line).
  std::string PlainText() const;
  void SetPlainText(const std::string& pScript);

  // Recolours the text (the same characters, coloured by the script's words); the caret stays
  // where it was.
  void Colorize();

  // The selected text onto the clipboard as plain text (an empty text when nothing is selected);
  // with `pCut` the selection is then removed.
  void Copy(bool pCut);
  // The selection replaced by the clipboard's plain text.
  void Paste();

  // The attribute grid whose rows the box takes: a drop from it and a double-click on one of its
  // rows insert the macro of its current row (the id in column 0).
  void SetMacroGrid(QTableWidget& pGrid);
  // The drop handling: from the macro grid, with a current row, its macro replaces the selection
  // at the caret (never at the drop point) and is not coloured; from any other source nothing.
  void DropFrom(const QObject* pSource);
  // The macro being inserted while a drop is handled; empty at all other times.
  const std::string& MacroText() const { return macroText_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The id in column 0 of the macro grid's current row; none without a grid or a current row.
  std::optional<std::string> CurrentAtrId() const;
  // True for the macro grid (or its viewport) while the box is not locked.
  bool TakesDropFrom(const QObject* pSource) const;
  void ReplaceSelection(const QString& pText);

  QTableWidget* macroGrid_ = nullptr;
  std::string macroText_;
};

}  // namespace VireoStudio
