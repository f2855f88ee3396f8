// Listing a document's paragraphs, adding a field at the end of one, and the blank document that
// new templates start from.

#include <gtest/gtest.h>

#include <filesystem>

#include "com/com_error.h"
#include "fs/files.h"
#include "word/blank_document.h"
#include "word_fixture.h"

namespace {

using word::Document;

class WordFieldInsertTest : public WordFixture {};

// The text of the "paragraphs" fixture in document order. A position in this list is also the
// index that InsertField() takes: 2 is the table cell's paragraph and 4 the empty one. At 3 the
// text stops at "Before box", because what the box holds is not listed.
const std::vector<std::string> kParagraphs = {"Title", "Name: ", "Cell", "Before box", ""};

TEST_F(WordFieldInsertTest, ParagraphsAreTheBodysOwnWithTableCellsAndWithoutTextBoxes) {
  Document doc = Document::Open(Packed("paragraphs"));
  EXPECT_EQ(doc.Paragraphs(), kParagraphs);
}

TEST_F(WordFieldInsertTest, AFieldAddedToAParagraphIsFoundFilledAndSavedThere) {
  struct Case {
    size_t paragraph;
    const char* filled;  // the paragraph's text once the field shows "X"
  };
  // The fixture is packed and opened anew for each case, so the file holds a single field and
  // Fields()[0] after reopening is the one just added.
  for (const Case& c : {Case{0, "TitleX"}, Case{1, "Name: X"}, Case{2, "CellX"}, Case{4, "X"}}) {
    SCOPED_TRACE(c.paragraph);
    Document doc = Document::Open(Packed("paragraphs"));
    word::Field added = doc.InsertField(c.paragraph, "DOCVARIABLE \"Value.Process.ProcessName\"");
    // The code is kept with one space added at each end of the text passed in.
    EXPECT_EQ(added.code(), " DOCVARIABLE \"Value.Process.ProcessName\" ");
    EXPECT_EQ(doc.ResultText(added), "");
    EXPECT_EQ(doc.Paragraphs(), kParagraphs) << "an empty result adds no text";
    doc.Save(Out("inserted.docx"));

    Document reopened = Document::Open(Out("inserted.docx"));
    std::vector<word::Field> fields = reopened.Fields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].code(), " DOCVARIABLE \"Value.Process.ProcessName\" ");
    // Filling the field shows where it was saved: for paragraph 1, "Name: " becomes "Name: X" and
    // the other four entries must stay as they were.
    reopened.SetResultText(fields[0], "X");
    std::vector<std::string> expected = kParagraphs;
    expected[c.paragraph] = c.filled;
    EXPECT_EQ(reopened.Paragraphs(), expected);
  }
}

TEST_F(WordFieldInsertTest, AFieldTakesTheLookOfTheParagraphsLastRun) {
  Document doc = Document::Open(Packed("paragraphs"));
  // The result is filled before saving because an empty one has no text on which the look could
  // show.
  doc.SetResultText(doc.InsertField(0, "DOCVARIABLE \"A\""), "Bold");
  doc.Save(Out("inserted.docx"));
  auto [status, out] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + Out("inserted.docx"));
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("P:TitleBold\n"), std::string::npos) << out;
  EXPECT_NE(out.find("B:Bold\n"), std::string::npos) << out;
}

TEST_F(WordFieldInsertTest, FieldsAddedOneAfterAnotherKeepTheirOrderBesideTheOldOnes) {
  Document doc = Document::Open(Packed("fields"));
  doc.InsertField(0, "DOCVARIABLE \"First\"");
  // The same index still names the same paragraph, since a field adds none. Each insertion goes to
  // the paragraph's end, so "Second" lands after "First", and both come after the MERGEFIELD
  // already there.
  doc.InsertField(0, "DOCVARIABLE \"Second\"");
  std::vector<std::string> codes;
  for (const word::Field& f : doc.Fields()) codes.push_back(f.code());
  EXPECT_EQ(codes, (std::vector<std::string>{
                       " MERGEFIELD Name ", " DOCVARIABLE \"First\" ", " DOCVARIABLE \"Second\" ", " DATE ",
                       " IF A = \"A\" \"yes\" \"no\" ", " MERGEFIELD Kind ", " DOCVARIABLE Body "}));
}

TEST_F(WordFieldInsertTest, AParagraphPastTheLastIsRefusedAndNothingChanges) {
  Document doc = Document::Open(Packed("paragraphs"));
  const std::string before = doc.Bytes();
  // Indices start at 0, so the size, 5, is the first one past the end.
  EXPECT_COM_ERROR(doc.InsertField(kParagraphs.size(), "DOCVARIABLE \"A\""), com::kSubscriptOutOfRange,
                   " word.Document.InsertField() ");
  EXPECT_TRUE(doc.Fields().empty());
  // Comparing the whole package also catches a change that leaves no field behind, such as a stray
  // run.
  EXPECT_EQ(doc.Bytes(), before);
}

TEST_F(WordFieldInsertTest, TheBlankDocumentOpensWithOneEmptyParagraphAndConvertsToPdf) {
  fs::WriteFileAtomic(Out("blank.docx"), word::BlankDocumentBytes());
  Document doc = Document::Open(Out("blank.docx"));
  EXPECT_EQ(doc.Paragraphs(), std::vector<std::string>{""});
  EXPECT_TRUE(doc.Fields().empty());
  auto [readStatus, read] =
      testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + Out("blank.docx"));
  ASSERT_EQ(readStatus, 0) << read;
  // The output is compared whole rather than searched, so one more paragraph would fail here.
  EXPECT_EQ(read, "P:\nI:0\n");

  // The skip ends the test, so it stands after the checks that need no LibreOffice.
  if (!testkit::HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  auto [status, output] = testkit::ConvertToPdf({Out("blank.docx")}, dir_.path());
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(std::filesystem::is_regular_file(Out("blank.pdf"))) << output;
}

}  // namespace
