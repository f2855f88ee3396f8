#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "log/ErrorLog.h"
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

}  // namespace
