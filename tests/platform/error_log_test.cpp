#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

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
  EXPECT_NE(ErrorLog::Block("d", -2147467259, "", "").find("\tNUMBER : -2147467259\r\n"), std::string::npos);
}

TEST(ErrorLog, AppendsOneDatedBlockPerCall) {
  testkit::TempDir dir;
  const ErrorLog log(dir.file("Program.Log"));
  log.Append(13, "src1", "first");
  log.Append(6, "src2", "second");

  const std::string text = testkit::ReadAll(log.path());
  const std::regex dated("\tDATE   : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n");
  EXPECT_EQ(std::regex_replace(text, dated, "\tDATE   : D\r\n"),
            ErrorLog::Block("D", 13, "src1", "first") + ErrorLog::Block("D", 6, "src2", "second"));
}

TEST(ErrorLog, NeverRaisesWhenTheFileCannotBeWritten) {
  testkit::TempDir dir;
  std::filesystem::create_directory(dir.file("Program.Log"));
  EXPECT_NO_THROW(ErrorLog(dir.file("Program.Log")).Append(91, "s", "d"));
  EXPECT_NO_THROW(ErrorLog(dir.file("no/such/folder/Program.Log")).Append(91, "s", "d"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("Program.Log")));
}

TEST(ErrorLogger, ModeZeroWritesTheFileModeOneTheConsole) {
  testkit::TempDir dir;
  std::ostringstream console;
  ErrorLogger logger(console);
  com::ComError error(13, "Type mismatch", " cA.B() ");
  const std::string base = dir.file("Program");
  for (int32_t mode : {0, 1, 2})
    logger.LogError(0, "the description", "Flowquill", " cA.B()  frmC.D() ", error, mode, base, 1000000, 0,
                    "", 0);

  const std::regex dated("\tDATE   : [0-9: -]+\r\n");
  const std::string block = ErrorLog::Block("D", 13, " cA.B()  frmC.D() ", "the description");
  EXPECT_EQ(std::regex_replace(testkit::ReadAll(base + ".Log"), dated, "\tDATE   : D\r\n"), block);
  EXPECT_EQ(std::regex_replace(console.str(), dated, "\tDATE   : D\r\n"), block);
  // The error object is left as it was passed.
  EXPECT_EQ(error.number(), 13);
  EXPECT_EQ(error.source(), " cA.B() ");
  // A log that cannot be written loses its block quietly.
  EXPECT_NO_THROW(logger.LogError(0, "d", "t", "s", error, 0, dir.file("no/such/Program"), 0, 0, "", 0));
}

}  // namespace
