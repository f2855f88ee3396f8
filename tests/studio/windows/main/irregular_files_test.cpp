#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "cCustomize.h"
#include "cDocument.h"
#include "program_window.h"
#include "testkit.h"

namespace {

// What a path names instead of a document.
enum class Kind { Fifo, Device, Folder, Socket };
// How the user asks for it.
enum class Road { FileOpen, RecentFiles, CommandLine };

struct IrregularCase {
  Kind kind;
  Road road;
};

std::string NameOf(Kind kind) {
  switch (kind) {
    case Kind::Fifo:
      return "Fifo";
    case Kind::Device:
      return "Device";
    case Kind::Folder:
      return "Folder";
    default:
      return "Socket";
  }
}

std::string NameOf(Road road) {
  switch (road) {
    case Road::FileOpen:
      return "FileOpen";
    case Road::RecentFiles:
      return "RecentFiles";
    default:
      return "CommandLine";
  }
}

// Fails the test when the program has not come back within ten seconds: a pipe is then written
// to, which ends the open that waits on it, so that the test reports instead of hanging; any
// other wait cannot be ended, and the test program stops with a message.
class Watchdog {
 public:
  Watchdog(Kind kind, std::string path) : kind_(kind), path_(std::move(path)), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    thread_.join();
  }
  bool barked() const { return barked_; }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
    barked_ = true;
    if (kind_ == Kind::Fifo) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, "<", 1);
        ::close(fd);
        return;
      }
    }
    std::fprintf(stderr, "the program waits on %s and does not come back\n", path_.c_str());
    std::abort();
  }

  Kind kind_;
  std::string path_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::atomic<bool> barked_ = false;
  std::thread thread_;
};

// The program started as the user starts it, asked to open a path that names no regular file by
// one of the roads a document is opened by.
class IrregularFileHome : public studio_test::ProgramWindow {
 protected:
  void TearDown() override {
    ProgramWindow::TearDown();
    if (socket_ >= 0) ::close(socket_);
  }

  std::string Make(Kind kind) {
    switch (kind) {
      case Kind::Fifo: {
        const std::string path = folder.file("pipe.wfz");
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
        return path;
      }
      case Kind::Device:
        return "/dev/zero";
      case Kind::Folder: {
        const std::string path = folder.file("folder.wfz");
        std::filesystem::create_directory(path);
        return path;
      }
      default: {
        const std::string path = folder.file("socket.wfz");
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
        return path;
      }
    }
  }

  // Opens `path` by `road`; the program is started on the way.
  void OpenBy(Road road, const std::string& path) {
    switch (road) {
      case Road::FileOpen:
        ASSERT_TRUE(Start());
        ui.files.push_back(path);
        action("ID_Open")->trigger();
        break;
      case Road::RecentFiles:
        cCustomize().AddRecentUsedFile(path);
        ASSERT_TRUE(Start());
        ASSERT_NE(action("ID_MRU1"), nullptr);
        action("ID_MRU1")->trigger();
        break;
      case Road::CommandLine:
        withPath_ = std::make_unique<VireoStudio::QtProgramShell>(
            QStringList{"VireoStudio", QString::fromStdString(path)});
        ASSERT_TRUE(VireoStudio::General::Main(*withPath_));
        break;
    }
  }

  // The refusal the user was shown, in the language of the texts of `texts`.
  void ExpectRefusedNaming(const std::string& path, const std::string& text) {
    bool told = false;
    for (const ui::Message& message : ui.messages) told = told || message.text == "'" + path + "' " + text;
    EXPECT_TRUE(told) << (ui.messages.empty() ? "nothing was shown" : ui.messages.back().text);
    EXPECT_TRUE(app().Documents().empty());
  }

  // The window still answers: a timer set now fires within the next second.
  void ExpectResponsive() {
    bool fired = false;
    QTimer::singleShot(0, &window(), [&fired] { fired = true; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!fired && std::chrono::steady_clock::now() < until) QApplication::processEvents();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(window().isEnabled());
  }

  testkit::TempDir folder;
  int socket_ = -1;
  // The shell of a program started with the path on its command line; it outlives the program.
  std::unique_ptr<VireoStudio::QtProgramShell> withPath_;
};

class IrregularFiles : public IrregularFileHome, public testing::WithParamInterface<IrregularCase> {};

TEST_P(IrregularFiles, AreRefusedAtOnceNamingThePath) {
  UseLanguage("English", testkit::DataPath("languages"));
  const std::string path = Make(GetParam().kind);
  const auto started = std::chrono::steady_clock::now();
  {
    Watchdog watchdog(GetParam().kind, path);
    OpenBy(GetParam().road, path);
    EXPECT_FALSE(watchdog.barked()) << "the program waited on the path";
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  ExpectRefusedNaming(path,
                      "is not a file that can be opened: it is a folder, a pipe, a device or a socket.");
  ExpectResponsive();
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndRoads, IrregularFiles,
    testing::Values(
        IrregularCase{Kind::Fifo, Road::FileOpen}, IrregularCase{Kind::Fifo, Road::RecentFiles},
        IrregularCase{Kind::Fifo, Road::CommandLine}, IrregularCase{Kind::Device, Road::FileOpen},
        IrregularCase{Kind::Device, Road::RecentFiles}, IrregularCase{Kind::Device, Road::CommandLine},
        IrregularCase{Kind::Folder, Road::FileOpen}, IrregularCase{Kind::Folder, Road::RecentFiles},
        IrregularCase{Kind::Folder, Road::CommandLine}, IrregularCase{Kind::Socket, Road::FileOpen},
        IrregularCase{Kind::Socket, Road::RecentFiles}, IrregularCase{Kind::Socket, Road::CommandLine}),
    [](const testing::TestParamInfo<IrregularCase>& info) {
      return NameOf(info.param.kind) + "Through" + NameOf(info.param.road);
    });

// The same refusal in Spanish, by each road, for a pipe.
TEST_F(IrregularFileHome, APipeIsRefusedInSpanishByEveryRoad) {
  for (const Road road : {Road::FileOpen, Road::RecentFiles, Road::CommandLine}) {
    SCOPED_TRACE(NameOf(road));
    UseLanguage("Spanish", testkit::DataPath("languages"));
    const std::string path = folder.file("pipe " + NameOf(road) + ".wfz");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    {
      Watchdog watchdog(Kind::Fifo, path);
      OpenBy(road, path);
      EXPECT_FALSE(watchdog.barked());
    }
    ExpectRefusedNaming(
        path,
        "no es un archivo que se pueda abrir: es una carpeta, una tubería, un dispositivo o un socket.");
    ExpectResponsive();
    ui.messages.clear();
    VireoStudio::General::oApplication.reset();
    cCustomize().DeleteAllRecentUsed();
  }
}

}  // namespace
