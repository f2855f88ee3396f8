#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;
struct zip_source;

// A zip package held in memory: its entries in their stored order, any of them read or
// replaced, and the whole written back with the entries that were not replaced copied as they
// were stored (compressed bytes unchanged).
namespace word {

// The most a package read from outside may hold once inflated: each part, and all of its parts
// together. A package over either is refused before any of it is inflated, and no part is ever
// inflated past the size its entry declares. `memoryBytes` bounds what its parts take in memory
// once parsed, together with the documents added into it and those opened under the same budget
// (word::Document::Open): a part of small elements takes twenty times its size parsed.
struct PackageLimits {
  uint64_t partBytes = uint64_t{64} << 20;
  uint64_t packageBytes = uint64_t{256} << 20;
  uint64_t memoryBytes = uint64_t{512} << 20;
};

// The setting of the settings file that gives `memoryBytes` in whole megabytes, which the refusals
// of a template over it name.
inline constexpr const char* kTemplateMemorySetting = "WordDocumentation/TemplateMemoryLimitMB";

// "64 MB" for 64 << 20 bytes, "1000 bytes" for a size that is no whole number of megabytes.
std::string SizeText(uint64_t bytes);

class ZipPackage {
 public:
  // A new package without entries.
  ZipPackage() = default;
  // Reads the zip in `bytes` (the file `path`). Raises 75 naming `path` when it is not a zip
  // archive, when an entry's name leaves the package ("../x", "/x", "C:\x"), when two entries
  // have one name (the message names it) and when the sizes its entries declare go over
  // `limits` (the message names the part and the limit).
  ZipPackage(std::string bytes, const std::string& path, const PackageLimits& limits = {});
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Entry names in stored order, new ones last.
  std::vector<std::string> Names() const;
  bool Has(const std::string& name) const;
  // The entry's uncompressed bytes (a replaced entry's new bytes); nullopt when absent. Raises
  // 75 naming the file and the part when the entry's data is damaged or inflates to more or
  // fewer bytes than it declares.
  std::optional<std::string> Read(const std::string& name) const;
  // Gives the entry new bytes, adding it when absent.
  void Put(const std::string& name, std::string bytes);

  // The package as zip bytes.
  std::string Write() const;

 private:
  void AddEntry(zip* out, const std::string& name) const;

  // Refuses an entry whose name or declared size the package may not hold; adds its size to
  // `total`.
  void CheckEntry(uint64_t index, const std::string& name, uint64_t& total) const;

  std::string bytes_;
  std::string path_;
  PackageLimits limits_;
  zip* archive_ = nullptr;
  std::vector<std::string> names_;
  std::map<std::string, std::string> replaced_;
};

}  // namespace word
