#pragma once

#include <cstdint>
#include <vector>

namespace com {

// The numbers a byte stream raises, in the range of the data-access errors.
enum StreamError : int32_t {
  kStreamArgument = 3001,    // a value out of range or in conflict with the stream's state
  kStreamNotAllowed = 3219,  // the operation does not fit the stream's mode or type
  kStreamClosed = 3704,      // the stream is not open
  kStreamOpen = 3705,        // the stream is open and the setting may not change now
};

// What the stream holds: bytes, or text (text is not supported by this stand-in's Read/Write).
enum StreamType : int32_t { kStreamTypeBinary = 1, kStreamTypeText = 2 };

// How it may be used; unknown (the default) allows reading and writing.
enum StreamMode : int32_t { kModeUnknown = 0, kModeRead = 1, kModeWrite = 2, kModeReadWrite = 3 };

// An in-memory byte stream: the buffer that carries a file's bytes between an editor and the
// model. It is opened with no source, written from a byte array, rewound and read. Writing
// overwrites from the current position and extends the stream when it runs past the end.
class ByteStream {
 public:
  StreamType Type() const { return type_; }
  // Allowed while closed, or while open at position 0.
  void SetType(StreamType type);
  StreamMode Mode() const { return mode_; }
  // Allowed only while closed.
  void SetMode(StreamMode mode);

  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  // Writes `bytes` at the position, which then stands after them.
  void Write(const std::vector<uint8_t>& bytes);
  // Up to `count` bytes from the position (-1: everything up to the end); the position moves
  // past what was read.
  std::vector<uint8_t> Read(int64_t count = -1);

  int64_t Position() const;
  // 0 up to the size.
  void SetPosition(int64_t position);
  int64_t Size() const;

 private:
  void needOpen() const;
  void needBinary() const;

  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
  StreamType type_ = kStreamTypeText;
  StreamMode mode_ = kModeUnknown;
  bool open_ = false;
};

}  // namespace com
