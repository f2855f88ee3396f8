// Copying a folder with documents kept as XML parts: only folders ending in ".docx.parts"
// become .docx files, everything else arrives as it was.
#include "word/pack_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "com/com_error.h"
#include "fs/files.h"
#include "testkit.h"
#include "word/document.h"

namespace {

namespace stdfs = std::filesystem;

class CopyPackingParts : public testing::Test {
 protected:
  // Takes a path relative to the source folder and makes its parent folders first, so a test can
  // name a nested file directly.
  void Write(const std::string& relative, const std::string& text) {
    stdfs::create_directories(stdfs::path(from + "/" + relative).parent_path());
    testkit::WriteAll(from + "/" + relative, text);
  }

  // Must stay ahead of the two paths, which are derived from it. Neither "to" nor "to/made" exists
  // at the start, so the copy has to create both levels.
  testkit::TempDir temp;
  const std::string from = temp.path() + "/from";
  const std::string to = temp.path() + "/to/made";
};

TEST_F(CopyPackingParts, PacksPartsFoldersAndCopiesTheRest) {
  Write("notes.txt", "kept");
  stdfs::create_directories(from + "/deep");
  testkit::CopyTree(testkit::Fixture("word/fields"), from + "/deep/Letter.docx.parts");
  // Three near misses that must be copied unchanged: a folder ending in ".parts" alone, a plain
  // file with the full ending, and a folder whose whole name is the ending, which would leave no
  // document name.
  Write("deep/plain.parts/inside.xml", "<a/>");
  Write("deep/file.docx.parts", "a file, not a folder");
  Write(".docx.parts/alone.xml", "<b/>");

  word::CopyPackingParts(from, to);

  EXPECT_EQ(testkit::ReadAll(to + "/notes.txt"), "kept");
  EXPECT_EQ(testkit::ReadAll(to + "/deep/plain.parts/inside.xml"), "<a/>");
  EXPECT_EQ(testkit::ReadAll(to + "/deep/file.docx.parts"), "a file, not a folder");
  EXPECT_EQ(testkit::ReadAll(to + "/.docx.parts/alone.xml"), "<b/>");
  // The packed document replaces its parts folder in the target; the two must not stand side by
  // side.
  EXPECT_FALSE(stdfs::exists(to + "/deep/Letter.docx.parts"));
  word::Document letter = word::Document::Open(to + "/deep/Letter.docx");
  EXPECT_FALSE(letter.Fields().empty());
}

TEST_F(CopyPackingParts, RaisesForAMissingSourceAndWritesNothing) {
  // No test step has called Write, so the source folder does not exist here.
  EXPECT_COM_ERROR(word::CopyPackingParts(from, to), com::kPathNotFound, " word.CopyPackingParts() ");
  EXPECT_FALSE(stdfs::exists(to));
}

TEST_F(CopyPackingParts, RaisesWhenTheTargetCannotBeMade) {
  Write("notes.txt", "kept");
  // A plain file occupies the parent of the target, so the target folder cannot be created beneath
  // it.
  testkit::WriteAll(temp.path() + "/to", "a file where the folder should go");
  EXPECT_COM_ERROR(word::CopyPackingParts(from, to), com::kPathFileAccessError, " word.CopyPackingParts() ");
}

}  // namespace
