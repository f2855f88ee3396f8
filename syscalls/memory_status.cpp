#include "memory_status.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace syscalls {

namespace {

// The value in bytes of the line `name` ("MemTotal") of a meminfo text; 0 when it is missing.
uint64_t Field(std::string_view text, std::string_view name) {
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':')
      continue;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    uint64_t value = 0;
    auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc()) return 0;
    const bool inKb =
        std::string_view(rest, line.data() + line.size() - rest).find("kB") != std::string_view::npos;
    return inKb ? value * 1024 : value;
  }
  return 0;
}

}  // namespace

MemoryStatus ParseMemInfo(std::string_view text) {
  MemoryStatus status;
  status.totalPhysical = Field(text, "MemTotal");
  status.availablePhysical = std::min(Field(text, "MemAvailable"), status.totalPhysical);
  status.totalPageFile = Field(text, "SwapTotal");
  status.availablePageFile = std::min(Field(text, "SwapFree"), status.totalPageFile);
  status.totalVirtual = status.totalPhysical + status.totalPageFile;
  status.availableVirtual = status.availablePhysical + status.availablePageFile;
  if (status.totalPhysical > 0)
    status.memoryLoad =
        int32_t((status.totalPhysical - status.availablePhysical) * 100 / status.totalPhysical);
  return status;
}

MemoryStatus CurrentMemoryStatus() {
  std::ifstream in("/proc/meminfo");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMemInfo(text.str());
}

std::string GroupedNumber(uint64_t value, const std::string& separator) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string MemoryReport(const MemoryStatus& status, const std::string& separator) {
  auto line = [&](const char* label, uint64_t bytes) {
    return label + GroupedNumber(bytes / 1024, separator) + " KB\r\n";
  };
  return line("Total Installed RAM: ", status.totalPhysical) +
         line("Free Physical RAM: ", status.availablePhysical) +
         line("Total Virtual Memory: ", status.totalVirtual) +
         line("Available Virtual Memory: ", status.availableVirtual);
}

// Read from the locale the environment names at each call, without changing the program's.
std::string UserGroupSeparator() {
  std::string separator;
  if (locale_t user = ::newlocale(LC_NUMERIC_MASK, "", locale_t(0)); user != locale_t(0)) {
    separator = ::nl_langinfo_l(THOUSEP, user);
    ::freelocale(user);
  }
  return separator.empty() ? "," : separator;
}

}  // namespace syscalls
