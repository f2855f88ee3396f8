// Field insertion into template files through the word host: where the field lands, that the
// generator finds and fills it, that nothing is written while a word processor holds the file,
// and that the fields survive the file being saved again by LibreOffice.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "com/com_error.h"
#include "docs/Engine.h"
#include "fake_word_host.h"
#include "fs/files.h"
#include "lang/LanguageCatalog.h"
#include "styler/field_functions.h"
#include "testkit.h"
#include "word/blank_document.h"
#include "word/document.h"
#include "word/pack_folder.h"
#include "xml/xml.h"

namespace {

namespace fsys = std::filesystem;

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// temporary folder and an empty list of opened files.
class WordHostTest : public ::testing::Test {
 protected:
  // The paragraphs fixture ("Title", "Name: ", "Cell", "Before box", "") as a template file.
  std::string Template(const std::string& name = "T.docx") {
    const std::string path = dir_.path() + "/" + name;
    // A .docx is a zip package; the fixture is kept as an unpacked folder and packed here.
    word::PackFolder(testkit::Fixture("word/paragraphs"), path);
    return path;
  }

  testkit::TempDir dir_;
  styler_test::FakeWordHost host_;
};

// The name a field code gives after DOCVARIABLE, with or without its quotes.
std::string VariableName(std::string code) {
  std::erase(code, '"');
  const size_t at = code.find("DOCVARIABLE ");
  // "DOCVARIABLE " is 12 characters long. For DOCVARIABLE "A" the quotes go first, the last
  // non-blank is then at index 12, and the length is 12 - 0 - 11 = 1, giving A. A code without the
  // keyword comes back whole, less its quotes.
  return at == std::string::npos ? code : code.substr(at + 12, code.find_last_not_of(' ') - at - 11);
}

std::vector<std::string> TrimmedCodes(word::Document& doc) {
  std::vector<std::string> codes;
  for (const word::Field& f : doc.Fields()) {
    const std::string& code = f.code();
    const size_t first = code.find_first_not_of(' ');
    // A code of blanks only becomes an empty string, since substr with npos as its start would
    // throw. Otherwise both ends are trimmed: " AB " has first 1 and last 2, so two characters are
    // kept.
    codes.push_back(first == std::string::npos ? ""
                                               : code.substr(first, code.find_last_not_of(' ') - first + 1));
  }
  return codes;
}

TEST_F(WordHostTest, TheFieldLandsInTheChosenParagraphAndIsFilledThere) {
  const std::string path = Template();
  EXPECT_EQ(host_.Paragraphs(path), (std::vector<std::string>{"Title", "Name: ", "Cell", "Before box", ""}));
  // Paragraphs count from zero, so 1 is "Name: ".
  ASSERT_TRUE(host_.InsertField(path, 1, styler::FieldCode("Value.Process.ProcessName")));

  word::Document doc = word::Document::Open(path);
  // Fatal on purpose: the next line indexes the first field, which must exist.
  ASSERT_EQ(TrimmedCodes(doc), std::vector<std::string>{"DOCVARIABLE \"Value.Process.ProcessName\""});
  doc.SetResultText(doc.Fields()[0], "Order handling");
  // The result follows the paragraph's existing text, which shows that the field was added after
  // "Name: " and replaced nothing.
  EXPECT_EQ(doc.Paragraphs()[1], "Name: Order handling");
  EXPECT_TRUE(host_.opened.empty()) << "inserting opens no word processor";
}

TEST_F(WordHostTest, WhileALockFileLiesBesideTheTemplateNothingIsWritten) {
  // The first name is the pattern LibreOffice uses for its lock files, the second the one Word
  // uses.
  for (const char* lock : {".~lock.T.docx#", "~$T.docx"}) {
    SCOPED_TRACE(lock);
    const std::string path = Template();
    const std::string before = *fs::ReadFile(path);
    fs::WriteFileAtomic(dir_.path() + "/" + lock, "user,host");
    EXPECT_TRUE(host_.IsOpen(path));
    EXPECT_FALSE(host_.InsertField(path, 0, styler::FieldCode("A")));
    EXPECT_EQ(*fs::ReadFile(path), before);
    // Removed so that the next round is refused because of its own lock name alone.
    fsys::remove(dir_.path() + "/" + lock);
  }
}

TEST_F(WordHostTest, OnlyTheDocumentsOwnLockFilesCount) {
  const std::string path = Template();
  struct Case {
    const char* entry;
    bool locked;
  };
  // The U entries belong to another document. The last two each lack one end of the LibreOffice
  // pattern, the closing # or the leading .~lock., so both ends must match.
  for (const Case& c : {Case{".~lock.T.docx#", true}, Case{"~$T.docx", true}, Case{".~lock.U.docx#", false},
                        Case{"~$U.docx", false}, Case{".~lock.T.docx", false}, Case{"T.docx#", false}}) {
    SCOPED_TRACE(c.entry);
    // The file is empty: the name alone decides, not the content.
    fs::WriteFileAtomic(dir_.path() + "/" + c.entry, "");
    EXPECT_EQ(styler::HasLockFile(path), c.locked);
    fsys::remove(dir_.path() + "/" + c.entry);
  }
  EXPECT_FALSE(styler::HasLockFile(path));
}

TEST_F(WordHostTest, AParagraphThatIsNotThereIsRefusedAndTheFileStaysAsItWas) {
  const std::string path = Template();
  const std::string before = *fs::ReadFile(path);
  // The fixture has five paragraphs, the empty last one included, so 0 to 4 are valid and these
  // two values lie just outside. A bad index raises an error, whereas a locked file makes
  // InsertField return false.
  for (int paragraph : {-1, 5}) {
    SCOPED_TRACE(paragraph);
    EXPECT_COM_ERROR(host_.InsertField(path, paragraph, styler::FieldCode("A")), com::kSubscriptOutOfRange,
                     " WordHost.InsertField() ");
    EXPECT_EQ(*fs::ReadFile(path), before);
  }
}

TEST_F(WordHostTest, TheDesktopHostRefusesADocumentThatDoesNotExist) {
  // This runs the real desktop host instead of the fake one; the missing path makes it raise an
  // error.
  styler::DesktopWordHost desktop;
  EXPECT_COM_ERROR(desktop.OpenInEditor(dir_.path() + "/missing.docx"), com::kFileNotFound,
                   " DesktopWordHost.OpenInEditor() ");
}

// The shipped documentation folder whose business-process template is a blank document with
// the palette's process-name field, and the shipped example documented with it.
class GeneratorTest : public WordHostTest {
 protected:
  void SetUp() override {
    // Working on a copy keeps the shipped folder unchanged. It must come before the blank document
    // is written, which replaces the template that the copy brought along.
    fsys::copy(SHIPPED_DOCUMENTATION, folder_, fsys::copy_options::recursive);
    fs::WriteFileAtomic(template_, word::BlankDocumentBytes());
    // A fatal failure in SetUp keeps the test body from running, so no test generates from a
    // template without the field.
    ASSERT_TRUE(host_.InsertField(template_, 0, styler::FieldCode("Value.Process.ProcessName")));
  }
  // The first paragraphs of the example documented with the folder, as an outside reader sees them.
  std::string Generated() {
    xml::Document example;
    xml::Document filter;
    EXPECT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
    EXPECT_TRUE(filter.loadXML(
        "<ReportsFilter><ReportFilter><ReportId>1</ReportId><Nets/></ReportFilter></ReportsFilter>"));
    xml::Node old = example.selectSingleNode("/BPDefinition/ReportsFilter");
    // A node belongs to the document that made it, so the filter is imported into the example,
    // with its children, before it can take the old one's place.
    old.parentNode().replaceChild(example.importNode(filter.documentElement(), true), old);
    const std::string out = dir_.path() + "/Claims.docx";
    docs::Engine().GenerateDocumentations(example.xml(), out, folder_, "English", "English/Standard", 1);
    // Reading the result with a separate script keeps an error shared by the word classes' writing
    // and reading from hiding itself.
    auto [status, read] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + out);
    EXPECT_EQ(status, 0) << read;
    return read;
  }

  // Members are initialised in declaration order after the base class, so dir_ is ready for
  // folder_, and folder_ must stay above template_.
  const std::string folder_ = dir_.path() + "/documentation";
  const std::string template_ = folder_ + "/Templates/English/Standard/BusinessProcess.docx";
};

TEST_F(GeneratorTest, TheGeneratorFillsAFieldPlacedByThePalette) {
  // rfind with position 0 can match only at the very start, so this is a prefix test. The newline
  // in the text means the first paragraph holds nothing after the filled value.
  EXPECT_EQ(Generated().rfind("P:Order handling\n", 0), 0u);
}

TEST_F(GeneratorTest, AFieldOfATemplateSavedAgainByLibreOfficeIsStillFilled) {
  if (!testkit::HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const std::string saved = dir_.path() + "/saved";
  fsys::create_directories(saved);
  // The converted file keeps its base name, so it goes to a folder of its own and is then copied
  // over the template that the generator reads.
  auto [status, output] = testkit::ConvertWithLibreOffice({template_}, saved, "docx");
  ASSERT_EQ(status, 0) << output;
  fsys::copy_file(saved + "/BusinessProcess.docx", template_, fsys::copy_options::overwrite_existing);
  EXPECT_EQ(Generated().rfind("P:Order handling\n", 0), 0u);
}

// Every entry of the shipped palette, one per paragraph of a blank template, reopened after
// LibreOffice saved the template again as .docx.
TEST_F(WordHostTest, PaletteFieldsSurviveLibreOfficeSavingTheTemplateAgain) {
  if (!testkit::HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  xml::Document definitions;
  ASSERT_TRUE(definitions.load(SHIPPED_DOCUMENTATION "/WordFunctionDefinitions.xml"));
  LanguageCatalog texts;
  ASSERT_TRUE(texts.LoadLanguage("English", SHIPPED_DOCUMENTATION "/Languages"));
  std::vector<styler::FieldFunction> palette =
      *styler::LoadFieldFunctions(definitions.documentElement(), texts, "No Tag Define");
  // At least four entries guarantee that paragraph 2 receives a field, which the last check of
  // this test depends on.
  ASSERT_GT(palette.size(), 3u);

  const std::string path = Template();
  std::vector<std::string> codes;
  for (size_t i = 0; i < palette.size(); ++i) {
    codes.push_back(styler::FieldCode(palette[i].wordFieldName));
    // The modulo spreads the entries over the five paragraphs; entries 0 and 5, for example, both
    // land in "Title".
    ASSERT_TRUE(host_.InsertField(path, static_cast<int>(i % 5), codes.back()));
  }
  const std::string saved = dir_.path() + "/saved";
  fsys::create_directories(saved);
  auto [status, output] = testkit::ConvertWithLibreOffice({path}, saved, "docx");
  ASSERT_EQ(status, 0) << output;

  word::Document doc = word::Document::Open(saved + "/T.docx");
  // LibreOffice writes the names back without their quotes.
  std::vector<std::string> found;
  for (const std::string& code : TrimmedCodes(doc)) found.push_back(VariableName(code));
  std::vector<std::string> names;
  for (const std::string& code : codes) names.push_back(VariableName(code));
  // Fields are read in document order but codes were collected in palette order, and entries 0 and
  // 5 share a paragraph. Sorting both lists removes that difference while a lost or doubled field
  // still shows.
  std::sort(found.begin(), found.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(found, names);
  for (const word::Field& f : doc.Fields()) doc.SetResultText(f, "v");
  // Paragraph 2 is "Cell" and receives entry 2, so its text starts with "Cellv". Entries 7, 12 and
  // so on would add more results there, hence a prefix test instead of equality.
  EXPECT_EQ(doc.Paragraphs()[2].find("Cellv"), 0u) << doc.Paragraphs()[2];
}

}  // namespace
