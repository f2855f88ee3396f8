#pragma once

#include <string>
#include <string_view>

namespace fs {

// A fresh folder of its own under the system's temporary folder, named from `prefix`, removed
// with everything in it when the object goes (also where a test took its write rights away).
// Only its owner may enter it (mode 0700). The attribute editor keeps a stored file there while
// the desktop opens it; tests, benches and fuzz harnesses use it as a scratch folder.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

}  // namespace fs
