// The plug-ins' error logs in the config folder: the six-line block, and the designer's roll-over
// when a log has grown to its cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "com/com_error.h"
#include "kit/ErrorLog.h"
#include "log/ErrorLog.h"
#include "testkit.h"

namespace {

TEST(PluginErrorLog, BlocksRollOverLikeTheDesignersLog) {
  testkit::TempDir home;
  testkit::ScopedEnv env("FLOWQUILL_HOME", home.path());
  const std::string log = home.file("VireoWebCall.Log");
  const com::ComError error(91, "line one\r\nline two", " cFormEngine.ShowForm() ");
  kit::AppendErrorBlock("VireoWebCall.Log", error, "  cFormEngine.Showform() ");
  const std::string block = testkit::ReadAll(log);
  EXPECT_EQ(block.rfind(" -- ERROR --\r\n\tDATE   : ", 0), 0u) << block;
  EXPECT_NE(block.find("\r\n\tNUMBER : 91\r\n\tSOURCE :  cFormEngine.ShowForm()   cFormEngine.Showform() \r\n"
                       "\tDESCRIPTION: & line one line two\r\n" +
                       std::string(60, '-') + "\r\n"),
            std::string::npos)
      << block;

  // A log at its cap moves to "<log>.1" before the next block; the new log holds that block alone.
  testkit::WriteAll(log, std::string(ErrorLog::kMaxBytes - 10, 'x'));
  kit::AppendErrorBlock("VireoWebCall.Log", error, " next ");
  EXPECT_EQ(std::filesystem::file_size(log + ".1"), ErrorLog::kMaxBytes - 10);
  EXPECT_EQ(testkit::ReadAll(log).size(),
            block.size() - std::string("  cFormEngine.Showform() ").size() + std::string(" next ").size());
  for (int i = 0; i < 20000; ++i) kit::AppendErrorBlock("VireoWebCall.Log", error, " again ");
  EXPECT_LE(std::filesystem::file_size(log), ErrorLog::kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(log + ".1"), ErrorLog::kMaxBytes);
}

}  // namespace
