#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// What every harness shares: how a broken property stops the run, a scratch folder that lives
// as long as the process, and whole-file reads and writes.
namespace fuzz {

// Stops the run with a short message when a property does not hold, so that libFuzzer keeps the
// input as a crash.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

// The input as text; libFuzzer's bytes may hold anything, zero bytes included.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void WriteAll(const std::string& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  Require(bool(out), "cannot write a scratch file");
}

// Writes through a new file renamed into place, so that each input is a file of its own (a new
// inode) and never the same file rewritten within one timestamp tick.
inline void ReplaceAll(const std::string& path, std::string_view content) {
  const std::string fresh = path + ".next";
  WriteAll(fresh, content);
  std::filesystem::rename(fresh, path);
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Require(bool(in), "cannot read a scratch file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
