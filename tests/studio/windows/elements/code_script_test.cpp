/*
 * Tests the script dialog and the script box inside it. The first fixture opens the dialog on a
 * script, works its buttons by object name, and reads the result from the box, the clipboard, the
 * recorded messages or pubScript. The second puts a box beside two grids to test macros, drops,
 * colouring and line ends. Positions and text are counted differently: PlainText() ends lines in
 * CR LF, while a cursor position counts one character for a line break.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "find_control.h"
#include "frame_home.h"
#include "frmCodeScript.h"
#include "script/script_engine.h"
#include "script_box.h"

namespace {

using VireoStudio::frmCodeScript;
using VireoStudio::ScriptBox;

// The line ends are CR LF, the form PlainText() gives back, so the box can be compared with this
// constant directly.
const char* const kScript = "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";
// The string opened on the second line is not closed before the line ends, which is what fails the
// syntax check.
const char* const kUnterminated = "Function EvalCondition\r\nx = \"abc\r\nEnd Function";
const char* const kTools[] = {"cmdCut", "cmdCopy", "cmdPaste", "cmdColorizeCode", "cmdCheckSyntax"};

class CodeScript : public studio_test::FrameHome {
 protected:
  // Can be called several times in one test: the new dialog replaces the earlier one, and
  // references into the earlier one are then no longer valid. Events are processed so that the
  // window is laid out before a test reads sizes from it.
  frmCodeScript& open(const std::string& script, bool readOnly = false,
                      const std::string& description = "Cond 1") {
    dialog = std::make_unique<frmCodeScript>(description, readOnly, script);
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  ScriptBox& box() const { return find<ScriptBox>("rtfScript"); }
  void click(const char* tool) const { find<QToolButton>(tool).click(); }
  // Selects the characters from `from` to `to` of the box.
  void select(int from, int to) const {
    // textCursor() gives a copy. The first setPosition() sets the anchor, the second moves only
    // the caret, and the box shows the selection only after setTextCursor().
    QTextCursor cursor = box().textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box().setTextCursor(cursor);
  }

  std::unique_ptr<frmCodeScript> dialog;
};

TEST_F(CodeScript, TitlesItselfWithTheCaptionAndTheDescription) {
  struct Case {
    const char* language;
    const char* description;
    const char* title;
    const char* cutTip;
  };
  const Case cases[] = {
      // No language file: the design texts.
      {"Klingon", "Cond 1", " Script Code - Cond 1", ""},
      {"Klingon", "", " Script Code - ", ""},
      {"Spanish", "Cond 1", " Código del script - Cond 1", "Cortar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Set before open(), so that the dialog is built under the language of the case.
    UseLanguage(c.language, testkit::DataPath("languages"));
    open(kScript, false, c.description);
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
    EXPECT_EQ(find<QToolButton>("cmdCut").toolTip().toStdString(), c.cutTip);
  }
}

TEST_F(CodeScript, OpensOnTheScriptWithTheCaretAtItsEndAndWrapsAtTwiceTheBoxWidth) {
  open(kScript);
  EXPECT_EQ(box().PlainText(), kScript);
  // characterCount() includes the closing paragraph separator, so the last caret position is one
  // less; an empty document has a count of 1 and its caret at 0.
  EXPECT_EQ(box().textCursor().position(), box().document()->characterCount() - 1);
  EXPECT_EQ(box().lineWrapMode(), QTextEdit::FixedPixelWidth);
  // The wrap width is fixed in pixels, so a line is broken only when it is wider than two box
  // widths.
  EXPECT_EQ(box().lineWrapColumnOrWidth(), 2 * box().width());
  EXPECT_EQ(box().font().family(), "Courier New");
  for (const char* tool : kTools) EXPECT_TRUE(find<QToolButton>(tool).isEnabled()) << tool;
}

// The text typed in has an unterminated string, so the empty message list shows that closing runs
// no syntax check. Escape keeps the typed text just as OK does.
TEST_F(CodeScript, OkAndEveryOtherCloseReturnTheTextUnchecked) {
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Escape" : "OK");
    open("");
    QTest::keyClicks(&box(), "x = \"abc");
    if (byEscape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      find<QPushButton>("cmdOk").click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->pubScript, "x = \"abc");
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(CodeScript, ReadOnlyDisablesTheFiveToolsAndTypingChangesNothing) {
  open(kScript, true);
  for (const char* tool : kTools) EXPECT_FALSE(find<QToolButton>(tool).isEnabled()) << tool;
  EXPECT_TRUE(box().isReadOnly());
  box().setFocus();
  QTest::keyClicks(&box(), "typed");
  QTest::keyClick(&box(), Qt::Key_Backspace);
  QTest::keyClick(&box(), Qt::Key_Return);
  EXPECT_EQ(box().PlainText(), kScript);
  // OK still closes a read-only dialog, and pubScript then holds the script it was opened with.
  find<QPushButton>("cmdOk").click();
  EXPECT_EQ(dialog->pubScript, kScript);
}

// The box is changed between two checks. The first message passes the opening script and the
// second fails the new text, so the check reads the box and not the script the dialog was given.
TEST_F(CodeScript, TheCheckJudgesTheTextInTheBoxUnderTheDialogCaption) {
  open(kScript);
  click("cmdCheckSyntax");
  box().SetPlainText(kUnterminated);
  click("cmdCheckSyntax");

  // The engine's own words are computed here instead of written out, so the test fixes only the
  // sentence in front of them.
  script::VBScriptEngine engine;
  const std::string failure = script::ScriptErrorMessage(script::CheckScript(engine, kUnterminated));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Script Ok!");
  EXPECT_EQ(ui.messages[1].text, "The script has a syntax error.\r" + failure);
  // Success and failure are told alike, with the Information icon; only the text differs.
  for (const ui::Message& message : ui.messages) {
    EXPECT_EQ(message.caption, " Script Code - Cond 1");
    EXPECT_EQ(message.icon, ui::Icon::Information);
  }
  EXPECT_EQ(box().PlainText(), kUnterminated);
}

TEST_F(CodeScript, CutCopyAndPasteGoThroughTheClipboardAsPlainText) {
  open("abcd\r\nef");
  // The box holds a, b, c, d, a line break, e and f at positions 0 to 6, so 1 to 3 covers "bc".
  select(1, 3);
  click("cmdCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), "bc");
  EXPECT_EQ(box().PlainText(), "abcd\r\nef");

  // Covers "d" at 3 and the line break at 4. The break reaches the clipboard as a single "\n", and
  // cutting it joins the two lines to "abcef".
  select(3, 5);
  click("cmdCut");
  EXPECT_EQ(QApplication::clipboard()->text(), "d\n");
  EXPECT_EQ(box().PlainText(), "abcef");

  select(0, 1);
  QApplication::clipboard()->setText("X\r\nY");
  click("cmdPaste");
  EXPECT_EQ(box().PlainText(), "X\r\nYbcef");

  // Nothing selected: an empty text, and a cut removes nothing.
  select(2, 2);
  // The clipboard still holds the pasted "X\r\nY" here, so the empty text below shows that even an
  // empty cut writes to it.
  click("cmdCut");
  EXPECT_EQ(QApplication::clipboard()->text(), "");
  EXPECT_EQ(box().PlainText(), "X\r\nYbcef");
}

// The script box as the condition editors use it, with an attribute grid beside it.
class ScriptBoxHome : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    window = std::make_unique<QWidget>();
    window->resize(600, 300);
    box = new ScriptBox(window.get());
    box->setGeometry(0, 0, 300, 300);
    grid = new QTableWidget(3, 2, window.get());
    grid->setGeometry(300, 0, 300, 300);
    // The second id is padded with blanks to show that the macro is made from the trimmed id.
    const char* ids[] = {"A", " ReturnData ", "B"};
    for (int row = 0; row < 3; ++row) grid->setItem(row, 0, new QTableWidgetItem(ids[row]));
    // This grid has a current cell with a usable id but is not given to SetMacroGrid(), so a drop
    // from it can be refused only because it is the wrong grid.
    other = new QTableWidget(1, 1, window.get());
    other->setItem(0, 0, new QTableWidgetItem("A"));
    other->setCurrentCell(0, 0);
    box->SetMacroGrid(*grid);
    window->show();
    QCoreApplication::processEvents();
  }
  // The box holding `text` with the caret at `caret`.
  void caretIn(const char* text, int caret) const {
    box->SetPlainText(text);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(caret);
    box->setTextCursor(cursor);
  }
  void doubleClickRow(int row) const {
    grid->setCurrentCell(row, 1);
    const QRect cell = grid->visualItemRect(grid->item(row, 0));
    // A single click comes before the double click, as it does with a real mouse.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
  }

  std::unique_ptr<QWidget> window;
  // The box and both grids are children of window, which deletes them; these pointers are valid
  // only while window lives.
  ScriptBox* box = nullptr;
  QTableWidget* grid = nullptr;
  QTableWidget* other = nullptr;
};

TEST_F(ScriptBoxHome, ADoubleClickOnARowInsertsItsMacroAtTheCaret) {
  caretIn("abcd", 2);
  doubleClickRow(1);
  EXPECT_EQ(box->PlainText(), "ab RevuVeziz(\"ReturnData\") cd");
  // The macro with a blank on each side has 25 characters: 2 blanks, 9 for the name, 4 for
  // brackets and quotes, 10 for the id. Inserted at 2, it leaves the caret behind it at 27.
  EXPECT_EQ(box->textCursor().position(), 27);
  EXPECT_TRUE(box->MacroText().empty());
}

TEST_F(ScriptBoxHome, ADropOfTheGridReplacesTheSelectionAndNoOtherDropInsertsAnything) {
  caretIn("abXXcd", 2);
  QTextCursor cursor = box->textCursor();
  // Extends the caret at 2 to a selection of "XX", which the drop has to replace.
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
  grid->setCurrentCell(0, 0);
  box->DropFrom(grid);
  EXPECT_EQ(box->PlainText(), "ab RevuVeziz(\"A\") cd");

  caretIn("abcd", 2);
  box->DropFrom(other);
  box->DropFrom(nullptr);
  // A real drop of text from another control or program.
  QMimeData text;
  text.setText("dropped");
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
  // Sent to the viewport, because a QTextEdit is a scroll area and takes its drops there.
  QCoreApplication::sendEvent(box->viewport(), &drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(box->PlainText(), "abcd");

  // Locked, or with no current row, the grid inserts nothing either.
  box->setReadOnly(true);
  // Row 0 is still current in the grid, so only the read-only state can stop this drop. In the
  // next one the box is writable again, and only the missing row can.
  box->DropFrom(grid);
  box->setReadOnly(false);
  grid->setCurrentCell(-1, -1);
  box->DropFrom(grid);
  EXPECT_EQ(box->PlainText(), "abcd");
  EXPECT_TRUE(box->MacroText().empty());
}

TEST_F(ScriptBoxHome, ColouringKeepsTheCharactersAndTheCaret) {
  const std::string script =
      "Function EvalCondition\r\n\tIf RevuVeziz(\"A\") = 5 Then ' note\r\nEnd Function";
  // Position 30 is inside the word RevuVeziz: 22 characters and the break of the first line, a
  // tab, "If" and a blank make 27, and three letters follow. A colouring that replaced the text
  // would lose this caret.
  caretIn(script.c_str(), 30);
  box->Colorize();
  EXPECT_EQ(box->PlainText(), script);
  EXPECT_EQ(box->textCursor().position(), 30);
  // Some words are coloured, and a second colouring gives the same document.
  std::set<QRgb> colours;
  // A fragment is a run of characters with one format, so collecting the foreground of each
  // fragment finds the colours in use; more than one means that something was coloured.
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      colours.insert(fragment.fragment().charFormat().foreground().color().rgb());
  EXPECT_GT(colours.size(), 1u);
  const QString once = box->toHtml();
  box->Colorize();
  EXPECT_EQ(box->toHtml(), once);
  EXPECT_EQ(box->textCursor().position(), 30);
}

// CR LF, a lone CR and a lone LF each count as one line break, so four letters give four lines and
// CR LF adds no empty one.
TEST_F(ScriptBoxHome, ReadsAndWritesItsTextWithCrLfLineEnds) {
  box->SetPlainText("a\r\nb\rc\nd");
  EXPECT_EQ(box->PlainText(), "a\r\nb\r\nc\r\nd");
}

}  // namespace
