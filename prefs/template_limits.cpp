#include "template_limits.h"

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

}  // namespace prefs
