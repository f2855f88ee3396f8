/*
 * Carries window messages between processes over one Unix-domain stream socket per window handle.
 * SendChannelMessage writes header and payload, then blocks on a single byte that ReceiveOne
 * writes once the handler has returned; that byte makes the send synchronous. ReceiveOne checks
 * the peer's user before it reads anything. While a copy-data handler runs, its message is listed
 * under a fresh number, through which ReceivedCopyData finds it. That list, its counter and the
 * peer reader are shared by the windows of the process.
 */
#include "msg_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "com/com_error.h"

namespace bridge {
namespace {

// How long a receiver waits for the rest of a message once a sender has connected.
constexpr int kReadTimeoutSeconds = 2;

// An owned socket descriptor.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Two owners would close the same number twice, and the second close could hit a descriptor
  // opened since.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::optional<uid_t> SocketPeerUser(int socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
  return credentials.uid;
}

std::atomic<PeerUserReader> peerUserReader{&SocketPeerUser};

// A user that cannot be read counts as a stranger.
bool PeerIsThisUser(int socket) {
  const std::optional<uid_t> user = peerUserReader.load()(socket);
  return user && *user == ::getuid();
}

// Makes `path` a folder when it is missing; true when it is a real folder (not a link) of this
// user that no one else may enter.
bool PrivateFolder(const std::string& path, bool create) {
  // An existing entry is no failure here; the checks below decide whether it will do.
  if (create && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat looks at the entry itself, so a link to a suitable folder is refused.
  if (::lstat(path.c_str(), &info) != 0) return false;
  // The mask keeps the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and fails.
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

[[noreturn]] void RaiseUnsafeFolder(const std::string& path) {
  throw com::ComError(com::kPermissionDenied,
                      "The message folder '" + path + "' is not a private folder of this user.",
                      "ChannelFolder");
}

sockaddr_un Address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path is refused too, because the copy below also needs room for the
  // terminating zero.
  if (path.size() >= sizeof address.sun_path) {
    throw com::ComError(com::kPathFileAccessError, "The message socket path '" + path + "' is too long.",
                        "WindowSocketPath");
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // MSG_NOSIGNAL turns a peer that has gone into a false result instead of a signal that would
    // end the program. A send may take only part of the bytes, hence the loop.
    const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= size_t(written);
  }
  return true;
}

// Reads exactly `size` bytes; false when the peer stops early or the read times out.
bool ReadAll(int fd, void* data, size_t size) {
  char* bytes = static_cast<char*>(data);
  // A size of 0 succeeds without touching the socket, which is how a destroy message passes the
  // payload read.
  while (size > 0) {
    const ssize_t got = ::recv(fd, bytes, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= size_t(got);
  }
  return true;
}

// After false, errno still holds the reason, which MsgWindow needs to recognise a leftover socket.
bool Connect(int fd, const sockaddr_un& address) {
  while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

int NewSocket() {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) com::Raise(com::kOutOfMemory);
  return fd;
}

// The messages whose handlers run now, by the lParam their handler was given.
std::mutex inFlightMutex;
// The pointers refer to a local of ReceiveOne, so an entry must be gone before that local is.
std::map<int32_t, const CopyData*> inFlight;
std::atomic<int32_t> lastLParam{0};

// Names a received message for the lifetime of the object.
class InFlight {
 public:
  explicit InFlight(const CopyData& data) {
    // Numbers handed out are positive, since 0 is what a destroy handler gets. The atomic counter
    // gives handlers running at once on different threads different numbers.
    do {
      lParam_ = ++lastLParam;
    } while (lParam_ <= 0);
    std::lock_guard lock(inFlightMutex);
    inFlight[lParam_] = &data;
  }
  ~InFlight() {
    std::lock_guard lock(inFlightMutex);
    inFlight.erase(lParam_);
  }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  int32_t lParam() const { return lParam_; }

 private:
  int32_t lParam_ = 0;
};

bool KnownMessage(const MsgHeader& header) {
  return header.message == kWmCopyData || (header.message == kWmDestroy && header.cbData == 0);
}

}  // namespace

std::string ChannelFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An unsuitable runtime folder leads to the /tmp one, but an unsuitable subfolder raises. Both
  // ends must arrive at the same folder, or the sender finds no socket and returns silently.
  if (runtime && runtime[0] == '/' && PrivateFolder(runtime, false)) {
    const std::string folder = std::string(runtime) + "/flowquill";
    if (!PrivateFolder(folder, true)) RaiseUnsafeFolder(folder);
    return folder;
  }
  const std::string folder = "/tmp/flowquill-" + std::to_string(::getuid());
  if (!PrivateFolder(folder, true)) RaiseUnsafeFolder(folder);
  return folder;
}

std::string WindowSocketPath(int32_t hwnd) { return ChannelFolder() + "/" + std::to_string(hwnd) + ".sock"; }

void SetPeerUserReader(PeerUserReader reader) { peerUserReader = reader ? reader : &SocketPeerUser; }

void SendChannelMessage(int32_t dst, const MsgHeader& header, std::string_view payload) {
  // The receiver reads exactly cbData bytes, so the header has to agree with the payload.
  if (payload.size() > kMaxMessageBytes || payload.size() != header.cbData) {
    com::Raise(com::kInvalidProcedureCall, "SendChannelMessage");
  }
  const sockaddr_un address = Address(WindowSocketPath(dst));
  const Socket socket(NewSocket());
  if (!Connect(socket.fd(), address)) return;
  // Checked before the first write, so that no payload byte reaches another user's process.
  if (!PeerIsThisUser(socket.fd())) {
    throw com::ComError(com::kPermissionDenied,
                        "The window " + std::to_string(dst) + " belongs to another user.",
                        "SendChannelMessage");
  }
  if (!WriteAll(socket.fd(), &header, sizeof header) ||
      !WriteAll(socket.fd(), payload.data(), payload.size()))
    return;
  char done = 0;
  // The result is ignored: a receiver that closes without answering ends the wait as well. No time
  // limit is set, so a thread must not send to a window that only it serves.
  ReadAll(socket.fd(), &done, 1);
}

std::optional<CopyData> ReceivedCopyData(int32_t lParam) {
  std::lock_guard lock(inFlightMutex);
  const auto found = inFlight.find(lParam);
  if (found == inFlight.end()) return std::nullopt;
  // Copied under the lock that the entry's removal also takes, so the result stays valid after the
  // handler ends.
  return *found->second;
}

MsgWindow::MsgWindow(int32_t hwnd) : hwnd_(hwnd), path_(WindowSocketPath(hwnd)) {
  // Address may throw, and the destructor does not run for an unfinished object, so this comes
  // before the listener is opened.
  const sockaddr_un address = Address(path_);
  listener_ = NewSocket();
  const auto bind = [&] {
    return ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  };
  bool bound = bind();
  if (!bound && errno == EADDRINUSE) {
    // A socket nobody listens on any more is what an ended program left: take its place.
    const Socket probe(NewSocket());
    // A live window accepts the probe, so the name stays taken and the constructor raises; that
    // window then sees the closed probe as Malformed.
    if (!Connect(probe.fd(), address) && errno == ECONNREFUSED) {
      ::unlink(path_.c_str());
      bound = bind();
    }
  }
  // Listening comes last, so no sender can connect before the mode is 0600.
  if (!bound || ::chmod(path_.c_str(), 0600) != 0 || ::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw com::ComError(com::kPathFileAccessError,
                        "The window " + std::to_string(hwnd) + " cannot take messages at '" + path_ + "'.",
                        "MsgWindow");
  }
}

MsgWindow::~MsgWindow() {
  ::close(listener_);
  ::unlink(path_.c_str());
}

Delivery MsgWindow::ReceiveOne(const MessageHandler& handler, int timeoutMs) {
  pollfd waiting{listener_, POLLIN, 0};
  // Errors and interrupting signals count as NoMessage too, so the wait can end early; a negative
  // timeout waits without limit.
  if (::poll(&waiting, 1, timeoutMs) <= 0) return Delivery::NoMessage;
  const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (accepted < 0) return Delivery::NoMessage;
  const Socket peer(accepted);
  if (!PeerIsThisUser(peer.fd())) return Delivery::RefusedPeer;
  // The limit applies to each recv, not to the message as a whole.
  const timeval limit{kReadTimeoutSeconds, 0};
  ::setsockopt(peer.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

  MsgHeader header{};
  // The announced size is checked before the buffer below is allocated from it.
  if (!ReadAll(peer.fd(), &header, sizeof header) || !KnownMessage(header) ||
      header.cbData > kMaxMessageBytes)
    return Delivery::Malformed;
  CopyData data{header.dwData, std::string(header.cbData, '\0')};
  if (!ReadAll(peer.fd(), data.payload.data(), data.payload.size())) return Delivery::Malformed;

  if (header.message == kWmCopyData) {
    // Confined to this block, so the number expires before the sender is released, and also when
    // the handler throws.
    const InFlight named(data);
    handler(header.message, header.wParam, named.lParam());
  } else {
    handler(header.message, header.wParam, 0);
  }
  // If the handler throws, this is skipped and closing the socket releases the sender. A failed
  // write changes nothing, as the message has been handled.
  const char done = 1;
  WriteAll(peer.fd(), &done, 1);
  return Delivery::Handled;
}

}  // namespace bridge
