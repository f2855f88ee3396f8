#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cMsgHook.h"
#include "msg_channel.h"
#include "testkit.h"

extern char** environ;

namespace {

using bridge::Delivery;
using bridge::kMaxMessageBytes;

std::string Hex(const std::string& bytes) {
  std::string hex;
  char pair[3];
  for (unsigned char c : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", c);
    hex += pair;
  }
  return hex;
}

// The second program, started with its commands; Output() waits for it and gives its lines.
class Peer {
 public:
  explicit Peer(const std::vector<std::string>& commands) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{const_cast<char*>(MSG_PEER)};
    for (const std::string& command : commands) argv.push_back(const_cast<char*>(command.c_str()));
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, MSG_PEER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    out_ = pipeEnds[0];
  }
  ~Peer() { Output(); }

  std::string Output() {
    if (out_ < 0) return output_;
    char buffer[256];
    for (ssize_t got; (got = ::read(out_, buffer, sizeof buffer)) > 0;) output_.append(buffer, size_t(got));
    ::close(out_);
    out_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    return output_;
  }

 private:
  pid_t pid_ = 0;
  int out_ = -1;
  std::string output_;
};

// What the receiving window's handler saw of one message.
struct Received {
  uint32_t message = 0;
  int32_t wParam = 0;
  int32_t option = 0;
  std::string text;
  size_t bytes = 0;
  int32_t error = 0;  // the number GetDataMsg raised, 0 when it answered
};

Delivery Receive(bridge::MsgWindow& window, std::vector<Received>& into) {
  return window.ReceiveOne(
      [&](uint32_t message, int32_t wParam, int32_t lParam) {
        Received got;
        got.message = message;
        got.wParam = wParam;
        if (message == bridge::kWmCopyData) {
          got.bytes = bridge::ReceivedCopyData(lParam)->payload.size();
          try {
            got.option = cMsgHook().GetDataMsg(lParam, got.text);
          } catch (const com::ComError& e) {
            got.error = e.number();
          }
        }
        into.push_back(got);
      },
      10000);
}

class Channel : public testing::Test {
 protected:
  testkit::TempDir runtime;
  testkit::ScopedEnv env{"XDG_RUNTIME_DIR", runtime.path()};
};

TEST_F(Channel, TwoProgramsExchangeTextMessages) {
  const std::string atBound(kMaxMessageBytes - 1, 'x');
  const std::string overBound(kMaxMessageBytes, 'y');
  struct Case {
    const char* what;
    std::string kind, option, text;
    std::string sent;  // the text as the second program is told it, when not in hex
    bool arrives;
    std::string readBack;
    int32_t optionBack, error;
    size_t bytes;
  };
  const std::vector<Case> cases = {
      {"text with option", "copy", "7", "abc", "", true, "abc", 7, 0, 4},
      {"no option gives 0", "copy", "-", "abc", "", true, "abc", 0, 0, 4},
      {"empty text goes as one zero byte", "copy", "3", "", "", true, "", 3, 0, 1},
      {"non-ASCII text", "copy", "1", "Grüße, ñandú", "", true, "Grüße, ñandú", 1, 0, 17},
      {"at the length bound", "copy", "2", atBound, std::to_string(atBound.size()) + "*78", true, atBound, 2,
       0, kMaxMessageBytes},
      {"over the bound is refused", "copy", "2", overBound, std::to_string(overBound.size()) + "*79", false,
       "", 0, 0, 0},
      {"sender without terminator keeps its last byte", "raw", "5", "abc", "", true, "abc", 5, 0, 3},
      {"sender with terminator", "raw", "6", std::string("ab\0", 3), "", true, "ab", 6, 0, 3},
      {"a message without bytes", "raw", "8", "", "", true, "", 0, com::kSubscriptOutOfRange, 0},
  };
  bridge::MsgWindow window(4711);
  std::vector<std::string> commands;
  std::string expectedOutput;
  for (const Case& c : cases) {
    commands.push_back(c.kind + ":4711:99:" + c.option + ":" + (c.sent.empty() ? Hex(c.text) : c.sent));
    expectedOutput += c.arrives ? "ok\n" : "error 5\n";
  }
  commands.push_back("destroy:4711");
  expectedOutput += "ok\n";
  Peer peer(commands);

  std::vector<Received> received;
  for (const Case& c : cases) {
    if (c.arrives) {
      ASSERT_EQ(Receive(window, received), Delivery::Handled) << c.what;
    }
  }
  ASSERT_EQ(Receive(window, received), Delivery::Handled);
  EXPECT_EQ(peer.Output(), expectedOutput);

  size_t next = 0;
  for (const Case& c : cases) {
    if (!c.arrives) continue;
    const Received& got = received.at(next++);
    EXPECT_EQ(got.message, bridge::kWmCopyData) << c.what;
    EXPECT_EQ(got.wParam, 99) << c.what;
    EXPECT_EQ(got.text, c.readBack) << c.what;
    EXPECT_EQ(got.option, c.optionBack) << c.what;
    EXPECT_EQ(got.error, c.error) << c.what;
    EXPECT_EQ(got.bytes, c.bytes) << c.what;
  }
  EXPECT_EQ(received.back().message, bridge::kWmDestroy);
  EXPECT_EQ(received.back().wParam, 0);
}

// Connects to the window's socket as a sender of our own making and writes `bytes`.
void SendBytes(int32_t hwnd, const std::string& bytes) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = bridge::WindowSocketPath(hwnd);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
  ::close(fd);
}

std::string Header(uint32_t message, uint32_t cbData) {
  const bridge::MsgHeader header{message, 1, 0, cbData};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}

TEST_F(Channel, TheReceiverDropsBrokenMessagesUnhandled) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"header cut short", Header(bridge::kWmCopyData, 3).substr(0, 6)},
      {"payload shorter than announced", Header(bridge::kWmCopyData, 10) + "abc"},
      {"announces more than the bound", Header(bridge::kWmCopyData, kMaxMessageBytes + 1) + "abc"},
      {"unknown message", Header(0x0111, 0)},
  };
  bridge::MsgWindow window(12);
  for (const Case& c : cases) {
    SendBytes(12, c.bytes);
    std::vector<Received> received;
    EXPECT_EQ(Receive(window, received), Delivery::Malformed) << c.what;
    EXPECT_TRUE(received.empty()) << c.what;
  }
  // The window goes on taking sound messages.
  SendBytes(12, Header(bridge::kWmCopyData, 3) + std::string("ok\0", 3));
  std::vector<Received> received;
  EXPECT_EQ(Receive(window, received), Delivery::Handled);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "ok");
}

std::optional<uid_t> ForeignUser(int) { return ::getuid() + 1; }

// Presents every peer as a process of another user while it lives.
struct ForeignPeers {
  ForeignPeers() { bridge::SetPeerUserReader(&ForeignUser); }
  ~ForeignPeers() { bridge::SetPeerUserReader(nullptr); }
};

TEST_F(Channel, PeersOfAnotherUserAreRefusedOnBothEnds) {
  bridge::MsgWindow window(21);
  {
    const ForeignPeers foreign;
    // A sender of another user is sent away unread; the second program goes on normally.
    Peer peer({"copy:21:5:1:" + Hex("secret")});
    std::vector<Received> received;
    EXPECT_EQ(Receive(window, received), Delivery::RefusedPeer);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(peer.Output(), "ok\n");
    // A window of another user is never written to.
    EXPECT_COM_ERROR(cMsgHook().SendDataMsg(5, 21, "secret"), com::kPermissionDenied,
                     " cMsgHook.SendDataMsg() ");
  }
  // The refused send left only a connection without a message behind.
  EXPECT_EQ(window.ReceiveOne([&](uint32_t, int32_t, int32_t) { FAIL(); }, 0), Delivery::Malformed);
}

TEST_F(Channel, MessagesOutsideAHandlerAndToNoWindow) {
  std::string text = "kept";
  EXPECT_COM_ERROR(cMsgHook().GetDataMsg(12345, text), com::kInvalidProcedureCall, " cMsgHook.GetDataMsg() ");
  EXPECT_EQ(text, "kept");
  // No window listens under this handle: the message is lost without an error.
  cMsgHook().SendDataMsg(1, 999, "nobody");
  cMsgHook().SendDestroyMsg(999);
  EXPECT_COM_ERROR(cMsgHook().SendDataMsg(1, 999, std::string(kMaxMessageBytes, 'z')),
                   com::kInvalidProcedureCall, " cMsgHook.SendDataMsg() ");
}

TEST_F(Channel, SocketsLiveInAPrivateFolderOfTheUser) {
  bridge::MsgWindow window(31);
  const std::string folder = runtime.path() + "/flowquill";
  EXPECT_EQ(bridge::ChannelFolder(), folder);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((folder + "/31.sock").c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A second live window under the same handle is refused; a socket left behind is replaced.
  EXPECT_COM_ERROR(bridge::MsgWindow{31}, com::kPathFileAccessError, "MsgWindow");
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = folder + "/32.sock";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  bridge::MsgWindow replacing(32);
  EXPECT_EQ(replacing.Handle(), 32);
}

TEST_F(Channel, TheRuntimeFolderIsUsedOnlyWhenPrivate) {
  ASSERT_EQ(::chmod(runtime.path().c_str(), 0755), 0);
  EXPECT_EQ(bridge::ChannelFolder(), "/tmp/flowquill-" + std::to_string(::getuid()));
  struct stat info {};
  ASSERT_EQ(::lstat(bridge::ChannelFolder().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A folder of ours that others may enter is refused rather than used.
  ASSERT_EQ(::chmod(runtime.path().c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((runtime.path() + "/flowquill").c_str(), 0755), 0);
  ASSERT_EQ(::chmod((runtime.path() + "/flowquill").c_str(), 0755), 0);
  EXPECT_COM_ERROR(bridge::ChannelFolder(), com::kPermissionDenied, "ChannelFolder");
}

TEST(MsgHookProperties, AValueBoundToANameOnAWindow) {
  const cMsgHook hook;
  int32_t value = -1;
  EXPECT_FALSE(hook.GetProperty(7, "Never", value));
  EXPECT_EQ(value, 0);
  hook.SetProperty(7, "Count", 42);
  EXPECT_TRUE(hook.GetProperty(7, "Count", value));
  EXPECT_EQ(value, 42);
  EXPECT_FALSE(hook.GetProperty(8, "Count", value));
  EXPECT_EQ(value, 0);
}

}  // namespace
