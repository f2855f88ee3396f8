#include "modFnc.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "com/location.h"
#include "proxies/modFnc.h"

namespace kit::modFnc {

namespace {

constexpr size_t kGuidBytes = 16;

// Reads all 16 bytes from the system's random source; false when it gives fewer.
bool RandomBytes(std::array<uint8_t, kGuidBytes>& bytes) {
  size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got <= 0) return false;
    filled += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

std::unique_ptr<com::Dispatch> CreateObject(const std::string& pClassName, const std::string& pServerName) {
  return ::modFnc::CreateObject(pClassName, pServerName);
}

std::string GUIDCreate() {
  return com::WithLocation(" modFnc.GUIDCreate() ", [] {
    std::array<uint8_t, kGuidBytes> bytes{};
    if (!RandomBytes(bytes)) return std::string();
    // The version (4, random) and the variant (RFC 4122), as the system's own GUIDs carry them.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    text.reserve(kGuidBytes * 2);
    for (uint8_t byte : bytes) {
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02X", byte);
      text += digits;
    }
    return text;
  });
}

}  // namespace kit::modFnc
