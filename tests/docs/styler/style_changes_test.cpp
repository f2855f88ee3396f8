/*
 * Runs the store's renames, deletes and duplicates against a temporary templates folder and
 * compares the outcome, the saved XML and the folder contents. The fixture builds both sides with
 * matching ids, and the tests check that a change reaches both or neither. Renames and deletes
 * take a confirm callback, supplied by a recorder that also shows whether the question was
 * reached. Tests of refused changes take a snapshot of XML and disk after the setup and compare it
 * once the store has answered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "style_fixture.h"
#include "xml/keyed.h"

namespace styler_test {
namespace {

using styler::Outcome;
namespace stdfs = std::filesystem;

// Answers every question with `answer` and keeps the keys asked.
struct Questions {
  // Read when the question is asked, not when confirm() is called, so a test may change it later.
  bool answer = true;
  std::vector<std::string> asked;
  styler::Confirm confirm() {
    // The callback holds a pointer to this object, which must therefore outlive every use of it.
    return [this](const std::string& pKey) {
      asked.push_back(pKey);
      return answer;
    };
  }
};

class StyleChanges : public StyleFixture {
 protected:
  // Finds the language by the value of its Id child. The result tests false when there is no such
  // element, which the tests use to check for absence.
  xml::Node Language(const xml::Document& pDefinitions, const std::string& pId) const {
    return xml::FindKeyed(pDefinitions.documentElement().selectSingleNode("Languages"), "Language", "Id",
                          pId);
  }
  Questions questions;
};

// The four changes that rename or delete, each on English or its style Standard.
const struct Change {
  // Labels the failing change in the test output; the field below is the message key the change
  // must ask with.
  const char* name;
  const char* question;
  std::function<Outcome(styler::StyleStore&, const styler::Confirm&)> run;
} kChanges[] = {
    {"EditLanguage", "MsgEditLanguage",
     [](auto& s, auto& c) { return s.EditLanguage("English", "Inglés", c); }},
    {"DeleteLanguage", "MsgDeleteLanguage", [](auto& s, auto& c) { return s.DeleteLanguage("English", c); }},
    {"EditStyle", "MsgEditStyle",
     [](auto& s, auto& c) { return s.EditStyle("English", "Standard", "Formal", c); }},
    {"DeleteStyle", "MsgDeleteStyle",
     [](auto& s, auto& c) { return s.DeleteStyle("English", "Standard", c); }},
};

// The lock check comes first: an open document refuses the change without bothering the user, so
// no question may be recorded. The two names are two forms of lock file that word processors leave
// beside an open document.
TEST_F(StyleChanges, AnOpenDocumentBelowTheFolderRefusesBeforeTheQuestion) {
  for (const char* lock : {".~lock.Process.docx#", "~$Process.docx"}) {
    testkit::WriteAll(StandardFile(lock), "locked");
    // Taken after the lock file is written, because the lock lies in the templates folder and is
    // part of the disk state.
    const std::string definitions = SavedDefinitions();
    const std::string disk = DiskState();
    for (const Change& change : kChanges) {
      EXPECT_EQ(change.run(*store, questions.confirm()), Outcome::refused("MsgCloseWord"))
          << change.name << lock;
      EXPECT_EQ(SavedDefinitions(), definitions) << change.name;
      EXPECT_EQ(DiskState(), disk) << change.name;
    }
    EXPECT_TRUE(questions.asked.empty());
    // Removed so that the second round depends on its own lock name alone.
    stdfs::remove(StandardFile(lock));
  }
}

TEST_F(StyleChanges, CancelAtTheQuestionChangesNothing) {
  questions.answer = false;
  const std::string definitions = SavedDefinitions();
  const std::string disk = DiskState();
  for (const Change& change : kChanges) {
    EXPECT_EQ(change.run(*store, questions.confirm()), Outcome::cancelled()) << change.name;
    // Stops the test here if nothing was asked, since back() on an empty vector is undefined.
    ASSERT_FALSE(questions.asked.empty());
    EXPECT_EQ(questions.asked.back(), change.question);
    EXPECT_EQ(SavedDefinitions(), definitions) << change.name;
    EXPECT_EQ(DiskState(), disk) << change.name;
  }
}

TEST_F(StyleChanges, ARenameOntoAnExistingFolderFailsThereAndLeavesTheXml) {
  // The target for the style rename. The language rename needs no setup, as the fixture already
  // made a Spanish folder.
  stdfs::create_directories(paths.TemplatesPath + "/English/Formal");
  const std::string definitions = SavedDefinitions();
  const std::string disk = DiskState();
  EXPECT_EQ(store->EditLanguage("English", "Spanish", questions.confirm()),
            Outcome::refused("MsgCloseApplication"));
  EXPECT_EQ(store->EditStyle("English", "Standard", "Formal", questions.confirm()),
            Outcome::refused("MsgCloseApplication"));
  // Both questions were asked, so this refusal comes after the user agreed, unlike the one for an
  // open document. The folder step has failed by then and the XML must not have moved ahead of it.
  EXPECT_EQ(questions.asked, (std::vector<std::string>{"MsgEditLanguage", "MsgEditStyle"}));
  EXPECT_EQ(SavedDefinitions(), definitions);
  EXPECT_EQ(DiskState(), disk);
}

TEST_F(StyleChanges, ARenameMovesTheFolderAndTheIdTogether) {
  ASSERT_EQ(store->EditLanguage("English", "O'Neil", questions.confirm()), Outcome::done());
  EXPECT_FALSE(stdfs::exists(paths.TemplatesPath + "/English"));
  EXPECT_TRUE(stdfs::exists(paths.TemplatesPath + "/O'Neil/Standard/Process.docx"));
  EXPECT_FALSE(Language(Saved(), "English"));
  ASSERT_TRUE(Language(Saved(), "O'Neil"));
  // The second rename addresses the language by its new id on the same store, so the store's
  // loaded definitions must have followed the first one.
  ASSERT_EQ(store->EditStyle("O'Neil", "Standard", "Formal", questions.confirm()), Outcome::done());
  EXPECT_TRUE(stdfs::exists(paths.TemplatesPath + "/O'Neil/Formal/Process.docx"));
  const std::vector<styler::TemplateRow> rows = store->LoadTemplates("O'Neil/Formal");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fileName, "Process.docx");
  // Spanish is still there; O'Neil comes first because the tree is in name order.
  EXPECT_EQ(store->LoadTreeStyles().front().id, "O'Neil");
}

TEST_F(StyleChanges, ADeleteRemovesFolderAndElement) {
  ASSERT_EQ(store->DeleteStyle("English", "Standard", questions.confirm()), Outcome::done());
  EXPECT_FALSE(stdfs::exists(paths.TemplatesPath + "/English/Standard"));
  // Deleting the last style leaves the Styles element in place, empty.
  EXPECT_FALSE(Language(Saved(), "English").selectSingleNode("Styles").hasChildNodes());
  EXPECT_TRUE(store->LoadStyles("English").empty());
  ASSERT_EQ(store->DeleteLanguage("English", questions.confirm()), Outcome::done());
  EXPECT_FALSE(stdfs::exists(paths.TemplatesPath + "/English"));
  EXPECT_FALSE(Language(Saved(), "English"));
  EXPECT_TRUE(Language(Saved(), "Spanish"));
}

TEST_F(StyleChanges, ADeleteRemovesReadOnlyEntriesAndFollowsNoLinkOut) {
  testkit::TempDir outside;
  testkit::WriteAll(outside.file("keep.docx"), "keep");
  stdfs::create_directory_symlink(outside.path(), paths.TemplatesPath + "/English/Standard/linked");
  // A link standing directly where a language folder would be. It has no Language element, yet its
  // deletion reports done.
  stdfs::create_directory_symlink(outside.path(), paths.TemplatesPath + "/Linked");
  stdfs::permissions(StandardFile("Process.docx"), stdfs::perms::owner_read);
  // Without write permission on the folder its entries cannot normally be unlinked, so the delete
  // has to deal with the permissions of folders as well as files.
  stdfs::permissions(paths.TemplatesPath + "/English/Standard",
                     stdfs::perms::owner_read | stdfs::perms::owner_exec);
  ASSERT_EQ(store->DeleteLanguage("Linked", questions.confirm()), Outcome::done());
  ASSERT_EQ(store->DeleteLanguage("English", questions.confirm()), Outcome::done());
  // symlink_status looks at the link itself; a plain exists() would follow it and report a
  // dangling link as absent.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(paths.TemplatesPath + "/Linked")));
  EXPECT_FALSE(stdfs::exists(paths.TemplatesPath + "/English"));
  EXPECT_EQ(testkit::ReadAll(outside.file("keep.docx")), "keep");
}

TEST_F(StyleChanges, IdsThatLeaveTheTemplatesFolderAreRefused) {
  testkit::TempDir outside;
  const std::string definitions = SavedDefinitions();
  // Joined to the templates path, ".." would name its parent and an empty id the templates folder
  // itself. Deletes refuse these with the general key, while renames report the new name as
  // invalid.
  EXPECT_EQ(store->DeleteLanguage("..", questions.confirm()), Outcome::refused("MsgCloseApplication"));
  EXPECT_EQ(store->DeleteLanguage("", questions.confirm()), Outcome::refused("MsgCloseApplication"));
  EXPECT_EQ(store->EditLanguage("English", "../Out", questions.confirm()),
            Outcome::refused("MsgLanguageNameInvalid"));
  EXPECT_EQ(store->EditStyle("English", "Standard", "a\\b", questions.confirm()),
            Outcome::refused("MsgStyleNameInvalid"));
  EXPECT_TRUE(stdfs::exists(paths.TemplatesPath));
  EXPECT_TRUE(stdfs::exists(paths.FunctionDefinitionsPath));
  EXPECT_EQ(SavedDefinitions(), definitions);
}

TEST_F(StyleChanges, DuplicateCopiesFoldersAndElementUnderTheNewId) {
  ASSERT_EQ(store->DuplicateLanguage("English", "O'Neil"), Outcome::done());
  EXPECT_EQ(testkit::ReadAll(paths.TemplatesPath + "/O'Neil/Standard/Process.docx"), "12345");
  EXPECT_TRUE(stdfs::exists(StandardFile("Process.docx")));
  // Kept in a variable so that the copy and the original are compared within one loaded document.
  const xml::Document saved = Saved();
  const xml::Node copy = Language(saved, "O'Neil");
  ASSERT_TRUE(copy);
  // The new id is stored as a CDATA section, as it is for a newly created language.
  EXPECT_EQ(copy.selectSingleNode("Id").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(copy.selectSingleNode("Styles/Style/Templates/Template/FileName").text(), "Process.docx");
  EXPECT_EQ(copy.selectSingleNode("Styles").xml(),
            Language(saved, "English").selectSingleNode("Styles").xml());
  EXPECT_EQ(store->LoadTemplates("O'Neil/Standard")[0].fileName, "Process.docx");
}

TEST_F(StyleChanges, DuplicateOntoAnIdInUseIsRefused) {
  // An id is in use if either side knows it: French has just a folder, German just an element,
  // Spanish and English have both.
  stdfs::create_directories(paths.TemplatesPath + "/French");
  WriteDefinitions(std::string(kDefinitions)
                       .replace(std::string(kDefinitions).find("</Languages>"), 0,
                                "<Language><Id>German</Id><Styles/></Language>"));
  const std::string definitions = SavedDefinitions();
  const std::string disk = DiskState();
  for (const char* id : {"Spanish", "German", "French", "English"})
    EXPECT_EQ(store->DuplicateLanguage("English", id), Outcome::refused("MsgNewLanguageExist")) << id;
  EXPECT_EQ(store->DuplicateLanguage("English", "a/b"), Outcome::refused("MsgLanguageNameInvalid"));
  EXPECT_EQ(SavedDefinitions(), definitions);
  EXPECT_EQ(DiskState(), disk);
}

}  // namespace
}  // namespace styler_test
