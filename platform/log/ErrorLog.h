#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A text file of error blocks, in the one layout every component's log shares:
//
//    -- ERROR --
//   <tab>DATE   : 2025-03-01 14:05:09
//   <tab>NUMBER : 91
//   <tab>SOURCE : <the error's source and the logging procedure's location>
//   <tab>DESCRIPTION: & <the error's description>
//   ------------------------------------------------------------
//
// Every line ends with a carriage return and a line feed. The file is opened for each block,
// created when missing, appended to and closed again, so a block is on disk once Append returns.
// The file is kept to kMaxBytes: a block that would take it past the cap first rolls it over to
// "<path>.1", replacing an older one, and starts a new file. Writers of several processes may
// append at once; each block lands whole in one of the files.
class ErrorLog {
 public:
  // The size every log file is kept to: 1 MiB.
  static constexpr uintmax_t kMaxBytes = 1 << 20;

  explicit ErrorLog(std::string path);

  const std::string& path() const { return path_; }

  // Appends one block dated with the current local time. Never raises: a log that cannot be
  // written loses the block, because a failing log must not become a second failure.
  void Append(int32_t number, std::string_view source, std::string_view description) const noexcept;
  // The same with the date text given (a component that dates its blocks its own way).
  void AppendDated(std::string_view date, int32_t number, std::string_view source,
                   std::string_view description) const noexcept;

  // The text of one block with the given date text.
  static std::string Block(std::string_view date, int32_t number, std::string_view source,
                           std::string_view description);
  // The current local time as a block dates it ("2025-03-01 14:05:09").
  static std::string Now();

 private:
  std::string path_;
};
