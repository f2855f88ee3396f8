#pragma once

// What the benchmark programs share: timing, medians, a scratch folder and the bare libxml2
// parse that the layers are measured against.

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds of processor time the program has used so far, all its threads together. A step
// timed this way costs what it costs on a quiet machine: the time that other programs on a busy
// one take from it between two readings is not counted, which would otherwise weigh on steps of
// a millisecond or two far more than on long ones and move the ratios between them.
inline double CpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double CpuMsSince(double start) { return CpuMs() - start; }

// Medians rather than best times, so that one lucky or unlucky run on a busy machine moves
// neither side of a ratio.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t mid = v.size() / 2;
  return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// Runs `body` in a process of its own, forked from the program as it stands, and returns what
// the body returned: a value of plain data, sent back through a pipe. `usage`, when given, takes
// what that process used (its peak memory among others). Each run so starts from the same state
// of the program, whatever the runs before it left behind in memory. Raises when the body failed
// (`program` names the program in the report of its error) or the process did not end well.
template <class Result, class Body>
Result InOwnProcess(const char* program, Body&& body, struct rusage* usage = nullptr) {
  static_assert(std::is_trivially_copyable_v<Result>);
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    ::close(ends[0]);
    int status = 0;
    try {
      const Result result = body();
      if (::write(ends[1], &result, sizeof result) != ssize_t(sizeof result)) status = 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: a measured road failed: %s\n", program, e.what());
      status = 1;
    }
    std::fflush(nullptr);
    ::_exit(status);
  }
  ::close(ends[1]);
  Result result{};
  const ssize_t got = ::read(ends[0], &result, sizeof result);
  ::close(ends[0]);
  int status = 0;
  struct rusage own {};
  if (::wait4(child, &status, 0, &own) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      got != ssize_t(sizeof result))
    throw std::runtime_error("a measured road did not end well");
  if (usage) *usage = own;
  return result;
}

// libxml2's parse as a plain user of it asks for one (names in the document's dictionary, as the
// layer keeps them too), without the layer's blank-text pass (DropBlankText does that).
constexpr int kBareOptions = XML_PARSE_NONET | XML_PARSE_HUGE;

struct FreeDoc {
  void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};

// Whether the blank text `n` is a value of blanks: its element's only child, without a line break.
inline bool IsBlankValue(xmlNodePtr n) {
  return !n->prev && !n->next && !xmlStrchr(n->content, '\n') && !xmlStrchr(n->content, '\r');
}

// Drops the text nodes that hold only blanks and line breaks below `parent`, but for a value of
// blanks; CDATA stays.
inline void DropBlankText(xmlNodePtr parent) {
  xmlNodePtr n = parent->children;
  while (n) {
    xmlNodePtr next = n->next;
    if (n->type == XML_ELEMENT_NODE) {
      DropBlankText(n);
    } else if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n) && !IsBlankValue(n)) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    }
    n = next;
  }
}

// Opens and parses a file with libxml2 alone. Through a descriptor rather than xmlReadFile:
// the layer installs a process-wide external-entity loader that refuses every resource, and
// xmlReadFile opens the main file through that loader too.
inline xmlDocPtr BareRead(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  xmlDocPtr doc = xmlReadFd(fd, path.c_str(), nullptr, kBareOptions);
  ::close(fd);
  return doc;
}

// The bare parse of a file, with the blank-text pass that every load of the layer makes; in
// milliseconds.
inline double BareParse(const std::string& file) {
  Clock::time_point start = Clock::now();
  std::unique_ptr<xmlDoc, FreeDoc> doc(BareRead(file));
  if (!doc) throw std::runtime_error("libxml2 failed to parse " + file);
  DropBlankText(reinterpret_cast<xmlNodePtr>(doc.get()));
  return MsSince(start);
}

// The value of a numeric option, from `least` to a million; none when the text is no such number.
inline std::optional<int> ReadNumber(const char* text, int least) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < least || value > 1000000) return std::nullopt;
  return int(value);
}

// Reads "--name N" pairs into the numbers of `known` (each with its least value); false when an
// argument is no known option or its value is no such number.
inline bool ReadOptions(int argc, char** argv, const std::map<std::string, std::pair<int*, int>>& known) {
  for (int i = 1; i < argc; ++i) {
    const auto found = known.find(argv[i]);
    if (found == known.end() || i + 1 >= argc) return false;
    const std::optional<int> value = ReadNumber(argv[++i], found->second.second);
    if (!value) return false;
    *found->second.first = *value;
  }
  return true;
}

// The body of a benchmark's main: the usage (after the program's path) when the options were not
// read, else the run, a failed step reported under `program`. Returns the exit code.
template <class Options, class Run>
int Main(const char* program, const char* argv0, const std::optional<Options>& options, const char* usage,
         Run run) {
  if (!options) {
    std::fprintf(stderr, "usage: %s %s\n", argv0, usage);
    return 1;
  }
  try {
    run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s failed: %s\n", program, e.what());
    return 1;
  }
  return 0;
}

// The whole content of a file.
inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace bench
