#include "template_limits.h"

#include <filesystem>
#include <string>

#include "General.h"
#include "com/convert.h"

namespace prefs {

namespace {

// The megabytes of the setting at `path` as bytes, or `fallback`.
uint64_t Megabytes(const xml::Document& dom, const char* path, uint64_t fallback) {
  const xml::Node node = dom.selectSingleNode(std::string("/Settings/") + path);
  if (!node) return fallback;
  try {
    const int32_t megabytes = com::ToLong(node.text());
    return megabytes > 0 ? static_cast<uint64_t>(megabytes) << 20 : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

word::PackageLimits TemplateLimits() {
  word::PackageLimits limits;
  General::ReadDomSettings([&limits](const xml::Document& dom) {
    limits.partBytes = Megabytes(dom, "WordDocumentation/TemplatePartLimitMB", limits.partBytes);
    limits.packageBytes = Megabytes(dom, "WordDocumentation/TemplatePackageLimitMB", limits.packageBytes);
    limits.memoryBytes = Megabytes(dom, word::kTemplateMemorySetting, limits.memoryBytes);
  });
  return limits;
}

uint64_t DocumentOpenLimit() {
  uint64_t limit = uint64_t{512} << 20;
  General::ReadDomSettings(
      [&limit](const xml::Document& dom) { limit = Megabytes(dom, kDocumentOpenLimitSetting, limit); });
  return limit;
}

std::optional<OverOpenLimit> FileOverOpenLimit(const std::string& path) {
  constexpr uint64_t kMegabyte = uint64_t{1} << 20;
  std::error_code failed;
  const uintmax_t size = std::filesystem::file_size(path, failed);
  const uint64_t limit = DocumentOpenLimit();
  if (failed || size <= limit) return std::nullopt;
  return OverOpenLimit{(uint64_t(size) + kMegabyte - 1) / kMegabyte, limit / kMegabyte};
}

}  // namespace prefs
