#pragma once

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

class ZipPackage {
 public:
  // A new package without entries.
  ZipPackage() = default;
  // Reads the zip in `bytes`; raises 75 naming `path` when it is not a zip archive.
  ZipPackage(std::string bytes, const std::string& path);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Entry names in stored order, new ones last.
  std::vector<std::string> Names() const;
  bool Has(const std::string& name) const;
  // The entry's uncompressed bytes (a replaced entry's new bytes); nullopt when absent.
  std::optional<std::string> Read(const std::string& name) const;
  // Gives the entry new bytes, adding it when absent.
  void Put(const std::string& name, std::string bytes);

  // The package as zip bytes.
  std::string Write() const;

 private:
  void AddEntry(zip* out, const std::string& name) const;

  std::string bytes_;
  zip* archive_ = nullptr;
  std::vector<std::string> names_;
  std::map<std::string, std::string> replaced_;
};

}  // namespace word
