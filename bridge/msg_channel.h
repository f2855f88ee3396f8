#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The window-message channel between the programs of one user: every window that takes
// messages listens on a Unix-domain socket of its own, named by its window handle, in a folder
// only that user can enter. A sender connects, writes one message and waits until the
// receiving window's handler has run it, as a synchronous window message does.
namespace bridge {

// The message numbers the channel carries.
constexpr uint32_t kWmDestroy = 0x0002;
constexpr uint32_t kWmCopyData = 0x004A;

// The most bytes one message may carry (its terminator included). A sender refuses more and a
// receiver drops a message that announces more.
constexpr uint32_t kMaxMessageBytes = 64 * 1024;

// What precedes the payload on the wire, in the byte order of the machine (both ends run on it).
struct MsgHeader {
  uint32_t message;  // kWmCopyData or kWmDestroy
  int32_t wParam;    // the sender's window handle (0 for kWmDestroy)
  int32_t dwData;    // the option value of a kWmCopyData message
  uint32_t cbData;   // the number of payload bytes that follow
};

// The folder of the sockets: "flowquill" in $XDG_RUNTIME_DIR when that is a folder of this user
// that no one else may enter, else /tmp/flowquill-UID, made with mode 0700. Raises 70 when the
// folder exists but belongs to someone else or is open to others.
std::string ChannelFolder();

// The socket of the window `hwnd`.
std::string WindowSocketPath(int32_t hwnd);

// Reads the user id of the process at the other end of a connected socket; nullopt when it
// cannot be told. Only peers of this process's own user are served.
using PeerUserReader = std::optional<uid_t> (*)(int socket);

// Replaces how the peer's user is read, so that a test can present a peer of another user;
// nullptr restores the socket's own credentials (SO_PEERCRED).
void SetPeerUserReader(PeerUserReader reader);

// Sends one message to the window `dst` and returns when its handler has run. A handle on which
// no window listens, or a receiver that drops the message, goes unnoticed, as with a window
// that does not answer. Raises 5 for a payload over kMaxMessageBytes (nothing is sent) and 70
// when the listening end belongs to another user.
void SendChannelMessage(int32_t dst, const MsgHeader& header, std::string_view payload);

// A kWmCopyData message while its receiver's handler runs.
struct CopyData {
  int32_t dwData = 0;
  std::string payload;
};

// The message that the lParam `lParam` names, which only lives while the handler that was given
// it runs; nullopt for any other number.
std::optional<CopyData> ReceivedCopyData(int32_t lParam);

// How one wait for a message ended.
enum class Delivery {
  Handled,      // a message came and its handler ran
  NoMessage,    // nothing came within the time given
  RefusedPeer,  // a process of another user connected; it was sent away unread
  Malformed,    // the message was cut short, announced too many bytes or was of an unknown kind
};

// Runs one received message: its number, wParam and lParam. For kWmCopyData the lParam names
// the message for ReceivedCopyData until the handler returns; for kWmDestroy it is 0.
using MessageHandler = std::function<void(uint32_t message, int32_t wParam, int32_t lParam)>;

// The receiving end of one window: its socket exists for the lifetime of the object. A socket
// that an ended program left behind is replaced; raises 75 when a live window already listens
// under the handle, and 70 as ChannelFolder does.
class MsgWindow {
 public:
  explicit MsgWindow(int32_t hwnd);
  ~MsgWindow();
  MsgWindow(const MsgWindow&) = delete;
  MsgWindow& operator=(const MsgWindow&) = delete;

  int32_t Handle() const { return hwnd_; }
  // Readable while a sender waits, for an event loop that watches it.
  int Descriptor() const { return listener_; }

  // Waits up to `timeoutMs` milliseconds for one sender and serves it: checks its user, reads
  // the whole message, runs `handler` and then lets the sender go on.
  Delivery ReceiveOne(const MessageHandler& handler, int timeoutMs);

 private:
  int32_t hwnd_;
  std::string path_;
  int listener_ = -1;
};

}  // namespace bridge
