#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace com {

// Error numbers the platform raises; library code names them instead of writing bare numbers.
enum ErrorNumber : int32_t {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kObjectNotSet = 91,
  kObjectRequired = 424,
  kCannotCreateComponent = 429,
  kMethodNotSupported = 438,
  kArgumentNotOptional = 449,
  kWrongArgumentCount = 450,
};

// The platform's own description of one of its numbers ("" for a number it does not know).
std::string PlatformDescription(int32_t number);

// The error that travels from the place a failure arose up to whoever reports it. `source`
// grows on the way out: each procedure it leaves appends its location, so it reads as a chain.
class ComError : public std::exception {
 public:
  ComError(int32_t number, std::string description, std::string source = {}, std::string helpFile = {},
           int32_t helpContext = 0);

  // An error of the platform: its number with the platform's description.
  static ComError Platform(int32_t number, std::string source = {});

  int32_t number() const { return number_; }
  const std::string& description() const { return description_; }
  const std::string& source() const { return source_; }
  const std::string& helpFile() const { return helpFile_; }
  int32_t helpContext() const { return helpContext_; }

  // Whether the description is a whole sentence for the user, in the interface language, that
  // says what failed and why: a report then shows it alone, without the number and the chain of
  // routines it passed through (which the log still keeps).
  bool worded() const { return worded_; }
  void setWorded() { worded_ = true; }

  void setSource(std::string source) { source_ = std::move(source); }
  void appendSource(const std::string& location) { source_ += location; }
  void prependSource(const std::string& prefix) { source_ = prefix + source_; }

  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string description_;
  std::string source_;
  std::string helpFile_;
  int32_t helpContext_;
  bool worded_ = false;
};

// Raises the platform error `number` (its own description) with `source` as its first location.
[[noreturn]] void Raise(int32_t number, const std::string& source = {});

}  // namespace com
