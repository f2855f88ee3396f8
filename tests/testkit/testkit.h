#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "fs/temp_folder.h"

// Small helpers shared by the test programs.
namespace testkit {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir : public fs::TempFolder {
 public:
  TempDir() : fs::TempFolder("flowquill-test") {}
};

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A home folder of the test's own while the object lives: $HOME, with its ".config" made and
// named by $XDG_CONFIG_HOME.
class UserHome : public TempDir {
 public:
  UserHome();

 private:
  ScopedEnv home_;
  ScopedEnv config_;
};

// The path of a file under tests/fixtures.
std::string Fixture(const std::string& relative);
// The path of a file under the shipped data folder.
std::string DataPath(const std::string& relative);

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& text);
// Copies a file or a whole folder tree.
void CopyTree(const std::string& from, const std::string& to);

// Runs `body`, which must raise a ComError; returns it (a test failure otherwise).
com::ComError Catch(const std::function<void()>& body);

bool EndsWith(const std::string& text, const std::string& tail);

// A document whose elements nest `depth` levels deep (`depth` >= 1): a declaration on line 1,
// `root` on line 2, then one `n` element a line, so the element of level L stands on line
// L + 1. The deepest element holds the text "x".
std::string NestedDocument(const std::string& root, int depth);

// The exit status and the output (standard output and errors together) of a shell command.
std::pair<int, std::string> RunCommand(const std::string& command);

// True when LibreOffice's soffice is installed.
bool HasLibreOffice();
// Converts `files` to `format` ("pdf", "docx") into `outDir` with LibreOffice, headless, with a
// profile of its own inside `outDir` and a time limit; the exit status and the output.
std::pair<int, std::string> ConvertWithLibreOffice(const std::vector<std::string>& files,
                                                   const std::string& outDir, const std::string& format);
std::pair<int, std::string> ConvertToPdf(const std::vector<std::string>& files, const std::string& outDir);

}  // namespace testkit

// Expects `stmt` to raise error `number` whose source ends with `tail`.
#define EXPECT_COM_ERROR(stmt, num, tail)                                             \
  do {                                                                                \
    com::ComError e_ = testkit::Catch([&] { stmt; });                                 \
    EXPECT_EQ(e_.number(), (num)) << e_.description() << " / " << e_.source();        \
    EXPECT_TRUE(testkit::EndsWith(e_.source(), (tail)))                               \
        << "source: [" << e_.source() << "] expected to end with [" << (tail) << "]"; \
  } while (0)
