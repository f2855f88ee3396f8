/*
 * Checks that attachments are asked about, written privately, opened and cleaned up, that programs
 * are refused, and that names are cleaned and files read within a limit, all against real files on
 * a POSIX system. The fixture makes a scratch folder for its test and gives the opener two
 * callbacks, one answering the question and one standing for the desktop. A test sets the
 * fixture's flags, calls Open, and reads back what was asked, opened and written. Reading is
 * judged by the bytes returned or by the error number raised, with 0 for no error.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "attachment_opener.h"
#include "case_name.h"
#include "com/com_error.h"

namespace VireoMailer {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Holds each byte value once, so a write or read that stops at a zero byte, translates line ends
// or loses high bytes compares unequal.
Bytes EveryByte() {
  Bytes bytes(256);
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would never
  // end.
  for (int i = 0; i < 256; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i);
  }
  return bytes;
}

Bytes Text(const std::string& pText) { return Bytes(pText.begin(), pText.end()); }

Bytes FileBytes(const std::string& pPath) {
  // Binary mode and stream buffer iterators keep each byte, white space included. A file that does
  // not open gives an empty vector, which then differs from the expected content.
  std::ifstream in(pPath, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The mask leaves the nine read, write and execute bits, so set-id and sticky bits do not affect
// the comparison.
fs::perms ModeOf(const std::string& pPath) { return fs::status(pPath).permissions() & fs::perms::all; }

// An opener whose question is answered from `answer` and whose desktop opener records the paths
// it is handed, in a scratch folder of the test.
class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "opener-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and the
    // real path is known only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
  }
  // A file left with mode 000 goes too, since removing a file needs rights on its folder and not
  // on the file.
  void TearDown() override { fs::remove_all(scratch); }

  // Both callbacks capture the fixture and read its flags when called, so the opener must not
  // outlive the test object. Here each opener is a local of the test body and ends first.
  AttachmentOpener MakeOpener() {
    return AttachmentOpener(
        [this] {
          ++asked;
          return answer;
        },
        [this](const std::string& pPath) {
          opened.push_back(pPath);
          return desktopTakesIt;
        });
  }

  std::string WriteScratch(const std::string& pName, const Bytes& pBytes) {
    const std::string path = scratch + "/" + pName;
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // content is on disk before the path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    return path;
  }

  std::string scratch;
  bool answer = true;
  bool desktopTakesIt = true;
  int asked = 0;
  std::vector<std::string> opened;
};

TEST_F(OpenerTest, NoToTheQuestionWritesNothing) {
  answer = false;
  auto opener = MakeOpener();
  EXPECT_EQ(opener.Open("report.pdf", EveryByte()), AttachmentOpener::Outcome::Declined);
  EXPECT_EQ(asked, 1);
  // An empty folder path shows that no folder was made before the answer was known.
  EXPECT_TRUE(opener.Folder().empty());
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenerTest, YesWritesIntoAPrivateFolderUnderTheSafeNameAndOpensThatFile) {
  auto opener = MakeOpener();
  // The text after the last backslash is "re port:1.pdf"; the colon becomes an underscore and the
  // space stays, which gives "re port_1.pdf".
  ASSERT_EQ(opener.Open("C:\\Mail\\..\\re port:1.pdf", EveryByte()), AttachmentOpener::Outcome::Opened);
  ASSERT_EQ(opened.size(), 1u);
  const std::string& path = opened[0];
  EXPECT_EQ(fs::path(path).filename(), "re port_1.pdf");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(path.rfind(opener.Folder() + "/", 0), 0u);
  EXPECT_EQ(ModeOf(opener.Folder()), fs::perms::owner_all);
  EXPECT_EQ(ModeOf(fs::path(path).parent_path()), fs::perms::owner_all);
  EXPECT_EQ(ModeOf(path), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileBytes(path), EveryByte());
}

TEST_F(OpenerTest, SameNamedAttachmentsDoNotOverwriteEachOther) {
  auto opener = MakeOpener();
  opener.Open("notes.txt", Text("first"));
  opener.Open("notes.txt", Text("second"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_EQ(FileBytes(opened[0]), Text("first"));
  EXPECT_EQ(FileBytes(opened[1]), Text("second"));
}

TEST_F(OpenerTest, TheFolderIsGoneWithTheOpener) {
  std::string folder;
  {
    auto opener = MakeOpener();
    opener.Open("notes.txt", Text("x"));
    // The path is copied out because the opener cannot be asked for it once the block has ended.
    folder = opener.Folder();
    ASSERT_TRUE(fs::exists(opened.at(0)));
  }
  // Without this check an empty path would satisfy the next line without proving any removal.
  EXPECT_FALSE(folder.empty());
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(OpenerTest, AFileNoApplicationTakesIsReported) {
  desktopTakesIt = false;
  auto opener = MakeOpener();
  EXPECT_EQ(opener.Open("notes.txt", Text("x")), AttachmentOpener::Outcome::OpenFailed);
}

struct ProgramCase {
  const char* description;
  Bytes bytes;
};

// gtest finds this function by argument-dependent lookup and prints the description in place of
// the raw bytes.
void PrintTo(const ProgramCase& pCase, std::ostream* pOut) { *pOut << pCase.description; }

class ProgramsAreNeverOpened : public OpenerTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramsAreNeverOpened, NorWritten) {
  auto opener = MakeOpener();
  // The description doubles as the attachment's name, so each case is named by what it tries to
  // pass.
  EXPECT_EQ(opener.Open(GetParam().description, GetParam().bytes), AttachmentOpener::Outcome::Program);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(opener.Folder().empty());
}

// The names cover a path prefix, mixed case and a trailing dot. The last two have ordinary
// extensions and are refused for their first bytes, the ELF mark and "#!".
INSTANTIATE_TEST_SUITE_P(ByNameOrStart, ProgramsAreNeverOpened,
                         ::testing::Values(ProgramCase{"../x.sh", Text("echo")},
                                           ProgramCase{"run.SH", Text("echo")},
                                           ProgramCase{"a.Desktop", Text("[Desktop Entry]")},
                                           ProgramCase{"setup.exe.", Text("MZ")},
                                           ProgramCase{"b.bat", Text("x")}, ProgramCase{"c.CMD", Text("x")},
                                           ProgramCase{"d.jar", Text("PK")},
                                           ProgramCase{"e.AppImage", Text("x")},
                                           ProgramCase{"photo.jpg", Bytes{0x7f, 'E', 'L', 'F', 2, 1, 1}},
                                           ProgramCase{"notes.txt", Text("#!/bin/sh\nrm -rf ~\n")}),
                         [](const auto& info) { return testkit::TextName(info.param.description); });

TEST(SafeAttachmentName, KeepsTheLastComponentWithUnsafeCharactersReplaced) {
  // The description is the name given and the second field the name expected. Where nothing usable
  // is left, as with ".." or an empty name, the result is "attachment".
  struct Case {
    const char* description;
    const char* name;
  } cases[] = {
      {"report.pdf", "report.pdf"},
      {"/etc/passwd", "passwd"},
      {"C:\\docs\\budget 2026.xls", "budget 2026.xls"},
      {"..", "attachment"},
      {"", "attachment"},
      {".hidden", "hidden"},
      {"a\nb|c*d?.txt", "a_b_c_d_.txt"},
      {"año ñ.doc", "año ñ.doc"},
      {"name.txt . .", "name.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SafeAttachmentName(c.description), c.name) << c.description;
  }
  // 304 characters go in and at most 200 may come out, with the cut taken before the extension so
  // that the file type survives.
  const std::string longName = std::string(300, 'x') + ".pdf";
  const std::string shortened = SafeAttachmentName(longName);
  EXPECT_LE(shortened.size(), 200u);
  EXPECT_TRUE(shortened.ends_with(".pdf"));
}

TEST_F(OpenerTest, AnAttachmentFileIsReadWhole) {
  EXPECT_EQ(ReadAttachmentFile(WriteScratch("all.bin", EveryByte())), EveryByte());
  EXPECT_TRUE(ReadAttachmentFile(WriteScratch("empty.bin", {})).empty());
  // Four bytes under a limit of four are read, so the limit itself is allowed.
  EXPECT_EQ(ReadAttachmentFile(WriteScratch("limit.bin", Text("1234")), 4), Text("1234"));
}

// Runs the read and gives the number of the error it raised, 0 when it raised none.
int ReadRefusal(const std::string& pPath, std::size_t pLimit = kMaxAttachmentBytes) {
  try {
    ReadAttachmentFile(pPath, pLimit);
  } catch (const com::ComError& error) {
    // The description must name the path, whichever error was raised.
    EXPECT_NE(error.description().find(pPath), std::string::npos) << error.description();
    return error.number();
  }
  return 0;
}

TEST_F(OpenerTest, AFileThatCannotBeReadIsRefused) {
  EXPECT_EQ(ReadRefusal(scratch + "/missing.txt"), com::kFileNotFound);
  EXPECT_EQ(ReadRefusal(scratch), com::kPathFileAccessError);
  // A file that opens but whose bytes cannot be read (this process's memory at offset 0).
  EXPECT_EQ(ReadRefusal("/proc/self/mem"), com::kPathFileAccessError);
}

TEST_F(OpenerTest, AFileWithoutReadPermissionIsRefused) {
  const std::string locked = WriteScratch("locked.txt", Text("secret"));
  fs::permissions(locked, fs::perms::none);
  // A privileged user can read the file whatever its mode, so the refusal could not be seen and
  // the test is skipped.
  if (::access(locked.c_str(), R_OK) == 0) {
    GTEST_SKIP() << "the permission check needs a user that file modes bind";
  }
  EXPECT_EQ(ReadRefusal(locked), com::kPermissionDenied);
}

TEST_F(OpenerTest, AFileOverTheLimitIsRefused) {
  EXPECT_EQ(ReadRefusal(WriteScratch("five.bin", Text("12345")), 4), com::kOutOfMemory);
  const std::string big = scratch + "/big.bin";
  std::ofstream(big).close();
  // Growing an empty file avoids writing the bytes out. One byte over the default limit is
  // refused, and the same file cut back to exactly the limit is read.
  fs::resize_file(big, kMaxAttachmentBytes + 1);
  EXPECT_EQ(ReadRefusal(big), com::kOutOfMemory);
  fs::resize_file(big, kMaxAttachmentBytes);
  EXPECT_EQ(ReadAttachmentFile(big).size(), kMaxAttachmentBytes);
}

}  // namespace
}  // namespace VireoMailer
