/*
 * Runs File's shell operations and name lookup on real files in a temporary folder. Tree lays out
 * the files and points HOME and XDG_DATA_HOME into that folder, so deleted files land in a trash
 * the tests can read. The operations test walks a table, giving each row its own new Tree, and
 * compares the answer, the text of files that must exist and the paths that must be absent. The
 * other tests work on the Tree that the fixture inherits.
 */
#include "File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testkit.h"

namespace {

namespace fsys = std::filesystem;

// A folder with a.txt, b.txt, docs/c.txt, an empty target/ and full/a.txt, and the desktop's
// trash under its own data folder.
struct Tree {
  Tree() {
    testkit::WriteAll(at("a.txt"), "alpha");
    testkit::WriteAll(at("b.txt"), "beta");
    fsys::create_directories(at("docs"));
    testkit::WriteAll(at("docs/c.txt"), "gamma");
    fsys::create_directories(at("target"));
    fsys::create_directories(at("full"));
    testkit::WriteAll(at("full/a.txt"), "old");
  }

  std::string at(const std::string& name) const { return dir.file(name); }
  std::vector<std::string> all(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(at(name));
    return paths;
  }
  std::string trash(const std::string& name) const { return at("data/Trash/" + name); }

  // Must stay ahead of home and data: members are initialised in declaration order, and both take
  // their paths from dir. Destruction runs the other way, so the folder object outlives the two
  // environment guards.
  testkit::TempDir dir;
  testkit::ScopedEnv home{"HOME", dir.path()};
  testkit::ScopedEnv data{"XDG_DATA_HOME", dir.file("data")};
};

class FileTest : public testing::Test, public Tree {
 protected:
  File file;
};

struct OperationCase {
  const char* what;
  int32_t operation;
  std::vector<std::string> from;
  std::string to;
  bool done;
  std::vector<std::pair<std::string, std::string>> files;  // name and text afterwards
  // Paths that must not exist afterwards, either because the file moved away or because a refused
  // call must not have created them.
  std::vector<std::string> gone;
  bool bareName = false;  // `to` is passed as it is, not inside the folder
};

TEST_F(FileTest, OperationsActOnlyWhenEverySourceExistsAndNoTargetDoes) {
  const std::vector<OperationCase> cases = {
      {"copy two files into a folder",
       ShellCopy,
       {"a.txt", "b.txt"},
       "target",
       true,
       {{"target/a.txt", "alpha"}, {"target/b.txt", "beta"}, {"a.txt", "alpha"}},
       {}},
      {"copy with a missing source", ShellCopy, {"a.txt", "none.txt"}, "target", false, {}, {"target/a.txt"}},
      {"copy onto an existing file", ShellCopy, {"a.txt"}, "full", false, {{"full/a.txt", "old"}}, {}},
      {"copy a folder with what it holds",
       ShellCopy,
       {"docs/"},
       "target",
       true,
       {{"target/docs/c.txt", "gamma"}, {"docs/c.txt", "gamma"}},
       {}},
      {"copy a folder into itself", ShellCopy, {"docs"}, "docs", false, {}, {"docs/docs"}},
      {"copy one file to a new name",
       ShellCopy,
       {"a.txt"},
       "a copy.txt",
       true,
       {{"a copy.txt", "alpha"}},
       {}},
      {"copy the same name twice", ShellCopy, {"a.txt", "./a.txt"}, "target", false, {}, {"target/a.txt"}},
      {"copy two files into a new folder",
       ShellCopy,
       {"a.txt", "b.txt"},
       "new",
       true,
       {{"new/a.txt", "alpha"}, {"new/b.txt", "beta"}},
       {}},
      {"move two files into a folder",
       ShellMove,
       {"a.txt", "b.txt"},
       "target",
       true,
       {{"target/a.txt", "alpha"}, {"target/b.txt", "beta"}},
       {"a.txt", "b.txt"}},
      {"move with a missing source",
       ShellMove,
       {"a.txt", "none.txt"},
       "target",
       false,
       {{"a.txt", "alpha"}},
       {"target/a.txt"}},
      {"move onto an existing file",
       ShellMove,
       {"a.txt"},
       "full",
       false,
       {{"a.txt", "alpha"}, {"full/a.txt", "old"}},
       {}},
      {"rename to a bare name",
       ShellRename,
       {"a.txt"},
       "renamed.txt",
       true,
       {{"renamed.txt", "alpha"}},
       {"a.txt"},
       true},
      {"rename a folder", ShellRename, {"docs"}, "papers", true, {{"papers/c.txt", "gamma"}}, {"docs"}, true},
      {"rename to a path",
       ShellRename,
       {"a.txt"},
       "target/moved.txt",
       true,
       {{"target/moved.txt", "alpha"}},
       {"a.txt"}},
      {"rename onto an existing file",
       ShellRename,
       {"a.txt"},
       "b.txt",
       false,
       {{"a.txt", "alpha"}, {"b.txt", "beta"}},
       {}},
      {"rename two files", ShellRename, {"a.txt", "b.txt"}, "c.txt", false, {{"a.txt", "alpha"}}, {"c.txt"}},
      {"delete goes to the trash",
       ShellDelete,
       {"a.txt", "docs"},
       "ignored",
       true,
       {{"data/Trash/files/a.txt", "alpha"}, {"data/Trash/files/docs/c.txt", "gamma"}},
       {"a.txt", "docs"}},
      {"delete with a missing source",
       ShellDelete,
       {"a.txt", "none.txt"},
       "",
       false,
       {{"a.txt", "alpha"}},
       {"data/Trash/files/a.txt"}},
      {"an unknown operation", 7, {"a.txt"}, "target", false, {{"a.txt", "alpha"}}, {"target/a.txt"}},
  };
  for (const OperationCase& c : cases) {
    // All rows share the checks below, so the row's name is attached to each failure.
    SCOPED_TRACE(c.what);
    // A new Tree for each row keeps one row's moves and deletions from reaching the next. It also
    // points XDG_DATA_HOME at its own folder, which is why the delete rows find data/Trash under
    // `fresh` and not under the fixture's tree.
    Tree fresh;
    // A bare name such as renamed.txt is passed without a folder, and the checks then look for it
    // beside its source. An empty target also stays empty instead of being joined to the folder.
    const std::string to = c.bareName || c.to.empty() ? c.to : fresh.at(c.to);
    EXPECT_EQ(file.ShellFileOperation(c.operation, fresh.all(c.from), to), c.done);
    for (const auto& [name, text] : c.files) EXPECT_EQ(testkit::ReadAll(fresh.at(name)), text) << name;
    for (const std::string& name : c.gone) EXPECT_FALSE(fsys::exists(fresh.at(name))) << name;
  }
}

TEST_F(FileTest, TheTrashRemembersWhereEachFileCameFrom) {
  std::vector<std::string> names = all({"b.txt"});
  EXPECT_TRUE(file.ShellDeleteToRecycleBin(names));
  EXPECT_FALSE(fsys::exists(at("b.txt")));
  EXPECT_EQ(testkit::ReadAll(trash("files/b.txt")), "beta");
  // A desktop trash keeps the file under files/ and a matching record under info/. The Path entry
  // holds the original location, without which the file could not be put back.
  EXPECT_NE(testkit::ReadAll(trash("info/b.txt.trashinfo")).find("Path=" + at("b.txt")), std::string::npos);
}

TEST_F(FileTest, NamesTheFileManagerCannotTakeRaise) {
  std::vector<std::string> none;
  // An empty list raises instead of answering false.
  EXPECT_COM_ERROR(file.ShellDeleteToRecycleBin(none), com::kSubscriptOutOfRange, "");
  // The second bad name has a zero byte in its middle, so code that reads names as zero-terminated
  // strings would see only a.txt, a file that exists. The byte is added as std::string(1, '\0')
  // because appending the literal "\0" would add nothing.
  for (const std::string& bad : {std::string(), at("a.txt") + std::string(1, '\0') + "b.txt"}) {
    const com::ComError e = testkit::Catch([&] { file.ShellFileOperation(ShellCopy, {bad}, at("target")); });
    EXPECT_EQ(e.number(), -2147221489);
    EXPECT_EQ(e.source(), "ShellOperation");
    EXPECT_EQ(e.description(), "ShellFileOperation Failed.");
  }
  // Neither refused call may have copied a.txt before raising.
  EXPECT_TRUE(fsys::is_empty(at("target")));
}

TEST_F(FileTest, ShortNamesAreTheNamesOfFilesThatExist) {
  // A path that exists comes back unchanged, for files and folders alike, while a missing or empty
  // one gives an empty string. The result therefore also tells whether the path exists.
  EXPECT_EQ(file.GetShortName(at("docs/c.txt")), at("docs/c.txt"));
  EXPECT_EQ(file.GetShortName(at("docs")), at("docs"));
  EXPECT_EQ(file.GetShortName(at("no such file.txt")), "");
  EXPECT_EQ(file.GetShortName(""), "");
}

}  // namespace
