// Process documents larger than the setting `Documents/OpenLimitMB` allows are refused before
// they are read; the others open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "document_home.h"
#include "settings_access.h"

namespace {

using studio_test::DocumentHome;

constexpr int64_t kMegabyte = int64_t{1} << 20;

// A number of kilobytes from /proc/self/status ("VmHWM:", "VmRSS:").
int64_t StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size()));
  return -1;
}

// How much more memory than it held before `body` a process of its own, forked from this one,
// held at its peak while `body` ran, in bytes; -1 when that cannot be measured.
int64_t PeakGrowthInOwnProcess(const std::function<void()>& body) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    // Starts the peak afresh from what the process holds now.
    std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    const bool cleared = clear && std::fputs("5", clear) >= 0 && std::fclose(clear) == 0;
    const int64_t before = StatusKilobytes("VmRSS:");
    try {
      body();
    } catch (...) {
    }
    const int64_t growth = cleared ? (StatusKilobytes("VmHWM:") - before) * 1024 : -1;
    const bool sent = ::write(ends[1], &growth, sizeof growth) == ssize_t(sizeof growth);
    ::_exit(sent ? 0 : 1);
  }
  ::close(ends[1]);
  int64_t growth = -1;
  if (child < 0 || ::read(ends[0], &growth, sizeof growth) != ssize_t(sizeof growth)) growth = -1;
  ::close(ends[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return growth;
}

class DocumentOpenLimit : public DocumentHome {
 protected:
  // The example followed by `padding` bytes, which a hole of the file holds when `sparse`.
  std::string Padded(const std::string& name, int64_t size, bool sparse) {
    const std::string path = Example(name);
    if (!sparse) {
      std::ofstream out(path, std::ios::app | std::ios::binary);
      out << "<!--" << std::string(size_t(size - std::filesystem::file_size(path) - 7), 'x') << "-->";
      return path;
    }
    const int fd = ::open(path.c_str(), O_WRONLY);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
  }

  std::string Refusal(const std::string& path) {
    std::unique_ptr<cDocument> document = NewDocument();
    return testkit::Catch([&] { document->DocLoad(1, path); }).description();
  }
};

// A 1 GiB file with the shipped limit of 512 MB: refused at once, without reading it.
TEST_F(DocumentOpenLimit, AGibibyteIsRefusedAtOnceWithoutMemory) {
  const std::string path = Padded("huge.wfz", 1024 * kMegabyte, true);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Refusal(path), "'" + path +
                               "' cannot be opened: it is 1024 MB, more than the 512 MB that the setting " +
                               "Documents/OpenLimitMB allows");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(window, nullptr);

  const int64_t growth = PeakGrowthInOwnProcess([&] { NewDocument()->DocLoad(1, path); });
  ASSERT_GE(growth, 0);
  EXPECT_LT(growth, 100 * kMegabyte) << growth / kMegabyte << " MB";
}

// The setting is read at each open: a file of 2 MB is refused under 1 MB and opens under 2 MB.
TEST_F(DocumentOpenLimit, TheSettingDecides) {
  const std::string path = Padded("padded.wfz", 2 * kMegabyte - 100, false);
  prefs::WriteSetting("Documents/OpenLimitMB", "1");
  EXPECT_EQ(Refusal(path), "'" + path +
                               "' cannot be opened: it is 2 MB, more than the 1 MB that the setting " +
                               "Documents/OpenLimitMB allows");
  prefs::WriteSetting("Documents/OpenLimitMB", "2");
  std::unique_ptr<cDocument> document = NewDocument();
  EXPECT_TRUE(document->DocLoad(1, path));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
