/*
 * Checks assigning and editing template files against real files in a temporary folder, the saved
 * definitions and a word host that records what it is asked to open. A successful assignment shows
 * in all three: the file exists, its name is recorded under the kind, and its path is in
 * word.opened. A refusal comes back as an Outcome with a message key, while bad names, missing
 * models and unknown kinds raise com::ComError; both must leave files, definitions and word.opened
 * as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "com/com_error.h"
#include "style_fixture.h"
#include "styler/TemplateFiles.h"
#include "word/document.h"
#include "xml/keyed.h"

namespace styler_test {
namespace {

using styler::Outcome;
namespace stdfs = std::filesystem;

class TemplateFilesTest : public StyleFixture {
 protected:
  // The recorded file name of a kind of English/Standard, as saved.
  std::string Recorded(const std::string& pKind) const {
    const xml::Document saved = Saved();
    // The path names no language or style and takes the first match, so this works only while
    // English/Standard comes first in the definitions.
    const xml::Node templates = saved.selectSingleNode("/*/Languages/Language/Styles/Style/Templates");
    return xml::FindKeyed(templates, "Template", "Id", pKind).selectSingleNode("FileName").text();
  }
  const styler::TemplateRow& Row(const std::vector<styler::TemplateRow>& pRows,
                                 const std::string& pKind) const {
    // The reference points into pRows, so callers passing a temporary list copy the row within the
    // same statement.
    for (const styler::TemplateRow& row : pRows)
      if (row.kind == pKind) return row;
    throw std::runtime_error("no row " + pKind);
  }
  // The template files over the current store (a reload makes a new store).
  styler::TemplateFiles Files() { return {*store, word}; }
};

TEST_F(TemplateFilesTest, AnExistingFileIsOnlyRecordedAndOpened) {
  testkit::WriteAll(StandardFile("Mine.docx"), "my own");
  // The model is asked for with true, yet a file already present wins: its text stays "my own"
  // instead of becoming the model's.
  ASSERT_EQ(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", "Mine.docx", true),
            Outcome::done());
  EXPECT_EQ(testkit::ReadAll(StandardFile("Mine.docx")), "my own");
  EXPECT_EQ(Recorded("NetTemplate"), "Mine.docx");
  EXPECT_EQ(word.opened, std::vector<std::string>{StandardFile("Mine.docx")});
  const styler::TemplateRow row = Row(store->LoadTemplates("English/Standard"), "NetTemplate");
  EXPECT_EQ(row.fileName, "Mine.docx");
  // "my own" is six bytes long.
  EXPECT_EQ(row.size, 6u);
}

TEST_F(TemplateFilesTest, ANewNameGetsABlankDocumentThatLibreOfficeReads) {
  ASSERT_EQ(Files().AsignFileToTemplate("English", "Standard", "StateTemplate", "States", false),
            Outcome::done());
  const std::string path = StandardFile("States.docx");
  ASSERT_TRUE(stdfs::is_regular_file(path)) << "a name without extension gets .docx";
  EXPECT_EQ(Recorded("StateTemplate"), "States.docx");
  EXPECT_EQ(word.opened, std::vector<std::string>{path});
  EXPECT_TRUE(word::Document::Open(path).Fields().empty());
  const styler::TemplateRow row = Row(store->LoadTemplates("English/Standard"), "StateTemplate");
  EXPECT_EQ(row.fileName, "States.docx");
  EXPECT_EQ(row.size, stdfs::file_size(path));
  EXPECT_FALSE(row.modified.empty());
  // The skip comes after the checks that need no LibreOffice, so those still run on a machine
  // without it.
  if (!testkit::HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  auto [status, output] = testkit::ConvertToPdf({path}, dir.path());
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(stdfs::exists(dir.path() + "/States.pdf")) << output;
}

TEST_F(TemplateFilesTest, WithTheModelTheNewFileIsAByteCopyOfIt) {
  ASSERT_EQ(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", "Net.docx", true),
            Outcome::done());
  EXPECT_EQ(testkit::ReadAll(StandardFile("Net.docx")), "the net model");
  // The new file has the same name as the model but lies in the style's folder; this second read
  // shows that the model itself is still in place and unchanged.
  EXPECT_EQ(testkit::ReadAll(paths.TemplatesPath + "/Net.docx"), "the net model");
  EXPECT_EQ(Recorded("NetTemplate"), "Net.docx");
  EXPECT_EQ(word.opened.size(), 1u);
}

TEST_F(TemplateFilesTest, AMissingModelWritesAndRecordsNothing) {
  const std::string definitions = SavedDefinitions();
  EXPECT_THROW(Files().AsignFileToTemplate("English", "Standard", "StateTemplate", "S.docx", true),
               com::ComError);
  EXPECT_FALSE(stdfs::exists(StandardFile("S.docx")));
  EXPECT_EQ(SavedDefinitions(), definitions);
  EXPECT_TRUE(word.opened.empty());
}

TEST_F(TemplateFilesTest, AKindWithoutRecordLeavesNoNewFile) {
  // The failure must not leave a blank X.docx behind, or the style's folder would hold a file that
  // no record names.
  EXPECT_THROW(Files().AsignFileToTemplate("English", "Standard", "NoSuchKind", "X.docx", false),
               com::ComError);
  EXPECT_FALSE(stdfs::exists(StandardFile("X.docx")));
  EXPECT_TRUE(word.opened.empty());
}

TEST_F(TemplateFilesTest, RefusalsWriteAndOpenNothing) {
  testkit::WriteAll(StandardFile(".~lock.Busy.docx#"), "locked");
  // Taken after the lock file is written, so that the lock is part of the expected state.
  const std::string disk = DiskState();
  EXPECT_EQ(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", "Busy.docx", false),
            Outcome::refused("MsgCloseWord"));
  // The extension has to be added before the lock is looked for: "Busy" must become Busy.docx to
  // match .~lock.Busy.docx#.
  EXPECT_EQ(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", "Busy", false),
            Outcome::refused("MsgCloseWord"));
  for (const char* name : {"../Out.docx", "a/b.docx", "", "  "})
    EXPECT_THROW(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", name, false),
                 com::ComError)
        << name;
  const std::string modules = "<Modules><Module><Name>A</Name></Module></Modules>";
  // If the Modules text were not found, replace would get npos as its position and throw
  // std::out_of_range, so a changed fixture can't slip through here.
  WriteDefinitions(
      std::string(kDefinitions).replace(std::string(kDefinitions).find(modules), modules.size(), ""));
  const std::string withoutModules = SavedDefinitions();
  ASSERT_EQ(withoutModules.find("Modules"), std::string::npos);
  EXPECT_EQ(Files().AsignFileToTemplate("English", "Standard", "NetTemplate", "New.docx", false),
            Outcome::refused("MsgLoadWord"));
  EXPECT_EQ(Files().EditTemplateFile("English", "Standard", "Process.docx"), Outcome::refused("MsgLoadWord"));
  EXPECT_EQ(SavedDefinitions(), withoutModules);
  // The snapshot predates WriteDefinitions, so this comparison relies on DiskState not covering
  // the definitions; they are compared separately just above.
  EXPECT_EQ(DiskState(), disk);
  // From the Standard folder, ../Out.docx would land one level up, in English.
  EXPECT_FALSE(stdfs::exists(paths.TemplatesPath + "/English/Out.docx"));
  EXPECT_TRUE(word.opened.empty());
}

TEST_F(TemplateFilesTest, EditOpensTheRecordedFileUnlessItIsOpen) {
  ASSERT_EQ(Files().EditTemplateFile("English", "Standard", "Process.docx"), Outcome::done());
  EXPECT_EQ(word.opened, std::vector<std::string>{StandardFile("Process.docx")});
  // Written only after the first edit has succeeded, so the same file is seen first free and then
  // locked.
  testkit::WriteAll(StandardFile("~$Process.docx"), "locked");
  EXPECT_EQ(Files().EditTemplateFile("English", "Standard", "Process.docx"),
            Outcome::refused("MsgCloseWord"));
  EXPECT_THROW(Files().EditTemplateFile("English", "Standard", "Gone.docx"), com::ComError);
  // Still the one opening from the start of the test; neither the refusal nor the error added
  // another.
  EXPECT_EQ(word.opened.size(), 1u);
}

}  // namespace
}  // namespace styler_test
