#include "fs/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fs/file_identity.h"
#include "testkit.h"

namespace {

// A folder holding "a.wfz", "b.wfz" (same text, another file), a symbolic link "link.wfz" and a
// hard link "hard.wfz" to a.wfz, a folder "sub" and a link "subLink" to it.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    testkit::WriteAll(dir.file("a.wfz"), "<BPDefinition/>");
    testkit::WriteAll(dir.file("b.wfz"), "<BPDefinition/>");
    ASSERT_EQ(::symlink(dir.file("a.wfz").c_str(), dir.file("link.wfz").c_str()), 0);
    ASSERT_EQ(::link(dir.file("a.wfz").c_str(), dir.file("hard.wfz").c_str()), 0);
    std::filesystem::create_directory(dir.file("sub"));
    ASSERT_EQ(::symlink("sub", dir.file("subLink").c_str()), 0);
  }

  testkit::TempDir dir;
};

TEST_F(Files, OneFileWhateverPathLeadsToIt) {
  struct Case {
    const char* first;
    const char* second;
    bool same;
  };
  const Case cases[] = {
      {"a.wfz", "a.wfz", true},
      {"a.wfz", "./sub/../a.wfz", true},
      {"a.wfz", "sub//../a.wfz", true},
      {"a.wfz", "link.wfz", true},
      {"a.wfz", "hard.wfz", true},
      {"link.wfz", "hard.wfz", true},
      {"a.wfz", "b.wfz", false},
      {"a.wfz", "missing.wfz", false},
      // Where no file exists yet, the path decides, with the folders' links resolved.
      {"missing.wfz", "sub/../missing.wfz", true},
      {"sub/new.wfz", "subLink/new.wfz", true},
      {"missing.wfz", "other.wfz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " ~ " + c.second);
    EXPECT_EQ(fs::SameFile(dir.file(c.first), dir.file(c.second)), c.same);
  }
  EXPECT_TRUE(fs::FileIdentity::Of(dir.file("link.wfz")).exists());
  EXPECT_FALSE(fs::FileIdentity::Of(dir.file("missing.wfz")).exists());
}

// Each save writes a new file, so the birth time is the last save's: the file's first creation
// date is carried from the file replaced to the new one, also through a link; a kept date that
// is no number counts as none. A file written anew (none replaced) has its own birth time.
TEST_F(Files, ASaveKeepsTheCreationDateOfTheFileItReplaces) {
  struct statx born {};
  ASSERT_EQ(::statx(AT_FDCWD, dir.file("a.wfz").c_str(), 0, STATX_BTIME, &born), 0);
  ASSERT_TRUE(born.stx_mask & STATX_BTIME) << "the test folder's file system keeps birth times";
  EXPECT_FALSE(fs::KeptCreationTime(dir.file("a.wfz")).has_value());
  EXPECT_EQ(fs::CreationTime(dir.file("a.wfz")), born.stx_btime.tv_sec);
  ::sleep(1);
  for (const char* path : {"a.wfz", "link.wfz", "a.wfz"}) {
    fs::WriteFileAtomic(dir.file(path), "<BPDefinition>saved</BPDefinition>");
    EXPECT_EQ(fs::KeptCreationTime(dir.file("a.wfz")), born.stx_btime.tv_sec) << path;
    EXPECT_EQ(fs::CreationTime(dir.file("a.wfz")), born.stx_btime.tv_sec) << path;
  }
  struct statx now {};
  ASSERT_EQ(::statx(AT_FDCWD, dir.file("a.wfz").c_str(), 0, STATX_BTIME, &now), 0);
  EXPECT_GT(now.stx_btime.tv_sec, born.stx_btime.tv_sec) << "the saves wrote new files";

  fs::WriteFileAtomic(dir.file("new.wfz"), "<BPDefinition/>");
  EXPECT_FALSE(fs::KeptCreationTime(dir.file("new.wfz")).has_value());
  for (const char* kept : {"12a", "", "-5"}) {
    ASSERT_EQ(::setxattr(dir.file("b.wfz").c_str(), fs::kCreationAttribute, kept, std::strlen(kept), 0), 0);
    EXPECT_FALSE(fs::KeptCreationTime(dir.file("b.wfz")).has_value()) << kept;
  }
  ASSERT_EQ(::setxattr(dir.file("b.wfz").c_str(), fs::kCreationAttribute, "1000000000", 10, 0), 0);
  fs::WriteFileAtomic(dir.file("b.wfz"), "<BPDefinition>saved</BPDefinition>");
  EXPECT_EQ(fs::CreationTime(dir.file("b.wfz")), std::time_t(1000000000));
}

TEST_F(Files, WritingThroughASymbolicLinkReplacesTheFileBehindIt) {
  fs::WriteFileAtomic(dir.file("link.wfz"), "<BPDefinition>saved</BPDefinition>");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.wfz")));
  EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), "<BPDefinition>saved</BPDefinition>");
  EXPECT_TRUE(fs::SameFile(dir.file("link.wfz"), dir.file("a.wfz")));
  // Nothing is left over beside the file.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 6);
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// What a case puts beside a.wfz before it is saved.
enum class Kind {
  Partial,   // a copy holding the first part of a save
  Empty,     // an empty copy made just now
  OldEmpty,  // an empty copy
  Locked,    // a copy that a save is writing right now
  Folder,
  Link,  // a symbolic link to b.wfz
  Fifo,
};

struct Leftover {
  const char* name;
  Kind kind;
  bool removed;
};

const Leftover kLeftovers[] = {
    // Copies of three saves of a.wfz that were interrupted.
    {".a.wfz.saving-Ab3dE9", Kind::Partial, true},
    {".a.wfz.saving-000000", Kind::Partial, true},
    {".a.wfz.saving-zzzzzz", Kind::OldEmpty, true},
    // Copies that a save may be writing now.
    {".a.wfz.saving-Q1w2E3", Kind::Empty, false},
    {".a.wfz.saving-L0cked", Kind::Locked, false},
    // Names that only resemble a copy of a.wfz.
    {".b.wfz.saving-Ab3dE9", Kind::Partial, false},
    {".a.wf.saving-Ab3dE9", Kind::Partial, false},
    {".aa.wfz.saving-Ab3dE9", Kind::Partial, false},
    {".a.wfz.saving-Ab3dE", Kind::Partial, false},
    {".a.wfz.saving-Ab3dE90", Kind::Partial, false},
    {".a.wfz.saving-Ab3-E9", Kind::Partial, false},
    {"a.wfz.saving-Ab3dE9", Kind::Partial, false},
    {".a.wfz.backup", Kind::Partial, false},
    {".a.wfz.Ab3dE9", Kind::Partial, false},
    {"notes.txt", Kind::Partial, false},
    // The right name on something that is not a regular file.
    {".a.wfz.saving-F0lder", Kind::Folder, false},
    {".a.wfz.saving-L1nked", Kind::Link, false},
    {".a.wfz.saving-F1f0ab", Kind::Fifo, false},
};

// Makes `leftover` in `folder`; returns a descriptor to close after the save, or -1.
int Make(const std::string& folder, const Leftover& leftover) {
  const std::string path = folder + "/" + leftover.name;
  int held = -1;
  switch (leftover.kind) {
    case Kind::Partial:
      testkit::WriteAll(path, "<BPDefinition><Propert");
      break;
    case Kind::Empty:
    case Kind::OldEmpty:
      testkit::WriteAll(path, "");
      break;
    case Kind::Locked:
      testkit::WriteAll(path, "<BPDefinition><Propert");
      held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      EXPECT_EQ(::flock(held, LOCK_EX), 0);
      break;
    case Kind::Folder:
      std::filesystem::create_directory(path);
      break;
    case Kind::Link:
      EXPECT_EQ(::symlink("b.wfz", path.c_str()), 0);
      break;
    case Kind::Fifo:
      EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
  }
  // Everything but the fresh empty copy is old enough that its age never keeps it.
  if (leftover.kind != Kind::Empty) {
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
  }
  return held;
}

// A content handed over in pieces, small ones and ones longer than a write gathers, is written in
// their order; one whose writing raises leaves the old file and no copy beside it.
TEST_F(Files, AContentInPiecesIsWrittenInOrderAndOneThatRaisesWritesNothing) {
  const std::string large(3 << 20, 'x');
  const std::vector<std::string> pieces = {"<BPDefinition>", "", large, "y", large + "z", "</BPDefinition>"};
  fs::WriteFileAtomic(dir.file("a.wfz"), [&](const fs::ContentPiece& write) {
    for (const std::string& piece : pieces) write(piece);
  });
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), whole);

  const std::vector<std::string> before = Entries(dir.path());
  EXPECT_THROW(fs::WriteFileAtomic(dir.file("b.wfz"),
                                   [&](const fs::ContentPiece& write) {
                                     write(large);
                                     throw std::bad_alloc();
                                   }),
               std::bad_alloc);
  EXPECT_EQ(testkit::ReadAll(dir.file("b.wfz")), "<BPDefinition/>");
  EXPECT_EQ(Entries(dir.path()), before);
}

TEST_F(Files, ASaveRemovesWhatInterruptedSavesOfTheSameFileLeftAndNothingElse) {
  std::vector<int> held;
  for (const Leftover& leftover : kLeftovers) held.push_back(Make(dir.path(), leftover));

  fs::WriteFileAtomic(dir.file("a.wfz"), "<BPDefinition>saved</BPDefinition>");
  for (int fd : held)
    if (fd >= 0) ::close(fd);

  EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), "<BPDefinition>saved</BPDefinition>");
  for (const Leftover& leftover : kLeftovers)
    EXPECT_EQ(Exists(dir.file(leftover.name)), !leftover.removed) << leftover.name;
  EXPECT_EQ(testkit::ReadAll(dir.file("b.wfz")), "<BPDefinition/>");
}

// Starts a save of `path` in a child process that the system kills once the temporary copy
// holds `limit` bytes, as a crash or a kill in the middle of a save would.
void SaveInterruptedAt(const std::string& path, rlim_t limit) {
  const std::string data(4 * limit, 'x');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit none{0, 0};
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_CORE, &none);
    ::setrlimit(RLIMIT_FSIZE, &size);
    try {
      fs::WriteFileAtomic(path, data);
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not interrupted";
}

TEST_F(Files, AnInterruptedSaveLeavesOneCopyThatTheNextSaveRemoves) {
  const std::vector<std::string> before = Entries(dir.path());
  for (int save = 0; save < 3; ++save) {
    SaveInterruptedAt(dir.file("a.wfz"), 4096);
    EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), "<BPDefinition/>");
    // Each interrupted save removed the copy of the one before it.
    std::vector<std::string> copies;
    for (const std::string& name : Entries(dir.path()))
      if (name.starts_with(".a.wfz.saving-")) copies.push_back(name);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(dir.file(copies.front())), 4096u);
  }

  fs::WriteFileAtomic(dir.file("a.wfz"), "<BPDefinition>saved</BPDefinition>");
  EXPECT_EQ(testkit::ReadAll(dir.file("a.wfz")), "<BPDefinition>saved</BPDefinition>");
  EXPECT_EQ(Entries(dir.path()), before);
}

// A link in the folder "links" that leads, in one of several ways, to a file in the folder
// "files".
struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link in "links" -> what it holds
  bool fileExists;
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class SaveThroughALink : public testing::TestWithParam<LinkCase> {
 protected:
  testkit::TempDir dir;
};

TEST_P(SaveThroughALink, KeepsTheLinkAndReplacesTheFileInItsOwnFolder) {
  const LinkCase& c = GetParam();
  const std::string links = dir.file("links");
  const std::string files = dir.file("files");
  std::filesystem::create_directory(links);
  std::filesystem::create_directory(files);
  if (c.fileExists) testkit::WriteAll(files + "/BPSettings.xml", "<Settings/>");
  for (const auto& [link, to] : c.links) {
    const std::string text = to == "ABSOLUTE" ? files + "/BPSettings.xml" : to;
    ASSERT_EQ(::symlink(text.c_str(), (links + "/" + link).c_str()), 0);
  }
  const std::vector<std::string> linkNames = Entries(links);

  // A save interrupted halfway shows where the temporary copy is made: beside the file.
  ASSERT_NO_FATAL_FAILURE(SaveInterruptedAt(links + "/BPSettings.xml", 4096));
  EXPECT_EQ(Entries(links), linkNames);
  EXPECT_EQ(Entries(files).size(), c.fileExists ? 2u : 1u);

  fs::WriteFileAtomic(links + "/BPSettings.xml", "<Settings>saved</Settings>");
  EXPECT_TRUE(std::filesystem::is_symlink(links + "/BPSettings.xml"));
  EXPECT_EQ(testkit::ReadAll(files + "/BPSettings.xml"), "<Settings>saved</Settings>");
  EXPECT_EQ(Entries(links), linkNames);
  EXPECT_EQ(Entries(files), std::vector<std::string>{"BPSettings.xml"});
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughALink,
    testing::Values(LinkCase{"Relative", {{"BPSettings.xml", "../files/BPSettings.xml"}}, true},
                    LinkCase{"Absolute", {{"BPSettings.xml", "ABSOLUTE"}}, true},
                    LinkCase{"ThroughALinkedFolder",
                             {{"BPSettings.xml", "dir/BPSettings.xml"}, {"dir", "../files"}},
                             true},
                    LinkCase{"AChainOfLinks",
                             {{"BPSettings.xml", "next.xml"}, {"next.xml", "../files/BPSettings.xml"}},
                             true},
                    LinkCase{"ToAFileNotMadeYet", {{"BPSettings.xml", "../files/BPSettings.xml"}}, false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
