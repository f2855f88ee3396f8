#pragma once

// Zip files written byte by byte, so that a test can make the packages no zip library would
// write: entries that claim sizes they do not have, data that inflates far past what it claims,
// names that leave the package.

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace docs_test {

struct ZipEntry {
  std::string name;
  std::string data;  // as stored: raw deflate data when `deflated`
  bool deflated = false;
  uint32_t declaredSize = 0;  // what both headers claim the entry holds once inflated
  uint32_t crc = 0;
};

// An entry stored as it is, with its true size and checksum.
inline ZipEntry Stored(const std::string& name, const std::string& data) {
  const auto crc = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
  return {name, data, false, static_cast<uint32_t>(data.size()), crc};
}

namespace detail {

inline void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The fields a local header and a central directory record share, from "version needed" to
// the name's length and the extra field's length.
inline void PutCommon(std::string& out, const ZipEntry& e) {
  Put16(out, 20);                  // version needed
  Put16(out, 0);                   // flags
  Put16(out, e.deflated ? 8 : 0);  // method
  Put16(out, 0);                   // time
  Put16(out, 0x21);                // date: 1980-01-01
  Put32(out, e.crc);
  Put32(out, static_cast<uint32_t>(e.data.size()));
  Put32(out, e.declaredSize);
  Put16(out, static_cast<uint32_t>(e.name.size()));
  Put16(out, 0);  // extra field
}

// Deflates `input` into `out` with `flush`.
inline void Deflate(z_stream& z, const std::string& input, int flush, std::string& out) {
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  z.avail_in = static_cast<uInt>(input.size());
  char buffer[1 << 16];
  do {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    if (deflate(&z, flush) == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    out.append(buffer, sizeof buffer - z.avail_out);
  } while (z.avail_out == 0);
}

}  // namespace detail

// The zip file of `entries` in order: local headers and data, the central directory, its end.
inline std::string ZipBytes(const std::vector<ZipEntry>& entries) {
  std::string out;
  std::vector<uint32_t> offsets;
  for (const ZipEntry& e : entries) {
    offsets.push_back(static_cast<uint32_t>(out.size()));
    detail::Put32(out, 0x04034b50);
    detail::PutCommon(out, e);
    out += e.name;
    out += e.data;
  }
  const auto directory = static_cast<uint32_t>(out.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    detail::Put32(out, 0x02014b50);
    detail::Put16(out, 20);  // version made by
    detail::PutCommon(out, entries[i]);
    detail::Put16(out, 0);  // comment
    detail::Put16(out, 0);  // disk
    detail::Put16(out, 0);  // internal attributes
    detail::Put32(out, 0);  // external attributes
    detail::Put32(out, offsets[i]);
    out += entries[i].name;
  }
  const auto directorySize = static_cast<uint32_t>(out.size()) - directory;
  detail::Put32(out, 0x06054b50);
  detail::Put16(out, 0);
  detail::Put16(out, 0);
  detail::Put16(out, static_cast<uint32_t>(entries.size()));
  detail::Put16(out, static_cast<uint32_t>(entries.size()));
  detail::Put32(out, directorySize);
  detail::Put32(out, directory);
  detail::Put16(out, 0);
  return out;
}

// Raw deflate data that inflates to `prefix`, `repeat` times `chunk`, then `suffix`, made
// without ever holding what it inflates to: after a full flush the compressor starts afresh, so
// the chunk compresses to the same bytes each time and is compressed once.
inline std::string Inflating(const std::string& prefix, const std::string& chunk, uint32_t repeat,
                             const std::string& suffix) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::string out, once;
  detail::Deflate(z, prefix, Z_FULL_FLUSH, out);
  detail::Deflate(z, chunk, Z_FULL_FLUSH, once);
  for (uint32_t i = 0; i < repeat; ++i) out += once;
  detail::Deflate(z, suffix, Z_FINISH, out);
  deflateEnd(&z);
  return out;
}

}  // namespace docs_test
