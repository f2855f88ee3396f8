/*
 * Exercises the error log on real files in a temporary folder, and the logger that directs a block
 * to that file or to a console stream. One test pins the block layout with literal text; others
 * build their expected text or sizes with ErrorLog::Block. Append stamps the current time, so
 * dates are replaced by D, matched by pattern or counted only by their length. The size tests work
 * relative to kMaxBytes, and one test forks writers to check appending and rollover between
 * processes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "log/ErrorLog.h"
#include "log/ErrorLogger.h"
#include "testkit.h"

namespace {

TEST(ErrorLog, BlockHasTheSharedLayout) {
  EXPECT_EQ(ErrorLog::Block("2025-03-01 14:05:09", 91, " General.GetDomSettings() ", "DOM : bad"),
            " -- ERROR --\r\n"
            "\tDATE   : 2025-03-01 14:05:09\r\n"
            "\tNUMBER : 91\r\n"
            "\tSOURCE :  General.GetDomSettings() \r\n"
            "\tDESCRIPTION: & DOM : bad\r\n"
            "------------------------------------------------------------\r\n");
  // The number is printed as a signed decimal, so a negative code keeps its minus sign.
  EXPECT_NE(ErrorLog::Block("d", -2147467259, "", "").find("\tNUMBER : -2147467259\r\n"), std::string::npos);
}

TEST(ErrorLog, AppendsOneDatedBlockPerCall) {
  testkit::TempDir dir;
  const ErrorLog log(dir.file("Program.Log"));
  log.Append(13, "src1", "first");
  log.Append(6, "src2", "second");

  const std::string text = testkit::ReadAll(log.path());
  // Append takes the time itself, so each date is replaced by D before the text is compared with
  // blocks built for D.
  const std::regex dated("\tDATE   : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n");
  EXPECT_EQ(std::regex_replace(text, dated, "\tDATE   : D\r\n"),
            ErrorLog::Block("D", 13, "src1", "first") + ErrorLog::Block("D", 6, "src2", "second"));
}

TEST(ErrorLog, NeverRaisesWhenTheFileCannotBeWritten) {
  testkit::TempDir dir;
  // A folder under the log's own name cannot be opened for writing; the second path below fails
  // because its parent folders do not exist.
  std::filesystem::create_directory(dir.file("Program.Log"));
  EXPECT_NO_THROW(ErrorLog(dir.file("Program.Log")).Append(91, "s", "d"));
  EXPECT_NO_THROW(ErrorLog(dir.file("no/such/folder/Program.Log")).Append(91, "s", "d"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("Program.Log")));
}

// The size of the block that Append writes now: every date has the same length.
size_t AppendedSize(int32_t number, const std::string& source, const std::string& description) {
  return ErrorLog::Block(ErrorLog::Now(), number, source, description).size();
}

// A log that a block would take past the cap is rolled over to ".1", replacing an older ".1",
// and the block starts a new file; a block that fits is appended.
struct FullLogCase {
  const char* name;
  size_t excess;  // bytes the log would hold beyond the cap with the block appended
  bool rollsOver;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const FullLogCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class NearlyFullLog : public testing::TestWithParam<FullLogCase> {};

TEST_P(NearlyFullLog, RollsOverOnlyWhenTheBlockWouldPassTheCap) {
  testkit::TempDir dir;
  const std::string path = dir.file("Program.Log");
  const size_t block = AppendedSize(91, "src", "description");
  // Earlier text and new block together come to kMaxBytes + excess. The block is 165 bytes here,
  // so with an excess of 1 the file starts 164 bytes below the cap and the append would end one
  // byte past it.
  const std::string earlier(ErrorLog::kMaxBytes - block + GetParam().excess, 'x');
  testkit::WriteAll(path, earlier);
  // This text tells an untouched ".1" from one that the rollover replaced.
  testkit::WriteAll(path + ".1", "oldest");

  ErrorLog(path).Append(91, "src", "description");

  const std::string current = testkit::ReadAll(path);
  if (GetParam().rollsOver) {
    EXPECT_EQ(testkit::ReadAll(path + ".1"), earlier);
    EXPECT_EQ(current.size(), block);
  } else {
    EXPECT_EQ(testkit::ReadAll(path + ".1"), "oldest");
    EXPECT_EQ(current.size(), ErrorLog::kMaxBytes + GetParam().excess);
    EXPECT_EQ(current.substr(0, earlier.size()), earlier);
  }
  // With or without a rollover the file ends in the new block, whose first 15 characters are the
  // heading, its line break and the tab of the next line.
  EXPECT_EQ(current.substr(current.size() - block, 15), " -- ERROR --\r\n\t");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no third file
}

// The cap is inclusive: a log of exactly kMaxBytes is still appended to. With an excess of 4096
// the file is already 3931 bytes over the cap before the block is added.
INSTANTIATE_TEST_SUITE_P(Fills, NearlyFullLog,
                         testing::Values(FullLogCase{"FillsItExactly", 0, false},
                                         FullLogCase{"OneByteOver", 1, true},
                                         FullLogCase{"AlreadyOver", 4096, true}),
                         [](const testing::TestParamInfo<FullLogCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ErrorLog, ABlockLargerThanTheCapIsKeptWhole) {
  testkit::TempDir dir;
  const ErrorLog log(dir.file("Program.Log"));
  const std::string huge(ErrorLog::kMaxBytes + 10, 'h');
  // No earlier log exists to be moved aside, so the block is written whole and only the next
  // append rolls it over.
  log.Append(13, "src", huge);
  EXPECT_EQ(testkit::ReadAll(log.path()).size(), AppendedSize(13, "src", huge));
  EXPECT_FALSE(std::filesystem::exists(log.path() + ".1"));

  log.Append(6, "src", "next");
  EXPECT_EQ(testkit::ReadAll(log.path() + ".1").size(), AppendedSize(13, "src", huge));
  EXPECT_EQ(testkit::ReadAll(log.path()).size(), AppendedSize(6, "src", "next"));
}

// The blocks of a log text in order as (number, description); fails the test at the first
// piece that is not one whole block.
std::vector<std::pair<int32_t, std::string>> BlocksOf(const std::string& text) {
  static const std::regex layout(
      " -- ERROR --\r\n\tDATE   : [0-9: -]{19}\r\n\tNUMBER : (-?\\d+)\r\n\tSOURCE : [^\r\n]*\r\n"
      "\tDESCRIPTION: & ([^\r\n]*)\r\n-{60}\r\n");
  std::vector<std::pair<int32_t, std::string>> blocks;
  for (size_t at = 0; at < text.size();) {
    // The search starts one past the current heading, which it would otherwise find again, leaving
    // the loop in place. After the last heading find gives npos, and min turns that into the end
    // of the text.
    const size_t next = std::min(text.find(" -- ERROR --", at + 1), text.size());
    const std::string block = text.substr(at, next - at);
    std::smatch parts;
    if (!std::regex_match(block, parts, layout)) {
      ADD_FAILURE() << "not a whole block at " << at << ": " << block;
      break;
    }
    blocks.emplace_back(std::stoi(parts[1]), parts[2]);
    at = next;
  }
  return blocks;
}

TEST(ErrorLog, WritersOfSeveralProcessesLoseAndSplitNoBlock) {
  testkit::TempDir dir;
  const std::string path = dir.file("Program.Log");
  // Together more than the cap and less than twice it: the log rolls over exactly once.
  constexpr int kWriters = 4;
  // The 10000 blocks of 157 to 160 bytes make about 1.6 million bytes; a change to either count
  // must keep the total between one and two caps.
  constexpr int kBlocks = 2500;
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child ends through _exit, so it neither goes on to the remaining tests nor runs exit
    // handlers and flushes buffers copied from the parent.
    if (pid == 0) {
      const ErrorLog log(path);
      for (int i = 0; i < kBlocks; ++i) log.Append(writer, "writer", std::to_string(i));
      ::_exit(0);
    }
    writers.push_back(pid);
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // The rolled file holds the older blocks. Walking it before the current one lets nextOf, which
  // starts at 0 for each writer, count on across the rollover.
  const std::string rolled = testkit::ReadAll(path + ".1");
  const std::string current = testkit::ReadAll(path);
  EXPECT_GT(rolled.size(), ErrorLog::kMaxBytes / 2);
  EXPECT_LE(rolled.size(), ErrorLog::kMaxBytes);
  EXPECT_LE(current.size(), ErrorLog::kMaxBytes);
  std::map<int32_t, int> nextOf;  // each writer's blocks arrive in its own order
  for (const std::string* text : {&rolled, &current})
    for (const auto& [writer, description] : BlocksOf(*text))
      EXPECT_EQ(description, std::to_string(nextOf[writer]++));
  // Catches blocks missing from the end of a writer's sequence, which the loop above cannot
  // notice.
  for (int writer = 0; writer < kWriters; ++writer) EXPECT_EQ(nextOf[writer], kBlocks) << writer;
}

TEST(ErrorLogger, ModeZeroWritesTheFileModeOneTheConsole) {
  testkit::TempDir dir;
  std::ostringstream console;
  ErrorLogger logger(console);
  com::ComError error(13, "Type mismatch", " cA.B() ");
  const std::string base = dir.file("Program");
  // Of the three calls, mode 0 accounts for the one block in the file and mode 1 for the one on
  // the console, so mode 2 must add to neither.
  for (int32_t mode : {0, 1, 2})
    logger.LogError(0, "the description", "Flowquill", " cA.B()  frmC.D() ", error, mode, base, 1000000, 0,
                    "", 0);

  const std::regex dated("\tDATE   : [0-9: -]+\r\n");
  // The number comes from the error object, 13 and not the leading 0, while source and description
  // are the arguments passed and not the error's own.
  const std::string block = ErrorLog::Block("D", 13, " cA.B()  frmC.D() ", "the description");
  EXPECT_EQ(std::regex_replace(testkit::ReadAll(base + ".Log"), dated, "\tDATE   : D\r\n"), block);
  EXPECT_EQ(std::regex_replace(console.str(), dated, "\tDATE   : D\r\n"), block);
  // The error object is left as it was passed.
  EXPECT_EQ(error.number(), 13);
  EXPECT_EQ(error.source(), " cA.B() ");
  // A log that cannot be written loses its block quietly.
  EXPECT_NO_THROW(logger.LogError(0, "d", "t", "s", error, 0, dir.file("no/such/Program"), 0, 0, "", 0));
}

// Debug lines reach the console only when the environment asked for them as the logger was made.
TEST(ErrorLogger, DebugLinesAppearOnlyWhenAskedFor) {
  struct Case {
    const char* value;
    bool shown;
  };
  for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"1", true}, Case{"yes", true}}) {
    SCOPED_TRACE(std::string("FLOWQUILL_DEBUG=") + c.value);
    // The variable must be set before the logger below is constructed. An empty value and "0"
    // leave debug lines off; "1" and "yes" turn them on.
    testkit::ScopedEnv env("FLOWQUILL_DEBUG", c.value);
    std::ostringstream console;
    ErrorLogger logger(console);
    logger.LogDebug("UndoHistory", "levels 3, bytes stored 120");
    const std::regex line(
        "DEBUG [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} UndoHistory: levels 3, bytes stored 120\n");
    EXPECT_EQ(std::regex_match(console.str(), line), c.shown) << console.str();
    if (!c.shown) {
      EXPECT_EQ(console.str(), "");
    }
  }
}

}  // namespace
