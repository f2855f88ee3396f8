#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "styler/WordHost.h"

namespace styler_test {

// True when a word processor's lock file lies beside the document: ".~lock.<name>#" as
// LibreOffice writes it, or "~$<name>" as Word does.
inline bool LockFileBeside(const std::string& pPath) {
  const std::filesystem::path path(pPath);
  const std::string name = path.filename().string();
  return std::filesystem::exists(path.parent_path() / (".~lock." + name + "#")) ||
         std::filesystem::exists(path.parent_path() / ("~$" + name));
}

// A word host that opens nothing: it records the documents it was asked to open and reports
// a document open while its lock file lies beside it.
class FakeWordHost final : public styler::WordHost {
 public:
  void OpenInEditor(const std::string& pPath) override { opened.push_back(pPath); }
  bool IsOpen(const std::string& pPath) const override { return LockFileBeside(pPath); }

  std::vector<std::string> opened;
};

}  // namespace styler_test
