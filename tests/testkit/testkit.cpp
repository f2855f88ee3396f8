/*
 * Holds the helpers the test programs share: scoped environment changes, whole-file reading and
 * writing, error catching, nested XML and shell commands. The LibreOffice conversions build one
 * command line and pass it to RunCommand, which gathers everything the command prints.
 */
#include "testkit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testkit {

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  // A variable that was unset leaves old_ without a value, so the destructor removes it again
  // instead of setting it to "".
  if (const char* old = std::getenv(name)) old_ = old;
  ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

// The folder is a base class, so it exists before path() and file() are used here. The members go
// before the base, so both variables are restored before the folder is removed.
UserHome::UserHome() : home_("HOME", path()), config_("XDG_CONFIG_HOME", file(".config")) {
  std::filesystem::create_directories(file(".config"));
}

std::string Fixture(const std::string& relative) { return std::string(FLOWQUILL_FIXTURES) + "/" + relative; }

std::string DataPath(const std::string& relative) { return std::string(FLOWQUILL_DATA_DIR) + "/" + relative; }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that is empty or cannot be opened gives "".
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

void CopyTree(const std::string& from, const std::string& to) {
  std::filesystem::copy(
      from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

com::ComError Catch(const std::function<void()>& body) {
  try {
    body();
  } catch (const com::ComError& e) {
    return e;
  }
  ADD_FAILURE() << "expected an error, none was raised";
  // ADD_FAILURE does not stop the test, so the caller still gets an error to look at. Exceptions
  // of other types pass through.
  return com::ComError(0, "no error");
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size is compared first, as the subtraction would wrap round for a text shorter than the
  // tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string NestedDocument(const std::string& root, int depth) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">";
  text.reserve(text.size() + size_t(depth) * 8 + root.size() + 8);
  // The root is level 1, so depth 3 adds two `n` elements and depth 1 none.
  for (int level = 2; level <= depth; ++level) text += "\n<n>";
  text += "x";
  for (int level = 2; level <= depth; ++level) text += "</n>";
  return text + "</" + root + ">\n";
}

std::pair<int, std::string> RunCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  std::string output;
  char buffer[512];
  while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  return {pclose(pipe), output};
}

bool HasLibreOffice() { return std::filesystem::exists("/usr/bin/soffice"); }

std::pair<int, std::string> ConvertWithLibreOffice(const std::vector<std::string>& files,
                                                   const std::string& outDir, const std::string& format) {
  std::string command = "timeout 120 /usr/bin/soffice -env:UserInstallation=file://" + outDir +
                        "/lo-profile --headless --convert-to '" + format + "' --outdir '" + outDir + "'";
  for (const std::string& file : files) command += " '" + file + "'";
  return RunCommand(command);
}

std::pair<int, std::string> ConvertToPdf(const std::vector<std::string>& files, const std::string& outDir) {
  return ConvertWithLibreOffice(files, outDir, "pdf");
}

}  // namespace testkit
