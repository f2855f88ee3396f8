/*
 * Exercises .docx packages as files: opening them, finding the main part, saving over an existing
 * file and packing a folder. Most tests start from a fixture folder, packed as it is or copied to
 * the scratch folder, altered there and then packed. The result is read back through Document, as
 * raw file bytes or entry by entry through libzip, so that a check need not rely on the code that
 * wrote it. Failures are caught as ComError and checked by number, source or description.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "word_fixture.h"

namespace {

using word::Document;

class WordPackageTest : public WordFixture {};

// Files that are no Word document are refused with a description that says why.
TEST_F(WordPackageTest, FilesThatAreNoWordDocumentAreRefused) {
  testkit::WriteAll(Out("text.docx"), "plain text, not a zip");
  testkit::CopyTree(testkit::Fixture("word/fields"), Out("nodoc"));
  // The package relationships still name this part, so the zip is sound but leads to nothing.
  std::remove(Out("nodoc/word/document.xml").c_str());
  word::PackFolder(Out("nodoc"), Out("nodoc.docx"));
  testkit::CopyTree(testkit::Fixture("word/fields"), Out("bad"));
  testkit::WriteAll(Out("bad/word/document.xml"), "<w:document xmlns:w=\"x\"><w:body>\n<w:p></w:body>");
  word::PackFolder(Out("bad"), Out("bad.docx"));
  struct Case {
    std::string file;
    int number;
    std::string says;
  };
  for (const Case& c :
       {Case{"text.docx", com::kPathFileAccessError, "it is not a zip package"},
        Case{"nodoc.docx", com::kPathFileAccessError, "it has no main document part"},
        Case{"bad.docx", com::kPathFileAccessError, "word/document.xml is not well-formed XML (line 2)"},
        Case{"missing.docx", com::kFileNotFound, "cannot be read"}}) {
    com::ComError e = testkit::Catch([&] { Document::Open(Out(c.file)); });
    EXPECT_EQ(e.number(), c.number) << c.file;
    EXPECT_NE(e.description().find(c.says), std::string::npos) << e.description();
    EXPECT_EQ(e.source(), " word.Document.Open() ");
  }
}

TEST_F(WordPackageTest, TheMainPartIsFoundThroughThePackageRelationships) {
  testkit::CopyTree(testkit::Fixture("word/fields"), Out("moved"));
  std::rename(Out("moved/word/document.xml").c_str(), Out("moved/word/main.xml").c_str());
  std::string rels = testkit::ReadAll(Out("moved/_rels/.rels"));
  // 17 is the length of "word/document.xml", so exactly the old target is replaced.
  rels.replace(rels.find("word/document.xml"), 17, "word/main.xml");
  testkit::WriteAll(Out("moved/_rels/.rels"), rels);
  // A part's relationships are found by its file name, so they need a copy named after main.xml.
  testkit::CopyTree(testkit::Fixture("word/fields/word/_rels/document.xml.rels"),
                    Out("moved/word/_rels/main.xml.rels"));
  word::PackFolder(Out("moved"), Out("moved.docx"));
  Document doc = Document::Open(Out("moved.docx"));
  ASSERT_EQ(doc.Fields().size(), 5u);
  doc.SetResultText(doc.Fields()[0], "Ada");
  doc.Save(Out("moved.docx"));
  EXPECT_NE(Entry(Out("moved.docx"), "word/main.xml")->find(">Ada<"), std::string::npos);
}

// A write that fails half way (the file-size limit stops it) raises and leaves the file that
// was there whole.
TEST_F(WordPackageTest, AFailedSaveLeavesTheExistingFileIntact) {
  std::string path = Packed("fields");
  std::string before = testkit::ReadAll(path);
  Document doc = Document::Open(path);
  doc.SetResultText(doc.Fields()[0], std::string(64 * 1024, 'x'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
  // error that Save() can report.
  sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so it can be raised again. The longer result has to take the
  // new package more than 16 bytes past the old size for the write to be cut off.
  small.rlim_cur = before.size() + 16;
  setrlimit(RLIMIT_FSIZE, &small);
  com::ComError e = testkit::Catch([&] { doc.Save(path); });
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_NE(e.number(), 0);
  EXPECT_TRUE(testkit::EndsWith(e.source(), " word.Document.Save() ")) << e.source();
  EXPECT_EQ(testkit::ReadAll(path), before);
  // The document outlives the failed save: the same object now saves in full, with all 65536
  // characters.
  doc.Save(path);
  EXPECT_EQ(Document::Open(path).ResultText(Document::Open(path).Fields()[0]).size(), 64u * 1024);
}

TEST_F(WordPackageTest, APackedFolderHoldsEveryPartContentTypesFirst) {
  std::string path = Packed("subdoc");
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  ASSERT_NE(archive, nullptr);
  EXPECT_STREQ(zip_get_name(archive, 0, 0), "[Content_Types].xml");
  // The exact count catches a part left out as well as an extra entry.
  EXPECT_EQ(zip_get_num_entries(archive, 0), 7);
  zip_discard(archive);
  EXPECT_EQ(Entry(path, "word/media/image1.png"),
            testkit::ReadAll(testkit::Fixture("word/subdoc/word/media/image1.png")));
  EXPECT_COM_ERROR(word::PackFolder(Out("none"), Out("none.docx")), com::kPathNotFound,
                   " word.PackFolder() ");
}

}  // namespace
