/*
 * Exercises the dialog's toolbar, find box, menus and clipboard actions on plain text that each
 * test writes itself. The usual path is to write the text, format part of it, select a range,
 * trigger an action by its object name, then read back the characters' formats, the selection or
 * the buttons' state. Positions count from 0 and a line break takes one. Colour choices are
 * answered by a recording service, which has to be installed before the dialog opens and removed
 * when the test ends.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdint>
#include <optional>
#include <string>

#include "case_name.h"
#include "dialogs/rich_text_tools.h"
#include "documentation_home.h"
#include "qt/dialogs/dialog_ui.h"
#include "ui/recording_ui_services.h"

namespace {

using widgets_test::DocumentationHome;

// The toolbar of an open dialog over a text the test writes itself.
class Toolbar : public DocumentationHome {
 protected:
  void SetUp() override {
    DocumentationHome::SetUp();
    // The lambda refers to this fixture's ui member, so TearDown has to clear the source before
    // the fixture is destroyed.
    dialogs::SetUiServicesSource([this] { return &ui; });
    open();
  }
  void TearDown() override {
    dialogs::SetUiServicesSource({});
    DocumentationHome::TearDown();
  }

  void write(const QString& content) const { text().setPlainText(content); }
  // Gives the characters from..to the format, through a cursor of the test's own.
  void format(int from, int to, const QTextCharFormat& change) const {
    // A separate cursor leaves the widget's own selection where it was; tests then select the
    // range whose format the toolbar should show.
    QTextCursor cursor(text().document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(change);
  }
  // Start and end come in ascending order whichever way the selection was made, and are equal for
  // a bare caret.
  std::pair<int, int> selection() const {
    return {text().textCursor().selectionStart(), text().textCursor().selectionEnd()};
  }
  QComboBox& sizes() const { return find<QComboBox>("ID_Size"); }
  QLineEdit& findWhat() const { return find<QLineEdit>("ID_FindWhat"); }

  // Answers the dialog's requests: tests queue the colour to be picked in colors, with nullopt for
  // a cancelled choice, and colorChoices counts the requests.
  ui::RecordingUiServices ui;
};

// Sets the weight and nothing else, so merging it keeps a text's other attributes.
QTextCharFormat Bold() {
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  return f;
}

QTextCharFormat Size(double points) {
  QTextCharFormat f;
  f.setFontPointSize(points);
  return f;
}

// A selection and the expected state of the bold button; equal from and to mean a caret.
struct PressedCase {
  const char* name;
  int from;
  int to;
  bool pressed;
};

void PrintTo(const PressedCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class BoldShown : public Toolbar, public testing::WithParamInterface<PressedCase> {};

TEST_P(BoldShown, OnlyWhenTheWholeSelectionIsBold) {
  write("bold plain");
  format(0, 4, Bold());
  // Starts from plain text, so that every case makes a real move and the button has to be updated
  // for it. The case 2 to 7 covers "ld pl", half bold and half plain, and expects it released.
  caret(7);
  select(GetParam().from, GetParam().to);
  EXPECT_EQ(tool("ID_Bold").isChecked(), GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoldShown,
    testing::Values(PressedCase{"WhollyBold", 0, 4, true}, PressedCase{"PartlyBold", 2, 7, false},
                    PressedCase{"NotBold", 5, 10, false}, PressedCase{"CaretInBoldText", 2, 2, true}),
    [](const testing::TestParamInfo<PressedCase>& info) { return std::string(info.param.name); });

// Pairs a tool with the format getter that tells whether its attribute is set, so one test body
// serves both tools.
struct ToggleCase {
  const char* tool;
  bool (QTextCharFormat::*has)() const;
};

void PrintTo(const ToggleCase& pCase, std::ostream* pOut) { *pOut << pCase.tool; }

class Toggle : public Toolbar, public testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, SetsTheAttributeOnTheSelectionAndClearsItAgain) {
  write("some text");
  select(0, 4);
  tool(GetParam().tool).trigger();
  EXPECT_TRUE((formatAt(1).*GetParam().has)());
  // Position 6 is in "text", outside the selected "some", and must stay as it was.
  EXPECT_FALSE((formatAt(6).*GetParam().has)());
  EXPECT_TRUE(tool(GetParam().tool).isChecked());
  tool(GetParam().tool).trigger();
  EXPECT_FALSE((formatAt(1).*GetParam().has)());
  EXPECT_FALSE(tool(GetParam().tool).isChecked());
}

// Any weight from Bold upwards counts, so heavier fonts pass too.
bool IsBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }

INSTANTIATE_TEST_SUITE_P(Cases, Toggle,
                         testing::Values(ToggleCase{"ID_Italic", &QTextCharFormat::fontItalic},
                                         ToggleCase{"ID_Underline", &QTextCharFormat::fontUnderline}),
                         [](const testing::TestParamInfo<ToggleCase>& info) {
                           // Drops the leading "ID_", giving the test names Italic and Underline.
                           return std::string(info.param.tool).substr(3);
                         });

TEST_F(Toolbar, BoldMakesAPartlyBoldSelectionBold) {
  write("bold plain");
  format(0, 4, Bold());
  // The selection "ld pl" is mixed, so the button is up and the first trigger sets bold throughout
  // instead of clearing it.
  select(2, 7);
  tool("ID_Bold").trigger();
  for (int at = 2; at < 7; ++at) EXPECT_TRUE(IsBold(formatAt(at))) << at;
  EXPECT_TRUE(tool("ID_Bold").isChecked());
}

struct SizeCase {
  double points;
  const char* shown;
};

void PrintTo(const SizeCase& pCase, std::ostream* pOut) { *pOut << pCase.points << " points"; }

class SizeShown : public Toolbar, public testing::WithParamInterface<SizeCase> {};

// Halves go to the even neighbour: 10.5 shows 10, whereas 11.5 shows 12. Other fractions go to the
// nearest whole number, so 8.25 shows 8.
TEST_P(SizeShown, IsRoundedHalfToEven) {
  write("sized text");
  format(0, 5, Size(GetParam().points));
  select(0, 5);
  EXPECT_EQ(sizes().currentText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeShown,
                         testing::Values(SizeCase{10.5, "10"}, SizeCase{11.5, "12"}, SizeCase{12, "12"},
                                         SizeCase{8.25, "8"}),
                         [](const auto& info) {
                           // Sizes such as 10.5 contain a dot, which a test name may not, so the
                           // number is turned into a valid name.
                           return testkit::TextName(QString::number(info.param.points).toStdString());
                         });

TEST_F(Toolbar, AMixedSelectionLeavesTheBoxesAndTheAlignment) {
  write("left\ncentred");
  // The second paragraph occupies positions 5 to 11; the end position 12 is exclusive.
  format(5, 12, Size(14));
  QTextCharFormat courier;
  courier.setFontFamilies({"Courier New"});
  format(5, 12, courier);
  // Alignment belongs to the paragraph, so a caret inside it is enough.
  caret(6);
  tool("ID_Center").trigger();
  // A uniform selection first sets the boxes to known values, so that the mixed one below can be
  // seen to leave them alone.
  select(6, 8);
  EXPECT_EQ(sizes().currentText(), "14");
  EXPECT_EQ(find<QComboBox>("ID_Font").currentText(), "Courier New");
  EXPECT_TRUE(tool("ID_Center").isChecked());
  select(0, 8);  // 10 and 14 points, two fonts, a left and a centred paragraph
  EXPECT_EQ(sizes().currentText(), "14");
  EXPECT_EQ(find<QComboBox>("ID_Font").currentText(), "Courier New");
  EXPECT_TRUE(tool("ID_Center").isChecked());
  // Back in uniform text the boxes follow again; text with no size or font of its own shows 10 and
  // Arial.
  select(0, 2);
  EXPECT_EQ(sizes().currentText(), "10");
  EXPECT_EQ(find<QComboBox>("ID_Font").currentText(), "Arial");
  EXPECT_TRUE(tool("ID_Left").isChecked());
}

TEST_F(Toolbar, AlignmentToolsAlignTheParagraphsOfTheSelection) {
  write("one\ntwo\nthree");
  // Runs from inside "one" to inside "two", so both paragraphs are aligned whole though neither is
  // fully selected; "three" is not touched.
  select(1, 5);
  tool("ID_Right").trigger();
  EXPECT_TRUE(text().document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignRight);
  EXPECT_TRUE(text().document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignRight);
  EXPECT_FALSE(text().document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignRight);
  EXPECT_TRUE(tool("ID_Right").isChecked());
  EXPECT_FALSE(tool("ID_Left").isChecked());
  tool("ID_Center").trigger();
  EXPECT_TRUE(text().document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter);
  // The alignment buttons exclude each other: choosing centre releases right.
  EXPECT_FALSE(tool("ID_Right").isChecked());
}

TEST_F(Toolbar, TheBoxesChoicesApplyWhenTheListClosesUp) {
  write("some text");
  select(0, 4);
  sizes().setCurrentText("24");
  // Setting the text from code does not emit textActivated, which Qt sends when the user picks an
  // entry, so the test emits it by hand.
  emit sizes().textActivated("24");
  auto& fonts = find<QComboBox>("ID_Font");
  fonts.setCurrentText("Courier New");
  emit fonts.textActivated("Courier New");
  EXPECT_EQ(formatAt(1).fontPointSize(), 24);
  EXPECT_EQ(formatAt(1).fontFamilies().toStringList(), QStringList{"Courier New"});
  // Asks for the property itself, since unformatted text has no size of its own to compare.
  EXPECT_FALSE(formatAt(6).hasProperty(QTextFormat::FontPointSize));
}

// Colour numbers hold red in the lowest byte, then green, then blue: 255 is red, 65280 (255 * 256)
// green and 16711680 (255 * 65536) blue. Gray is 192 in all three, 12632256.
struct ColourCase {
  const char* name;
  const char* before;  // a tool used on another word first, or null
  // The answer queued for the colour chooser; nullopt means cancelled, and it goes unused where no
  // chooser opens.
  std::optional<int32_t> picked;
  const char* used;
  int32_t colour;  // of the word, -1 for none of its own
};

void PrintTo(const ColourCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Colour : public Toolbar, public testing::WithParamInterface<ColourCase> {};

TEST_P(Colour, TheMenuAndTheButtonColourTheSelection) {
  const ColourCase& c = GetParam();
  write("one two");
  ui.colors.push_back(c.picked);
  if (c.before) {
    // Uses the first tool on "two", so that any colour found on "one" comes from the second tool.
    select(4, 7);
    tool(c.before).trigger();
  }
  select(0, 3);
  tool(c.used).trigger();
  EXPECT_EQ(colourAt(1), c.colour);
  // Position 3 is the space just past the selection, which must get no colour.
  EXPECT_EQ(colourAt(3), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Colour,
    testing::Values(ColourCase{"Red", nullptr, std::nullopt, "ID_ColorRed", 255},
                    ColourCase{"Gray", nullptr, std::nullopt, "ID_ColorGray", 12632256},
                    ColourCase{"ButtonBeforeAnyChoiceIsBlack", nullptr, std::nullopt, "ID_FontColor", 0},
                    ColourCase{"ButtonRepeatsTheLastChoice", "ID_ColorBlue", std::nullopt, "ID_FontColor",
                               16711680},
                    ColourCase{"MoreApplied", nullptr, 65280, "ID_ColorMore...", 65280},
                    ColourCase{"MoreRemembered", "ID_ColorMore...", 65280, "ID_FontColor", 65280},
                    ColourCase{"MoreCancelled", nullptr, std::nullopt, "ID_ColorMore...", -1}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(Toolbar, ACancelledColourChoiceKeepsTheRememberedColour) {
  write("one two");
  select(4, 7);
  tool("ID_ColorRed").trigger();
  ui.colors.push_back(std::nullopt);
  select(0, 3);
  tool("ID_ColorMore...").trigger();
  // Shows that the chooser was really asked, so the red below survived a cancelled choice and not
  // one that never took place.
  EXPECT_EQ(ui.colorChoices, 1);
  tool("ID_FontColor").trigger();
  EXPECT_EQ(colourAt(1), 255);
}

// The selection before the search and the one expected after it.
struct FindCase {
  const char* name;
  int from;
  int to;
  std::pair<int, int> found;
};

void PrintTo(const FindCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Find : public Toolbar, public testing::WithParamInterface<FindCase> {};

TEST_P(Find, StartsOneAfterTheSelectionsStartExceptAtTheVeryBeginning) {
  // The matches are at 5 and 7. From a caret at 4 the search starts at 5 and finds that match;
  // from 5 it starts at 6 and finds the one at 7. From 8 nothing follows, and the search does not
  // wrap round, so the caret stays.
  write("01234x6x89");
  select(GetParam().from, GetParam().to);
  findWhat().setText("x");
  tool("ID_Find").trigger();
  EXPECT_EQ(selection(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, Find,
                         testing::Values(FindCase{"CaretAtTheStart", 0, 0, {5, 6}},
                                         FindCase{"CaretBeforeAMatch", 4, 4, {5, 6}},
                                         FindCase{"CaretOnAMatchSkipsIt", 5, 5, {7, 8}},
                                         FindCase{"SelectedMatchIsSkipped", 5, 6, {7, 8}},
                                         FindCase{"NothingFurtherKeepsTheCaret", 8, 8, {8, 8}}),
                         [](const testing::TestParamInfo<FindCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Toolbar, FindWithoutATextDoesNothing) {
  write("01234x6x89");
  caret(3);
  tool("ID_Find").trigger();
  EXPECT_EQ(selection(), std::make_pair(3, 3));
}

TEST_F(Toolbar, EnterInTheFindBoxFindsAfterTheSelectionAndStaysInTheDialog) {
  write("01234x6x89");
  caret(0);
  findWhat().setText("x");
  // Return and the keypad's Enter are different keys in Qt, so each is tried once. The second
  // press starts from the match just selected and moves on to the next.
  QTest::keyClick(&findWhat(), Qt::Key_Return);
  EXPECT_EQ(selection(), std::make_pair(5, 6));
  QTest::keyClick(&findWhat(), Qt::Key_Enter);
  EXPECT_EQ(selection(), std::make_pair(7, 8));
  // Neither key may reach the dialog's OK button, which would hide the dialog and clear its
  // cancelled state.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
}

TEST_F(Toolbar, CutAndCopyNeedASelection) {
  write("some text");
  caret(2);
  EXPECT_FALSE(tool("ID_Copy").isEnabled());
  EXPECT_FALSE(tool("ID_Cut").isEnabled());
  EXPECT_TRUE(tool("ID_Paste").isEnabled());
  // Triggered in spite of being disabled: the text must stay whole and the clipboard as empty as
  // SetUp left it.
  tool("ID_Copy").trigger();
  tool("ID_Cut").trigger();
  EXPECT_EQ(plain(), "some text");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // An empty clipboard may give either no data object or one without formats, so both are
  // accepted.
  EXPECT_TRUE(!data || data->formats().isEmpty());
  select(0, 4);
  EXPECT_TRUE(tool("ID_Copy").isEnabled());
  EXPECT_TRUE(tool("ID_Cut").isEnabled());
}

TEST_F(Toolbar, CutPutsRtfAndPlainTextOnTheClipboardAndRemovesTheSelection) {
  write("some\ntext");
  // Covers "me", the line break and "te"; cutting it joins the remaining "so" and "xt" into one
  // paragraph.
  select(2, 7);
  tool("ID_Cut").trigger();
  EXPECT_EQ(plain(), "soxt");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  EXPECT_TRUE(data->data(VireoWidgets::kRtfMime).startsWith("{\\rtf"));
  // The line break arrives as a newline, not as the paragraph separator character that QTextCursor
  // uses in its selected text.
  EXPECT_EQ(data->text(), "me\nte");
}

// An empty text and an empty clipboard are separate cases; in both, the selected "cd" must survive
// and stay selected.
struct PasteCase {
  const char* name;
  std::optional<QString> plain;  // none: an empty clipboard
  const char* result;
  std::pair<int, int> selected;
};

void PrintTo(const PasteCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Paste : public Toolbar, public testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, WithoutRtfTakesThePlainTextAndAnEmptyClipboardChangesNothing) {
  write("abcdef");
  // When no text is given, the clipboard stays as SetUp cleared it.
  if (GetParam().plain) QApplication::clipboard()->setText(*GetParam().plain);
  select(2, 4);
  tool("ID_Paste").trigger();
  EXPECT_EQ(plain(), GetParam().result);
  // After a paste the caret stands behind the new text: 2 plus the 3 characters of "XYZ" is 5, and
  // "X\nY" also counts 3.
  EXPECT_EQ(selection(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Paste,
                         testing::Values(PasteCase{"PlainText", "XYZ", "abXYZef", {5, 5}},
                                         PasteCase{"PlainLines", "X\nY", "abX\nYef", {5, 5}},
                                         PasteCase{"EmptyText", "", "abcdef", {2, 4}},
                                         PasteCase{"EmptyClipboard", std::nullopt, "abcdef", {2, 4}}),
                         [](const testing::TestParamInfo<PasteCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Toolbar, CopyAndPasteKeepABoldRedWord) {
  write("red word");
  select(0, 3);
  tool("ID_Bold").trigger();
  tool("ID_ColorRed").trigger();
  tool("ID_Copy").trigger();
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(VireoWidgets::kRtfMime));
  // The end of "red word", in plain text, so the pasted characters at 8 to 10 can owe their format
  // only to the clipboard.
  caret(8);
  tool("ID_Paste").trigger();
  EXPECT_EQ(plain(), "red wordred");
  for (int at = 8; at < 11; ++at) {
    EXPECT_TRUE(IsBold(formatAt(at))) << at;
    EXPECT_EQ(colourAt(at), 255) << at;
  }
}

struct ClickCase {
  const char* name;
  Qt::MouseButton button;
  bool opens;
};

void PrintTo(const ClickCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ContextMenu : public Toolbar, public testing::WithParamInterface<ClickCase> {};

TEST_P(ContextMenu, OpensOnTheRightButtonOnly) {
  auto& popup = find<QMenu>("ID_Popup");
  // Sent to the viewport, the child widget in which a QTextEdit receives its mouse events.
  QTest::mouseClick(text().viewport(), GetParam().button, {}, QPoint(20, 20));
  EXPECT_EQ(popup.isVisible(), GetParam().opens);
  // An open popup would otherwise outlast the check; hiding one that never opened does nothing.
  popup.hide();
}

INSTANTIATE_TEST_SUITE_P(Cases, ContextMenu,
                         testing::Values(ClickCase{"Right", Qt::RightButton, true},
                                         ClickCase{"Left", Qt::LeftButton, false},
                                         ClickCase{"Middle", Qt::MiddleButton, false}),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Toolbar, TheMenusHoldTheirEntriesInOrder) {
  // Lists a menu's entries by object name, with "-" for a separator, so that order and grouping
  // are compared in one step.
  const auto ids = [](const QMenu& menu) {
    QStringList out;
    for (const QAction* entry : menu.actions()) out << (entry->isSeparator() ? "-" : entry->objectName());
    return out;
  };
  EXPECT_EQ(ids(find<QMenu>("ID_Colors")),
            (QStringList{"ID_ColorWhite", "ID_ColorYellow", "ID_ColorRed", "ID_ColorGreen", "ID_ColorCyan",
                         "ID_ColorBlue", "ID_ColorGray", "ID_ColorBlack", "-", "ID_ColorMore..."}));
  EXPECT_EQ(ids(find<QMenu>("ID_Popup")),
            (QStringList{"ID_Cut", "ID_Copy", "ID_Paste", "-", "ID_Font", "ID_Size", "ID_Bold", "ID_Italic",
                         "ID_Underline", "ID_FontColor", "-", "ID_Left", "ID_Center", "ID_Right"}));
  EXPECT_EQ(find<QComboBox>("ID_Font").currentText(), "Arial");
  EXPECT_EQ(sizes().count(), 7);
}

}  // namespace
