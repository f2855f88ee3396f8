/*
 * Fills the fields of Word templates and checks the result in three ways: through a reopened
 * Document, in the XML parts of the saved package, and through an outside Python reader. Most
 * tests use FilledAndReopened, which opens the "fields" template, runs a lambda on it and saves
 * filled.docx; MainXml and Entry then read that file. The tests share the template's field order:
 * 0 is Name, 1 is DATE, 2 is IF, 3 is Kind nested in the IF, and 4 is Body.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "com/com_error.h"
#include "fs/files.h"
#include "word_fixture.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace {

using word::Document;

class WordDocumentTest : public WordFixture {
 protected:
  // The template reopened after `fill` changed it and it was saved.
  template <class Fill>
  Document FilledAndReopened(Fill fill) {
    // The field list is read once, before the fill, so an index keeps its meaning while the lambda
    // works: f[1] is still the DATE field after f[0] was deleted.
    Document doc = Document::Open(Packed("fields"));
    fill(doc, doc.Fields());
    doc.Save(Out("filled.docx"));
    // The file is opened anew, so the checks see what was saved and not what the filled document
    // still held in memory.
    return Document::Open(Out("filled.docx"));
  }
  // Needs filled.docx to be saved first, as the optional from Entry is dereferenced unchecked. It
  // reads the file on each call, so after several fills it shows the last one.
  std::string MainXml() { return *Entry(Out("filled.docx"), "word/document.xml"); }
};

// The codes keep the blanks around them, which is why expected texts such as " DATE " carry them
// too.
std::vector<std::string> Codes(Document& doc) {
  std::vector<std::string> codes;
  for (const word::Field& f : doc.Fields()) {
    codes.push_back(f.code());
  }
  return codes;
}

TEST_F(WordDocumentTest, FieldsComeInDocumentOrderWithTheirJoinedCodes) {
  Document doc = Document::Open(Packed("fields"));
  // The IF field comes before the Kind field nested in it, and its own code holds nothing of the
  // nested MERGEFIELD instruction.
  EXPECT_EQ(Codes(doc),
            (std::vector<std::string>{" MERGEFIELD Name ", " DATE ", " IF A = \"A\" \"yes\" \"no\" ",
                                      " MERGEFIELD Kind ", " DOCVARIABLE Body "}));
  std::vector<word::Field> fields = doc.Fields();
  EXPECT_EQ(doc.ResultText(fields[0]), "«Name»");
  EXPECT_EQ(doc.ResultText(fields[1]), "1/1/2000");
  // A paragraph break inside a result reads as a single "\r".
  EXPECT_EQ(doc.ResultText(fields[4]), "first\rsecond");
}

// Each field kind takes a text result: split instructions, a simple field, a nested one and a
// result over two paragraphs, which join into one.
TEST_F(WordDocumentTest, TextResultsReplaceEachKindOfField) {
  struct Case {
    size_t field;
    std::string text;
  };
  for (const Case& c : {Case{0, "Ada"}, Case{1, "28/12/2026"}, Case{3, "B"}, Case{4, "one\ttwo"}}) {
    Document again = FilledAndReopened(
        [&](Document& doc, const std::vector<word::Field>& f) { doc.SetResultText(f[c.field], c.text); });
    std::vector<word::Field> fields = again.Fields();
    // Five fields again: setting a result must remove neither the field itself nor, for index 3,
    // the IF around it.
    ASSERT_EQ(fields.size(), 5u) << c.field << MainXml();
    EXPECT_EQ(again.ResultText(fields[c.field]), c.text);
  }
  // The loop ended with index 4, so this is the file with "one\ttwo". The tab has become a w:tab
  // element, and " tail" follows the field's end mark with no paragraph break between them.
  EXPECT_NE(MainXml().find("<w:tab/><w:t xml:space=\"preserve\">two</w:t></w:r><w:r><w:fldChar "
                           "w:fldCharType=\"end\"/></w:r><w:r><w:t "
                           "xml:space=\"preserve\"> tail"),
            std::string::npos)
      << "the text after the field stays in the joined paragraph";
}

// Whatever characters a text holds, it reaches the file as typed, as a plain result and as a
// formatted run (whose font name is an attribute), and an outside reader reads it whole.
TEST_F(WordDocumentTest, EveryTextReachesTheFileAsTyped) {
  // The texts cover the characters XML reserves, text that already looks like entities and must
  // not be decoded on the way, and characters beyond ASCII, one of them outside the 16-bit range.
  for (const std::string text : {"Alpha & one", "R&D", "a && b", "<b>bold</b>", "\"quoted\" 'single'",
                                 "&amp; &#38; &lt;", "\u00F1and\u00FA \u20AC", "\U0001F642 smile"}) {
    SCOPED_TRACE(text);
    rtf::RichText rich;
    rtf::CharFormat format;
    format.font = "Font " + text;
    rich.paragraphs.resize(1);
    rich.paragraphs[0].append(text, format);
    Document again = FilledAndReopened([&](Document& doc, const std::vector<word::Field>& f) {
      doc.SetResultText(f[0], text);
      doc.SetResultRich(f[4], rich);
    });
    const std::vector<word::Field> fields = again.Fields();
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(again.ResultText(fields[0]), text);
    EXPECT_EQ(again.ResultText(fields[4]), text);
    xml::Document main;
    ASSERT_TRUE(main.loadXML(MainXml())) << main.parseError().reason;
    // The path goes by local-name() so that it needs no prefix declared for the query. It takes
    // the first rFonts of the part, which has to be the one of the inserted run.
    EXPECT_EQ(main.selectSingleNode("//*[local-name()='rFonts']/@*[local-name()='ascii']").text(),
              "Font " + text);
    // The command is built by joining literals at compile time, so WORD_READER_SCRIPT must be
    // defined as a string literal.
    const auto [status, output] =
        testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + Out("filled.docx"));
    ASSERT_EQ(status, 0) << output;
    // The whole line is compared, so the template's own words on both sides of the field must have
    // survived as well.
    EXPECT_NE(output.find("P:Dear " + text + ", welcome.\n"), std::string::npos) << output;
    EXPECT_NE(output.find("P:Body: " + text + " tail\n"), std::string::npos) << output;
  }
}

TEST_F(WordDocumentTest, TextResultKeepsTheLookOfTheOldResult) {
  FilledAndReopened([](Document& doc, const std::vector<word::Field>& f) { doc.SetResultText(f[0], "Ada"); });
  // The italic w:i comes from the run of the old result; the plain text passed in carries no
  // format.
  EXPECT_NE(MainXml().find("<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">Ada</w:t></w:r>"),
            std::string::npos);
}

TEST_F(WordDocumentTest, SettingAnOuterResultDropsTheNestedFieldsInIt) {
  // Works on the open document without saving, since the handles taken here are used again after
  // the fields have changed.
  Document doc = Document::Open(Packed("fields"));
  std::vector<word::Field> f = doc.Fields();
  doc.SetResultText(f[2], "no");
  EXPECT_EQ(doc.Fields().size(), 5u) << "the nested field sits in the code, not the result";
  doc.SetResultText(f[4], "x");
  doc.DeleteField(f[2]);
  // Deleting the IF takes the Kind field in its code with it, so five fields become three.
  EXPECT_EQ(Codes(doc), (std::vector<std::string>{" MERGEFIELD Name ", " DATE ", " DOCVARIABLE Body "}));
  // The handle f[3] outlived its field. Using it must raise an invalid procedure call and not
  // write into a part of the tree that is gone.
  EXPECT_COM_ERROR(doc.SetResultText(f[3], "gone"), com::kInvalidProcedureCall,
                   " word.Document.SetResultText() ");
}

TEST_F(WordDocumentTest, RichResultBecomesFormattedRunsAndParagraphs) {
  rtf::RichText rich;
  rtf::CharFormat boldRed;
  boldRed.bold = true;
  // Red sits in the low byte here, while Word's w:val puts it first, so 0x0000FF must come out as
  // "FF0000".
  boldRed.colour = 0x0000FF;
  rich.paragraphs.resize(2);
  rich.paragraphs[0].append("bold red", boldRed);
  rich.paragraphs[1].alignment = rtf::Alignment::Centre;
  rich.paragraphs[1].append("plain", {});
  Document again = FilledAndReopened(
      [&](Document& doc, const std::vector<word::Field>& f) { doc.SetResultRich(f[0], rich); });
  std::string xml = MainXml();
  EXPECT_NE(xml.find("<w:r><w:rPr><w:b/><w:color w:val=\"FF0000\"/></w:rPr><w:t xml:space=\"preserve\">bold "
                     "red</w:t></w:r>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<w:pPr><w:jc w:val=\"center\"/></w:pPr>"), std::string::npos);
  // The two rich paragraphs stay two paragraphs in the file, so the result reads with "\r" between
  // them.
  EXPECT_EQ(again.ResultText(again.Fields()[0]), "bold red\rplain");
}

TEST_F(WordDocumentTest, DeletedFieldsLeaveTheirResultInPlace) {
  Document again = FilledAndReopened([](Document& doc, const std::vector<word::Field>& f) {
    doc.DeleteField(f[0]);
    doc.DeleteField(f[1]);
    doc.DeleteField(f[2]);
  });
  EXPECT_EQ(Codes(again), (std::vector<std::string>{" DOCVARIABLE Body "}));
  std::string xml = MainXml();
  size_t first = xml.find("<w:instrText");
  EXPECT_EQ(xml.find("<w:instrText", first + 1), std::string::npos)
      << "only the last field's instruction is left";
  // What stays is the visible result of each deleted field: the name with its italic run, the
  // date, and the "yes" of the IF.
  for (const char* kept : {"Dear </w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">«Name»",
                           "1/1/2000", ">yes<"}) {
    EXPECT_NE(xml.find(kept), std::string::npos) << kept;
  }
  EXPECT_EQ(xml.find("MERGEFIELD"), std::string::npos);
  // Fields are stored either as instruction runs or as a w:fldSimple wrapper, and a deleted field
  // may leave neither behind.
  EXPECT_EQ(xml.find("fldSimple"), std::string::npos);
}

TEST_F(WordDocumentTest, ASubDocumentBringsItsStyleListAndPicture) {
  Document sub = Document::Open(Packed("subdoc"));
  FilledAndReopened(
      [&](Document& doc, const std::vector<word::Field>& f) { doc.SetResultDocument(f[4], sub); });
  std::string out = Out("filled.docx");
  std::string xml = MainXml();
  EXPECT_NE(xml.find("<w:pStyle w:val=\"SubHeading\"/>"), std::string::npos);
  EXPECT_NE(Entry(out, "word/styles.xml")->find("w:styleId=\"SubHeading\""), std::string::npos);
  // The empty fallback lets a missing numbering part fail the check below with a message, where
  // dereferencing an empty optional would be undefined.
  std::string numbering = Entry(out, "word/numbering.xml").value_or("");
  // With this one insertion the list gets number id 1 and abstract id 0, and the paragraphs must
  // refer to the same number id.
  EXPECT_NE(numbering.find("<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"), std::string::npos)
      << numbering;
  EXPECT_NE(xml.find("<w:numId w:val=\"1\"/>"), std::string::npos);
  std::string rels = *Entry(out, "word/_rels/document.xml.rels");
  EXPECT_NE(rels.find("Target=\"numbering.xml\""), std::string::npos) << rels;
  size_t embed = xml.find("r:embed=\"");
  ASSERT_NE(embed, std::string::npos);
  // The text r:embed=" is nine characters long, so the id starts at embed + 9. With embed at 100
  // and the closing quote at 113, it starts at 109 and is 113 - 100 - 9 = 4 characters long.
  std::string id = xml.substr(embed + 9, xml.find('"', embed + 9) - embed - 9);
  // The picture's id must lead to a relationship of the main part, or the copied image would be in
  // the package with nothing pointing to it.
  EXPECT_NE(rels.find("Id=\"" + id +
                      "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "image\" Target=\"media/image1.png\""),
            std::string::npos)
      << rels;
  EXPECT_EQ(Entry(out, "word/media/image1.png"), Entry(Packed("subdoc"), "word/media/image1.png"));
  std::string types = *Entry(out, "[Content_Types].xml");
  // Every part in the package needs a content type: the picture gets its by file extension, the
  // numbering part by its name.
  EXPECT_NE(types.find("Extension=\"png\" ContentType=\"image/png\""), std::string::npos);
  EXPECT_NE(types.find("PartName=\"/word/numbering.xml\""), std::string::npos);
}

// Content appended to a result follows what is there: two bodies, then a picture stored as a
// new media part at its own size.
TEST_F(WordDocumentTest, AppendedBodiesAndPicturesFollowEachOtherInTheResult) {
  Document sub = Document::Open(Packed("subdoc"));
  std::string png = Out("picture.png");
  fs::WriteFileAtomic(png, *Entry(Packed("subdoc"), "word/media/image1.png"));
  Document reopened = FilledAndReopened([&](Document& doc, const std::vector<word::Field>& f) {
    // Empties the old result first, because the append calls add to whatever the field already
    // shows.
    doc.SetResultText(f[4], "");
    doc.AppendResultDocument(f[4], sub);
    doc.AppendResultDocument(f[4], sub);
    doc.AppendResultPicture(f[4], png);
  });
  std::string xml = MainXml();
  size_t first = xml.find(">Open<");
  size_t second = xml.find(">Open<", first + 1);
  // Searches from the end, since the two bodies bring pictures of their own before this one. An
  // extent of 9525 units is one pixel at 96 dots per inch (914400 / 96), so the picture is one
  // pixel square.
  size_t picture = xml.rfind("<wp:extent cx=\"9525\" cy=\"9525\"/>");
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(second, picture);
  std::string rels = *Entry(Out("filled.docx"), "word/_rels/document.xml.rels");
  // The part gets a name of its own in the media folder, not that of the file picture.png.
  EXPECT_NE(rels.find("Target=\"media/image.png\""), std::string::npos) << rels;
  EXPECT_EQ(Entry(Out("filled.docx"), "word/media/image.png"), fs::ReadFile(png));
  Document original = Document::Open(Packed("fields"));
  EXPECT_EQ(Codes(reopened), Codes(original));  // the field stays; the bodies bring none
}

TEST_F(WordDocumentTest, APictureThatIsNoPngIsRefused) {
  Document doc = Document::Open(Packed("fields"));
  std::string notPng = Out("not.png");
  // The name ends in .png but the content starts as a GIF, so only a look at the bytes can refuse
  // it.
  fs::WriteFileAtomic(notPng, "GIF89a");
  try {
    doc.AppendResultPicture(doc.Fields()[0], notPng);
    // FAIL records the failure and returns from the test; it throws nothing, so the catch below
    // cannot swallow it.
    FAIL() << "a GIF was taken as a PNG";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kPathFileAccessError);
  }
  EXPECT_THROW(doc.AppendResultPicture(doc.Fields()[0], Out("absent.png")), com::ComError);
}

// Lists already in the target keep their ids; the inserted list takes the next free ones.
TEST_F(WordDocumentTest, ASubDocumentInsertedTwiceGetsNewListIdsAndPartNames) {
  Document sub = Document::Open(Packed("subdoc"));
  FilledAndReopened([&](Document& doc, const std::vector<word::Field>& f) {
    // The first insertion takes number id 1 and abstract id 0, so the second, made into an earlier
    // field, must get 2 and 1.
    doc.SetResultDocument(f[4], sub);
    doc.SetResultDocument(f[0], sub);
  });
  std::string out = Out("filled.docx");
  std::string numbering = *Entry(out, "word/numbering.xml");
  EXPECT_NE(numbering.find("<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"), std::string::npos)
      << numbering;
  // The schema wants all w:abstractNum elements before the first w:num, so the second list's
  // definition cannot simply go at the end. The blank in both search texts keeps them from
  // matching longer names such as w:abstractNumId.
  EXPECT_LT(numbering.rfind("<w:abstractNum "), numbering.find("<w:num "));
  EXPECT_TRUE(Entry(out, "word/media/image1_1.png").has_value());
  // First and last find agree only when the name occurs once, so the second insertion must reuse
  // the style already there.
  EXPECT_EQ(Entry(out, "word/styles.xml")->find("SubHeading"),
            Entry(out, "word/styles.xml")->rfind("SubHeading"));
}

TEST_F(WordDocumentTest, UntouchedPartsAreCopiedAsStored) {
  std::string original = Packed("fields");
  FilledAndReopened([](Document& doc, const std::vector<word::Field>& f) { doc.SetResultText(f[0], "Ada"); });
  for (const char* part :
       {"word/styles.xml", "_rels/.rels", "[Content_Types].xml", "word/_rels/document.xml.rels"}) {
    EXPECT_EQ(Entry(Out("filled.docx"), part, true), Entry(original, part, true)) << part;
  }
  // The main part must differ; otherwise the equal parts above would prove nothing about a file
  // that was really filled.
  EXPECT_NE(Entry(Out("filled.docx"), "word/document.xml"), Entry(original, "word/document.xml"));
}

// An outside reader opens the filled file: its paragraphs and the bold run. It does so also when
// the description held characters no XML document can hold (control characters in the run and
// in its font's name): they are left out.
TEST_F(WordDocumentTest, AnOutsideReaderAcceptsTheFilledFile) {
  rtf::RichText rich;
  rtf::CharFormat bold;
  bold.bold = true;
  // Octal escapes end after three digits, so the letters that follow stay letters; "\x02a" would
  // take the a as a further hex digit.
  bold.font = "Ari\002al";
  rich.paragraphs.resize(1);
  rich.paragraphs[0].append("A\001d\013a", bold);
  Document sub = Document::Open(Packed("subdoc"));
  FilledAndReopened([&](Document& doc, const std::vector<word::Field>& f) {
    doc.SetResultRich(f[0], rich);
    doc.SetResultDocument(f[4], sub);
  });
  const auto [status, output] =
      testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + Out("filled.docx"));
  ASSERT_EQ(status, 0) << output;
  // The control characters are gone, so "A\001d\013a" reads as Ada. The sub-document's paragraphs
  // stand on their own between "Body: " and " tail", unlike a text result, which stays in one
  // paragraph with them.
  EXPECT_EQ(
      output,
      "P:Dear Ada, welcome.\nP:\nP:Ayes\nP:Body: \nP:Steps\nP:Open\nP:Close\nP:\nP: tail\nB:Ada\nI:1\n");
}

// A namespace URI and how the template writes it; python-docx's parser takes only namespace
// names that are URIs ("<", ">", '"' and non-ASCII characters are not).
struct NamespaceCase {
  const char* name;
  // The URI as a parser must give it back, with nothing escaped; the next field is the same URI as
  // it stands inside a double-quoted attribute. There an apostrophe may be escaped or not, and the
  // first case mixes both.
  const char* uri;
  const char* written;
  bool outsideReads;
};
void PrintTo(const NamespaceCase& c, std::ostream* out) { *out << c.name; }

const NamespaceCase kNamespaces[] = {
    {"ampersand and apostrophes", "urn:q?a=1&b='2'", "urn:q?a=1&amp;b=&apos;2'", true},
    {"every escaped character", "urn:q?a=1&b=<2>\"it's\" ñandú",
     "urn:q?a=1&amp;b=&lt;2&gt;&quot;it&apos;s&quot; ñandú", false},
};

// Takes the parameter through WithParamInterface because WordDocumentTest already brings gtest's
// Test base; TestWithParam would add a second one.
class WordNamespaces : public WordDocumentTest, public testing::WithParamInterface<NamespaceCase> {
 protected:
  // What python-docx reads of the file: the first paragraph's text and the URI of "q".
  static std::pair<int, std::string> Outside(const std::string& docx) {
    // The Python code stands in single quotes for the shell, so it may use only double quotes
    // itself. The path follows as a separate word and arrives as sys.argv[1].
    return testkit::RunCommand(
        "/usr/bin/python3 -c 'import sys, docx; d = docx.Document(sys.argv[1]); "
        "print(d.paragraphs[0].text); print(d.element.nsmap[\"q\"])' " +
        docx);
  }
};

// A template whose main part declares a namespace whose URI must be escaped: filled and saved,
// the part reads with the same URI, here and in an outside reader.
TEST_P(WordNamespaces, SurviveTheFilling) {
  const NamespaceCase& c = GetParam();
  const std::string folder = Out("namespaced");
  // Works on a copy, so that the edit below leaves the shared fixture folder as it is.
  testkit::CopyTree(testkit::Fixture("word/fields"), folder);
  const std::string main = folder + "/word/document.xml";
  std::string text = testkit::ReadAll(main);
  const std::string root = "<w:document ";
  // Puts the declaration in as the first attribute of the root element. The blank that ends the
  // search text marks where attributes begin, so the ones already there simply follow.
  text.replace(text.find(root), root.size(), root + "xmlns:q=\"" + c.written + "\" ");
  testkit::WriteAll(main, text);
  const std::string packed = Out("namespaced.docx");
  word::PackFolder(folder, packed);

  Document doc = Document::Open(packed);
  doc.SetResultText(doc.Fields()[0], "Ada");
  doc.Save(Out("filled.docx"));

  xml::Document part;
  ASSERT_TRUE(part.loadXML(MainXml())) << part.parseError().reason;
  EXPECT_EQ(xml::LookupNamespace(part.documentElement(), "q"), c.uri);
  // The rest needs a reader that takes the URI, so the second case ends with the check made here.
  if (!c.outsideReads) return;
  const auto [status, output] = Outside(Out("filled.docx"));
  ASSERT_EQ(status, 0) << output;
  // The outside reader sees the URI as it sees it in the template.
  const auto [templateStatus, templateOutput] = Outside(packed);
  ASSERT_EQ(templateStatus, 0) << templateOutput;
  EXPECT_EQ(output.substr(0, output.find('\n')), "Dear Ada, welcome.");
  // The output is the paragraph's text, a line break, then the URI. Only the part from the break
  // on is compared with the template, because the first lines differ once the name is filled in.
  EXPECT_EQ(output.substr(output.find('\n')), templateOutput.substr(templateOutput.find('\n')));
}

// The case names hold blanks, which gtest does not allow in test names, so they go through
// CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, WordNamespaces, testing::ValuesIn(kNamespaces),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

}  // namespace
