/*
 * Checks the exchange of rich text between Qt documents and RTF: loading, saving, copying a
 * selection and inserting at a cursor. Expected content is built as RichText, turned into RTF by
 * RtfWriter and loaded into a QTextDocument; output goes back through RtfReader, so comparisons
 * are made on paragraphs and runs rather than on raw RTF. The round trip test also compares the
 * bytes. Positions are found by searching the plain text for words of the shared sample.
 */
#include "rtf_text.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "../rtf_sample.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

namespace {

using rtf::RtfReader;
using rtf::RtfWriter;

QTextDocument* Loaded(QTextDocument& document, const rtf::RichText& text) {
  rtf::SetDocumentRtf(document, RtfWriter::Write(text));
  return &document;
}

// The first call sets the anchor and the second moves only the position, so from may lie after to
// and gives a backward selection.
QTextCursor Selecting(QTextDocument& document, int from, int to) {
  QTextCursor cursor(&document);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor;
}

// The format of the character after `position`.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  // QTextCursor reports the format of the character before it, hence the step past the one wanted.
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

TEST(RtfText, DocumentRoundTripKeepsBytesAndRuns) {
  const rtf::RichText sample = rtf_sample::Document();
  const std::string written = RtfWriter::Write(sample);
  QTextDocument document;
  rtf::SetDocumentRtf(document, written);
  EXPECT_EQ(rtf::DocumentToRtf(document), written);
  EXPECT_EQ(RtfReader::Read(rtf::DocumentToRtf(document)), sample);

  ASSERT_EQ(document.blockCount(), 3);
  // The mask drops the vertical alignment bits, which share the same flags value.
  EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(document.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  // A paragraph break counts as one character in both the plain text and the document, so the
  // index serves as a cursor position.
  const int red = static_cast<int>(document.toPlainText().indexOf("red"));
  const QTextCharFormat format = FormatAt(document, red);
  EXPECT_EQ(format.fontWeight(), QFont::Bold);
  EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(format.fontPointSize(), 10.5);
  EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfText, UnnamedFontsAndSizesTakeTheDocumentsDefault) {
  QTextDocument document;
  QFont font("Courier", 9);
  document.setDefaultFont(font);
  // Plain text without an RTF header is accepted too, with the line feed starting a second
  // paragraph.
  rtf::SetDocumentRtf(document, "first\nsecond");
  ASSERT_EQ(document.blockCount(), 2);
  EXPECT_FALSE(FormatAt(document, 0).hasProperty(QTextFormat::FontFamilies));
  const rtf::RichText read = RtfReader::Read(rtf::DocumentToRtf(document));
  ASSERT_EQ(read.paragraphs.size(), 2u);
  // The font name stays empty, while the default font's 9 points come out as 18 half-points.
  EXPECT_EQ(read.paragraphs[1].runs, (std::vector<rtf::TextRun>{{"second", rtf_sample::Format("", 18)}}));
}

TEST(RtfText, SelectionCarriesOnlyTheSelectedRangeWithItsFormats) {
  QTextDocument document;
  Loaded(document, rtf_sample::Document());
  const QString plain = document.toPlainText();
  struct Case {
    int from;
    int to;
    std::vector<std::string> texts;
  };
  const int red = static_cast<int>(plain.indexOf("red"));
  const int under = static_cast<int>(plain.indexOf("under"));
  const int italic = static_cast<int>(plain.indexOf("italic"));
  // The second case selects backwards over five characters. The third crosses a paragraph break
  // and must give two partial paragraphs, and an empty selection still gives one paragraph with
  // empty text.
  const std::vector<Case> cases = {
      {red, red + 3, {"red"}},
      {red + 3, red - 2, {"A red"}},
      {italic + 3, under + 2, {"lic", "un"}},
      {red, red, {""}},
  };
  for (const Case& c : cases) {
    const rtf::RichText read = RtfReader::Read(rtf::SelectionToRtf(Selecting(document, c.from, c.to)));
    std::vector<std::string> texts;
    for (const rtf::Paragraph& paragraph : read.paragraphs) texts.push_back(paragraph.text());
    EXPECT_EQ(texts, c.texts) << c.from << ".." << c.to;
  }
  const rtf::RichText two = RtfReader::Read(rtf::SelectionToRtf(Selecting(document, italic + 3, under + 2)));
  // A paragraph selected only in part still brings its alignment.
  EXPECT_EQ(two.paragraphs[0].alignment, rtf::Alignment::Centre);
  EXPECT_TRUE(two.paragraphs[0].runs[0].format.italic);
  EXPECT_TRUE(two.paragraphs[1].runs[0].format.underline);
}

TEST(RtfText, CopyAndPasteOfABoldRedWordKeepsBoldAndColour) {
  QTextDocument source;
  Loaded(source, rtf_sample::Document());
  const int red = static_cast<int>(source.toPlainText().indexOf("red"));
  const std::string copied = rtf::SelectionToRtf(Selecting(source, red, red + 3));

  QTextDocument target;
  target.setPlainText("abcd");
  QTextCursor cursor = Selecting(target, 1, 3);
  rtf::InsertRtf(cursor, copied);
  // Positions 1 to 3 hold "bc", which the pasted word replaces; the cursor ends behind it at 1 + 3
  // = 4.
  EXPECT_EQ(target.toPlainText(), "aredd");
  EXPECT_EQ(cursor.position(), 4);
  const rtf::RichText read = RtfReader::Read(rtf::DocumentToRtf(target));
  ASSERT_EQ(read.paragraphs[0].runs.size(), 3u);
  EXPECT_EQ(read.paragraphs[0].runs[1].text, "red");
  EXPECT_TRUE(read.paragraphs[0].runs[1].format.bold);
  // Colours keep red in the low byte, so pure red is 255. The run after it has no colour at all,
  // which shows that the pasted format ends with the pasted text.
  EXPECT_EQ(read.paragraphs[0].runs[1].format.colour, 255);
  EXPECT_FALSE(read.paragraphs[0].runs[0].format.bold);
  EXPECT_EQ(read.paragraphs[0].runs[2].format.colour, std::nullopt);
}

TEST(RtfText, InsertedParagraphsBringTheirAlignmentAndTheRestKeepsItsOwn) {
  rtf::RichText pasted;
  pasted.paragraphs.push_back({rtf::Alignment::Right, {{"x", {}}}});
  pasted.paragraphs.push_back({rtf::Alignment::Centre, {{"y", {}}}});
  QTextDocument document;
  document.setPlainText("abcd");
  QTextCursor cursor(&document);
  cursor.setPosition(2);
  rtf::InsertRtf(cursor, RtfWriter::Write(pasted));
  ASSERT_EQ(document.blockCount(), 2);
  EXPECT_EQ(document.firstBlock().text(), "abx");
  EXPECT_EQ(document.lastBlock().text(), "ycd");
  EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // The tail "cd" keeps its left alignment although the pasted "y" was centred, while the first
  // paragraph takes the pasted right alignment.
  EXPECT_EQ(document.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  // Two characters before the insertion, "x", the paragraph break and "y" add up to 5.
  EXPECT_EQ(cursor.position(), 5);
}

}  // namespace
