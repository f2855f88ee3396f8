/*
 * Keeps a growing byte buffer and one shared position, and checks the stream's state before each
 * operation. A new stream holds text, so a caller sets the binary type, opens, writes, moves the
 * position back to 0 and reads. A refused call throws before anything has changed.
 */
#include "byte_stream.h"

#include <algorithm>

#include "com_error.h"

namespace com {

namespace {

[[noreturn]] void RaiseStream(int32_t number, const char* description) {
  throw ComError(number, description);
}

// The modes are bits: read-write (3) contains read (1) and write (2). Unknown is 0 and would fail
// the bit test, so it is let through first.
bool Allows(StreamMode mode, StreamMode wanted) { return mode == kModeUnknown || (mode & wanted) != 0; }

}  // namespace

void ByteStream::SetType(StreamType type) {
  if (type != kStreamTypeBinary && type != kStreamTypeText)
    RaiseStream(kStreamArgument, "The stream type is not known.");
  if (open_ && position_ != 0)
    RaiseStream(kStreamNotAllowed, "The stream type can change only at position 0.");
  type_ = type;
}

void ByteStream::SetMode(StreamMode mode) {
  if (open_) RaiseStream(kStreamOpen, "The stream mode cannot change while the stream is open.");
  if (mode < kModeUnknown || mode > kModeReadWrite)
    RaiseStream(kStreamArgument, "The stream mode is not known.");
  mode_ = mode;
}

void ByteStream::Open() {
  if (open_) RaiseStream(kStreamOpen, "The stream is already open.");
  // Close leaves the bytes in place; opening again is what empties the stream.
  bytes_.clear();
  position_ = 0;
  open_ = true;
}

void ByteStream::Close() {
  needOpen();
  open_ = false;
}

void ByteStream::Write(const std::vector<uint8_t>& bytes) {
  needBinary();
  if (!Allows(mode_, kModeWrite)) RaiseStream(kStreamNotAllowed, "The stream is not open for writing.");
  size_t at = static_cast<size_t>(position_);
  // Grows only when the write passes the end: 5 bytes at position 8 of a 10-byte stream make it
  // 13, while a write inside keeps the size.
  if (bytes_.size() < at + bytes.size()) bytes_.resize(at + bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  position_ += static_cast<int64_t>(bytes.size());
}

std::vector<uint8_t> ByteStream::Read(int64_t count) {
  needBinary();
  if (!Allows(mode_, kModeRead)) RaiseStream(kStreamNotAllowed, "The stream is not open for reading.");
  if (count < -1) RaiseStream(kStreamArgument, "The byte count is out of range.");
  int64_t left = Size() - position_;
  // A count beyond the end gives the shorter rest, and at the end an empty vector, not an error.
  int64_t taken = count == -1 ? left : std::min(count, left);
  auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
  std::vector<uint8_t> out(from, from + static_cast<std::ptrdiff_t>(taken));
  position_ += taken;
  return out;
}

int64_t ByteStream::Position() const {
  needOpen();
  return position_;
}

void ByteStream::SetPosition(int64_t position) {
  needOpen();
  // The size itself is a valid position: the next write appends there.
  if (position < 0 || position > Size()) RaiseStream(kStreamArgument, "The stream position is out of range.");
  position_ = position;
}

int64_t ByteStream::Size() const {
  needOpen();
  return static_cast<int64_t>(bytes_.size());
}

void ByteStream::needOpen() const {
  if (!open_) RaiseStream(kStreamClosed, "The operation is not allowed while the stream is closed.");
}

void ByteStream::needBinary() const {
  needOpen();
  if (type_ != kStreamTypeBinary) RaiseStream(kStreamNotAllowed, "The stream does not hold bytes.");
}

}  // namespace com
