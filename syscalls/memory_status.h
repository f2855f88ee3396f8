#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The machine's memory as the hardware calls report it.
namespace syscalls {

// Counts of bytes. Virtual memory is what programs can be given in all: the physical memory and
// the swap space together; the page file is the swap space.
struct MemoryStatus {
  uint64_t totalPhysical = 0;
  uint64_t availablePhysical = 0;
  uint64_t totalVirtual = 0;
  uint64_t availableVirtual = 0;
  uint64_t totalPageFile = 0;
  uint64_t availablePageFile = 0;
  int32_t memoryLoad = 0;  // percent of the physical memory in use
};

// The status from a text in the form of /proc/meminfo ("MemTotal:  16318912 kB" lines).
MemoryStatus ParseMemInfo(std::string_view text);

// The status of this machine now (all zero when /proc/meminfo cannot be read).
MemoryStatus CurrentMemoryStatus();

// `value` in decimal with its digits grouped by three with `separator` ("3,145,728").
std::string GroupedNumber(uint64_t value, const std::string& separator);

// The four report lines, each ending with CR LF: total and free physical memory, total and
// available virtual memory, in KB (1024 bytes, rounded down) grouped with `separator`.
std::string MemoryReport(const MemoryStatus& status, const std::string& separator);

// The digit-group separator of the user's locale, "," when the locale has none (the C locale).
std::string UserGroupSeparator();

}  // namespace syscalls
