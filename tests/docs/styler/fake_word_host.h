#pragma once

#include <string>
#include <vector>

#include "styler/WordHost.h"

namespace styler_test {

// A word host for tests: it records the documents it was asked to open instead of starting a
// program, and sees a document as open by its lock file, as the desktop host does.
class FakeWordHost final : public styler::WordHost {
 public:
  void OpenInEditor(const std::string& pPath) override { opened.push_back(pPath); }
  bool IsOpen(const std::string& pPath) const override { return styler::HasLockFile(pPath); }

  std::vector<std::string> opened;
};

}  // namespace styler_test

using styler_test::FakeWordHost;
