// Runs the documentation generator once, as the designer runs it, in a process of its own, so
// that a test can tell how the run ended (a crash included) and how much memory it took.
//
// Usage: docs_generation_probe PROCESS.xml OUT.docx DOCUMENTATION LANGUAGE TEMPLATES REPORT
// Prints "written" and exits 0, or prints the error's number, description and source, one a
// line, and exits 1; either way it prints last "peak N kB", the most memory it held.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "com/com_error.h"
#include "com/location.h"
#include "docs/Engine.h"
#include "fs/files.h"

namespace {

// The most memory this program held since it started, as the kernel tells it. Read here rather
// than from the parent's wait: a process started by vfork or fork counts its parent's memory
// up to its exec there.
std::string Peak() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return "peak " + line.substr(line.find_first_not_of(" \t", 6));
  return "peak unknown";
}

int Run(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s PROCESS.xml OUT.docx DOCUMENTATION LANGUAGE TEMPLATES REPORT\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  try {
    const std::optional<std::string> process = fs::ReadFile(argv[1]);
    if (!process)
      throw com::ComError(com::kFileNotFound, std::string("The file ") + argv[1] + " cannot be read");
    docs::Engine().GenerateDocumentations(*process, argv[2], argv[3], argv[4], argv[5], std::atoi(argv[6]));
    std::printf("written\n");
    return 0;
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    std::printf("%d\n%s\n%s\n", error.number(), error.description().c_str(), error.source().c_str());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  std::printf("%s\n", Peak().c_str());
  return status;
}
